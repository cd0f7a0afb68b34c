#include "download/entry_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PathCase {
    const char* Name;
    std::string Stored;
    std::vector<std::string> Parts; // empty when refused
    const char* Refusal = "";
};

void PrintTo(const PathCase& pathCase, std::ostream* out)
{
    *out << pathCase.Name;
}

class EntryPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(EntryPathTest, KeepsEveryPartInsideItsFolderOrSaysWhyNot)
{
    const auto& c = GetParam();
    const auto path = download::SafeEntryPath(c.Stored);
    if (c.Parts.empty()) {
        ASSERT_FALSE(path);
        EXPECT_NE(path.error().Text.find(c.Refusal), std::string::npos) << path.error().Text;
        return;
    }
    ASSERT_TRUE(path) << path.error().Text;
    EXPECT_EQ(*path, c.Parts);
}

std::string Deep(int depth)
{
    std::string name;
    for (int i = 0; i < depth; ++i)
        name += "d/";
    return name + "x.pbo";
}

INSTANTIATE_TEST_SUITE_P(
    Names, EntryPathTest,
    testing::Values(PathCase{"Plain", "Tanks.pbo", {"Tanks.pbo"}},
                    PathCase{"BothSeparators", "@ECP\\addons/ecp.pbo", {"@ECP", "addons", "ecp.pbo"}},
                    PathCase{"EmptyAndDotParts", "./a//./b.pbo", {"a", "b.pbo"}},
                    PathCase{"DotsInsideAName", "Hold.Intro/..x", {"Hold.Intro", "..x"}},
                    PathCase{"ClimbsOut", "../x.pbo", {}, "climbs out"},
                    PathCase{"ClimbsOutLater", "a/b/../../../x.pbo", {}, "climbs out"},
                    PathCase{"ClimbsOutBackslash", "a\\..\\..\\x.pbo", {}, "climbs out"},
                    PathCase{"Absolute", "/etc/passwd", {}, "root"},
                    PathCase{"AbsoluteBackslash", "\\Windows\\x.dll", {}, "root"},
                    PathCase{"Drive", "C:\\Windows\\x.dll", {}, "drive"},
                    PathCase{"DriveRelative", "C:x.pbo", {}, "drive"},
                    PathCase{"Stream", "a.pbo:hidden", {}, "drive or a stream"},
                    PathCase{"Device", "addons/con.pbo", {}, "device"},
                    PathCase{"NumberedDevice", "LPT1", {}, "device"},
                    PathCase{"ControlByte", std::string("a\x01.pbo"), {}, "cannot hold"},
                    PathCase{"Wildcard", "a*.pbo", {}, "cannot hold"},
                    PathCase{"TrailingDot", "x.pbo.", {}, "dot or a space"},
                    PathCase{"OnlyDots", "./.", {}, "no name"},
                    PathCase{"TooDeep", Deep(32), {}, "deeper"}),
    [](const testing::TestParamInfo<PathCase>& info) { return info.param.Name; });

TEST(EntryPathTest, TakesTheDeepestAllowedPath)
{
    const auto path = download::SafeEntryPath(Deep(31));
    ASSERT_TRUE(path);
    EXPECT_EQ(path->size(), download::MaxEntryDepth);
}

} // namespace
