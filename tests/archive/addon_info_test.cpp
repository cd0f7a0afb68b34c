#include "archive/addon_info.h"

#include "archive/pbo_writer.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace std::string_literals;

struct VersionCase {
    const char* Name;
    std::string ConfigText;
    std::string Expected;

    friend void PrintTo(const VersionCase& versionCase, std::ostream* out) { *out << versionCase.Name; }
};

class RequiredVersionTest : public testing::TestWithParam<VersionCase> {};

TEST_P(RequiredVersionTest, TakesTheLastLineThatMentionsIt)
{
    EXPECT_EQ(archive::RequiredVersion(GetParam().ConfigText), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RequiredVersionTest,
    testing::Values(
        VersionCase{"TabsAndBlanks", "\t\trequiredVersion = 1.85;", "1.85"},
        VersionCase{"Capitals", "REQUIREDVERSION=1.75;", "1.75"},
        VersionCase{"TrailingComment", "requiredVersion=1.91; // needs 1.91", "1.91//needs1.91"},
        VersionCase{"WordWithoutSetting", "// requiredVersion is not set", "//requiredVersionisnotset"},
        VersionCase{"OtherSetting", "\trequiredAddons[] = {};", ""},
        VersionCase{"SplitWord", "\trequired Version = 1.85;", ""},
        VersionCase{"TabBeforeEquals", "requiredVersion\t=\t1.85;", "1.85"},
        VersionCase{"OnePassOfRemoval", "requiredrequiredversion=version=1", "requiredversion=1"},
        VersionCase{"NoText", "", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    Texts, RequiredVersionTest,
    testing::Values(
        VersionCase{"LastLineWins",
                    "class A\r\n{\r\n\trequiredVersion = 1.75;\r\n};\r\nclass B\r\n{\r\n\trequiredVersion = 1.96;\r\n};\r\n",
                    "1.96"},
        VersionCase{"UnixLineEnds", "class CfgPatches\n{\n\tunits[] = {};\n\trequiredVersion = 1.85;\n};\n", "1.85"},
        VersionCase{"OldMacLineEnds", "class CfgPatches\r{\r\tunits[] = {};\r\trequiredVersion = 1.85;\r};\r", "1.85"},
        VersionCase{"MixedLineEnds", "a\r\n\trequiredVersion = 1.5;\n\tunits[] = {};\rb\r\n", "1.5"},
        VersionCase{"NothingAfterZeroByte", "requiredVersion=1.0;\r\n\0requiredVersion=2.0;\r\n"s, "1.0"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Only the first 4096 characters of each line are scanned.
INSTANTIATE_TEST_SUITE_P(
    LongLines, RequiredVersionTest,
    testing::Values(
        VersionCase{"CutToTheFirstCharacters", "requiredVersion=1.85;" + std::string(5000, 'x'),
                    "1.85" + std::string(4096 - 21, 'x')},
        VersionCase{"WordAcrossTheLimitIsMissed",
                    "requiredVersion=1;\r\n" + std::string(4085, 'a') + "requiredVersion=2;", "1"},
        VersionCase{"LimitHoldsPerLine", std::string(5000, 'a') + "\nrequiredVersion=3;", "3"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct LinesCase {
    const char* Name;
    std::string ConfigText;
    std::vector<std::string_view> Lines;

    friend void PrintTo(const LinesCase& linesCase, std::ostream* out) { *out << linesCase.Name; }
};

class ConfigLinesTest : public testing::TestWithParam<LinesCase> {};

TEST_P(ConfigLinesTest, BreaksAtEveryKindOfLineEnd)
{
    EXPECT_EQ(archive::ConfigLines(GetParam().ConfigText), GetParam().Lines);
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, ConfigLinesTest,
    testing::Values(LinesCase{"CrLf", "a\r\nb", {"a", "b"}},
                    LinesCase{"LoneLfAndCr", "a\nb\rc", {"a", "b", "c"}},
                    LinesCase{"CrBeforeCrLf", "a\r\r\nb", {"a", "", "b"}},
                    LinesCase{"LfBeforeCr", "a\n\rb", {"a", "", "b"}},
                    LinesCase{"LineEndAtTheEnd", "a\r\n", {"a", ""}},
                    LinesCase{"NoText", "", {""}},
                    LinesCase{"StopsAtZeroByte", "a\nb\0c\nd"s, {"a", "b"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(AddonInfoTest, ShowsTheLinesJoinedWithCrLf)
{
    EXPECT_EQ(archive::AddonInfoFromConfig("a\nb\rc\r\nd\0e"s).ConfigText, "a\r\nb\r\nc\r\nd");
}

TEST(AddonInfoTest, ReadsConfigOfAHiddenArchive)
{
    const testing_support::TempFolder folder;
    folder.Write("tanks.pbx", archive_testing::PboWriter()
                                  .Member("readme.txt", "requiredVersion=9.99;")
                                  .Member("config.cpp", "class CfgPatches\n{\n\trequiredVersion = 1.85;\n};\n")
                                  .Bytes());

    const archive::AddonInfo info = archive::ReadAddonInfo(folder / "tanks.pbx");

    EXPECT_EQ(info.ConfigText, "class CfgPatches\r\n{\r\n\trequiredVersion = 1.85;\r\n};\r\n");
    EXPECT_EQ(info.MinVer, "1.85");
}

TEST(AddonInfoTest, IsEmptyWithoutAConfigMember)
{
    const testing_support::TempFolder folder;
    folder.Write("capital.pbo", archive_testing::PboWriter().Member("Config.cpp", "requiredVersion=1.85;").Bytes());

    for (const char* name : {"capital.pbo", "missing.pbo"}) {
        const archive::AddonInfo info = archive::ReadAddonInfo(folder / name);
        EXPECT_EQ(info.ConfigText, "") << name;
        EXPECT_EQ(info.MinVer, "") << name;
    }
}

} // namespace
