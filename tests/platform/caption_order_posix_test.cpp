#include "platform/caption_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int Compare(const std::string& a, const std::string& b)
{
    return platform::CompareCaptionKeys(platform::MakeCaptionKey(a), platform::MakeCaptionKey(b));
}

// Windows file names hold neither control bytes nor, in our comparator, a code page's letters:
// these places of the order are our own, so they are checked here and not against Windows.
TEST(CaptionOrderPosix, PutsControlBytesFirstAndHighBytesLastInByteOrder)
{
    std::vector<std::string> sequence;
    for (int byte = 0x01; byte < 0x20; ++byte)
        sequence.emplace_back(1, static_cast<char>(byte));
    sequence.emplace_back(" ");
    sequence.emplace_back("z");
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        sequence.emplace_back(1, static_cast<char>(byte));

    for (std::size_t i = 0; i + 1 < sequence.size(); ++i) {
        const std::string before = "x" + sequence[i] + "y";
        const std::string after = "x" + sequence[i + 1] + "y";
        EXPECT_LT(Compare(before, after), 0) << "byte " << int(static_cast<unsigned char>(sequence[i][0]));
        EXPECT_GT(Compare(after, before), 0) << "byte " << int(static_cast<unsigned char>(sequence[i][0]));
    }
    EXPECT_LT(Compare("Z", "\x80"), 0);
}

} // namespace
