#include "platform/caption_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::CaptionCollation;

int Compare(const CaptionCollation& collation, const std::string& a, const std::string& b)
{
    return platform::CompareCaptionKeys(platform::MakeCaptionKey(a, collation), platform::MakeCaptionKey(b, collation));
}

void ExpectStrictlyAscending(const CaptionCollation& collation, const std::vector<std::string>& names)
{
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        EXPECT_LT(Compare(collation, names[i], names[i + 1]), 0) << names[i] << " before " << names[i + 1];
        EXPECT_GT(Compare(collation, names[i + 1], names[i]), 0) << names[i + 1] << " after " << names[i];
    }
}

// Windows file names hold neither control bytes nor bytes that are no UTF-8: these places of the
// order are our own, so they are checked here and not against Windows.
TEST(CaptionOrderPosix, PutsControlBytesFirstAndBytesThatAreNoTextLastInByteOrder)
{
    std::vector<std::string> sequence;
    for (int byte = 0x01; byte < 0x20; ++byte)
        sequence.emplace_back(1, static_cast<char>(byte));
    sequence.emplace_back("\x7F");
    sequence.emplace_back(" ");
    sequence.emplace_back("z");
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        sequence.emplace_back(1, static_cast<char>(byte));
    for (auto& name : sequence)
        name = "x" + name + "y";

    for (const unsigned codePage : {1251u, 1252u}) {
        SCOPED_TRACE(codePage);
        ExpectStrictlyAscending(CaptionCollation(codePage), sequence);
    }
}

// A name with a character that the code page lacks keeps every high byte in byte order after
// the letters, and so does every name in a code page whose order was not observed.
TEST(CaptionOrderPosix, SortsNamesThatDoNotConvertByTheirBytesAfterTheLetters)
{
    const struct {
        unsigned CodePage;
        std::vector<std::string> Names;
    } cases[] {
        {1252, {"apple.pbo", "\u00DCber.pbo", "zulu.pbo", "\u00DCber \u0416\u0443\u043A.pbo", "\u0416\u0443\u043A.pbo"}},
        {1251, {"apple.pbo", "zulu.pbo", "\u044F\u0431\u043B\u043E\u043A\u043E.pbo", "\u00C9clair.pbo"}},
        // Baltic: a code page of the game's text that was not observed.
        {1257, {"apple.pbo", "zulu.pbo", "\u00C9clair.pbo", "\u00DCber.pbo"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.CodePage);
        ExpectStrictlyAscending(CaptionCollation(c.CodePage), c.Names);
    }
}

// A character whose weights the key cannot hold sorts by its byte in the code page, and a name
// that does not convert by its own bytes: the same bytes then come from different names.
TEST(CaptionOrderPosix, NeverComparesANameThatConvertsEqualToOneThatDoesNot)
{
    const CaptionCollation greek(1253);
    const std::string dialytikaTonos = "x\u0385.pbo";
    const std::string loneByte = "x\xA1.pbo";
    EXPECT_NE(Compare(greek, dialytikaTonos, loneByte), 0);
    EXPECT_EQ(Compare(greek, dialytikaTonos, loneByte) < 0, Compare(greek, loneByte, dialytikaTonos) > 0);
}

} // namespace
