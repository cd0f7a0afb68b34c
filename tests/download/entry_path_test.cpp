#include "download/entry_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using download::RefusalKind;

struct PathCase {
    const char* Name;
    std::string Stored;
    std::vector<std::string> Parts; // empty when refused
    // The command line's English, and the kind that the window words.
    const char* Refusal = "";
    RefusalKind Kind = RefusalKind::HandedOn;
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
        EXPECT_EQ(path.error().Text, c.Refusal);
        EXPECT_EQ(path.error().Refusal, c.Kind);
        EXPECT_EQ(path.error().Number, c.Kind == RefusalKind::TooDeep ? download::MaxEntryDepth : 0u);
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

// The command line's English of each refusal, which stays as it was.
constexpr const char* ClimbsOut = "its name climbs out of its folder (\"..\")";
constexpr const char* AtRoot = "its name starts at the root of a disk";
constexpr const char* Drive = "its name names a drive or a stream (\":\")";
constexpr const char* Device = "its name is a device of Windows";
constexpr const char* NotInName = "its name holds a character that Windows file names cannot hold";

INSTANTIATE_TEST_SUITE_P(
    Names, EntryPathTest,
    testing::Values(PathCase{"Plain", "Tanks.pbo", {"Tanks.pbo"}},
                    PathCase{"BothSeparators", "@ECP\\addons/ecp.pbo", {"@ECP", "addons", "ecp.pbo"}},
                    PathCase{"EmptyAndDotParts", "./a//./b.pbo", {"a", "b.pbo"}},
                    PathCase{"DotsInsideAName", "Hold.Intro/..x", {"Hold.Intro", "..x"}},
                    PathCase{"ClimbsOut", "../x.pbo", {}, ClimbsOut, RefusalKind::ClimbsOut},
                    PathCase{"ClimbsOutLater", "a/b/../../../x.pbo", {}, ClimbsOut, RefusalKind::ClimbsOut},
                    PathCase{"ClimbsOutBackslash", "a\\..\\..\\x.pbo", {}, ClimbsOut, RefusalKind::ClimbsOut},
                    PathCase{"Absolute", "/etc/passwd", {}, AtRoot, RefusalKind::StartsAtRoot},
                    PathCase{"AbsoluteBackslash", "\\Windows\\x.dll", {}, AtRoot, RefusalKind::StartsAtRoot},
                    PathCase{"Drive", "C:\\Windows\\x.dll", {}, Drive, RefusalKind::NamesDrive},
                    PathCase{"DriveRelative", "C:x.pbo", {}, Drive, RefusalKind::NamesDrive},
                    PathCase{"Stream", "a.pbo:hidden", {}, Drive, RefusalKind::NamesDrive},
                    PathCase{"Device", "addons/con.pbo", {}, Device, RefusalKind::DeviceName},
                    PathCase{"NumberedDevice", "LPT1", {}, Device, RefusalKind::DeviceName},
                    PathCase{"ControlByte", std::string("a\x01.pbo"), {}, NotInName, RefusalKind::CharacterNotInName},
                    PathCase{"Wildcard", "a*.pbo", {}, NotInName, RefusalKind::CharacterNotInName},
                    PathCase{"TrailingDot", "x.pbo.", {}, "its name ends with a dot or a space, which Windows drops",
                             RefusalKind::EndsWithDot},
                    PathCase{"OnlyDots", "./.", {}, "it has no name", RefusalKind::NoName},
                    PathCase{"Empty", "", {}, "it has no name", RefusalKind::NoName},
                    PathCase{"PartTooLong", "a/" + std::string(256, 'x'), {}, "a part of its name is longer than a file name may be",
                             RefusalKind::PartTooLong},
                    PathCase{"TooDeep", Deep(32), {}, "its name is nested deeper than 32 folders", RefusalKind::TooDeep}),
    [](const testing::TestParamInfo<PathCase>& info) { return info.param.Name; });

TEST(EntryPathTest, TakesTheDeepestAllowedPath)
{
    const auto path = download::SafeEntryPath(Deep(31));
    ASSERT_TRUE(path);
    EXPECT_EQ(path->size(), download::MaxEntryDepth);
}

} // namespace
