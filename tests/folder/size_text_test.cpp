#include "folder/size_text.h"

#include <gtest/gtest.h>

namespace {

struct SizeCase {
    std::uint64_t Size;
    const char* Text;
    friend void PrintTo(const SizeCase& sizeCase, std::ostream* out) { *out << sizeCase.Size; }
};

class SizeTextTest : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeTextTest, DropsTheRemainderWithoutRounding)
{
    EXPECT_EQ(folder::FormatSize(GetParam().Size), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Units, SizeTextTest,
                         testing::Values(SizeCase{0, "0B"}, SizeCase{1023, "1023B"}, SizeCase{1024, "1KB"},
                                         SizeCase{2047, "1KB"}, SizeCase{1048575, "1023KB"},
                                         SizeCase{1048576, "1MB"}, SizeCase{1572864, "1MB"},
                                         SizeCase{5000000, "4MB"},
                                         SizeCase{3ULL * 1024 * 1024 * 1024, "3072MB"}));

} // namespace
