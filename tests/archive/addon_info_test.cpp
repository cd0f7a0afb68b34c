#include "archive/addon_info.h"

#include "archive/pbo_writer.h"
#include "support/reason_text.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using namespace std::string_literals;

struct VersionCase {
    const char* Name;
    std::string ConfigText;
    std::string Expected;

    friend void PrintTo(const VersionCase& versionCase, std::ostream* out) { *out << versionCase.Name; }
};

class ScannedRequiredVersionTest : public testing::TestWithParam<VersionCase> {};

TEST_P(ScannedRequiredVersionTest, TakesTheLastLineThatMentionsIt)
{
    EXPECT_EQ(archive::ScannedRequiredVersion(GetParam().ConfigText), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScannedRequiredVersionTest,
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
    Texts, ScannedRequiredVersionTest,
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
    LongLines, ScannedRequiredVersionTest,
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
    EXPECT_EQ(archive::ShownConfigText("a\nb\rc\r\nd\0e"s), "a\r\nb\r\nc\r\nd");
}

constexpr std::string_view LinesNote = "(the config text is cut here: it has more than 100,000 lines)";
constexpr std::string_view BytesNote = "(the config text is cut here: it is larger than 16 MB)";

std::string Repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

std::string Ending(std::string_view text)
{
    return std::string(text.substr(text.size() - std::min<std::size_t>(text.size(), 80)));
}

// A text of exactly `size` bytes: a first line, filler, and a last line.
std::string TextOfSize(std::string_view first, std::size_t size, std::string_view last)
{
    return std::string(first) + std::string(size - first.size() - last.size(), 'x') + std::string(last);
}

TEST(AddonInfoTest, CutsTheTextAtWhicheverLimitComesFirstAndScansOnlyWhatIsShown)
{
    constexpr std::string_view First = "requiredVersion=1;\r\n";
    constexpr std::size_t Bytes = archive::ShownConfigBytes;
    constexpr std::size_t Lines = archive::ShownConfigLines;
    const struct {
        const char* Name;
        std::function<std::string()> Make;
        std::size_t ShownBytes; // of the text, before any note
        std::string_view Note;
        const char* MinVer;
    } cases[] = {
        {"ExactlyTheLineLimit", [&] { return Repeated("a\r\n", Lines - 1) + "requiredVersion=2;"; },
         3 * (Lines - 1) + 18, "", "2"},
        {"OneLineOverTheLineLimit",
         [&] { return Repeated("a\r\n", Lines - 1) + "requiredVersion=1;\r\nrequiredVersion=2;"; },
         3 * (Lines - 1) + 18, LinesNote, "1"},
        {"ExactlyTheByteLimit", [&] { return TextOfSize(First, Bytes, "\r\nrequiredVersion=2;"); }, Bytes, "", "2"},
        {"OneByteOverTheByteLimit", [&] { return TextOfSize(First, Bytes + 1, "y"); }, Bytes, BytesNote, "1"},
        {"VersionPastTheByteLimit", [&] { return TextOfSize(First, Bytes + 20, "\r\nrequiredVersion=2;"); }, Bytes,
         BytesNote, "1"},
        // 100,000 lines end well inside the first 16 MB.
        {"BothLimits", [&] { return Repeated("\r\n", Bytes / 2 + 1); }, 2 * (Lines - 1), LinesNote, ""},
        {"ZeroByteBeforeTheLimits", [&] { return "requiredVersion=1;\0"s + std::string(Bytes, 'x'); }, 18, "", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string text = c.Make();
        std::string expected = text.substr(0, c.ShownBytes);
        if (!c.Note.empty())
            expected += "\r\n" + std::string(c.Note);

        const std::string shown = archive::ShownConfigText(text);

        // Compared whole, but never printed whole.
        EXPECT_TRUE(shown == expected) << shown.size() << " bytes shown, ending in " << Ending(shown);
        EXPECT_EQ(archive::ScannedRequiredVersion(text), c.MinVer);
    }
}

TEST(AddonInfoTest, ReadsOneByteMoreOfTheArchiveThanItShows)
{
    const testing_support::TempFolder folder;
    const std::string config = "requiredVersion=1;\r\n" + std::string(archive::ShownConfigBytes - 20 + 1, 'x');
    folder.Write("big.pbo", archive_testing::PboWriter().Member("config.cpp", config).Bytes());

    const archive::AddonInfo info = archive::ReadAddonInfo(folder / "big.pbo");

    EXPECT_EQ(info.ConfigText.size(), archive::ShownConfigBytes + 2 + BytesNote.size());
    EXPECT_TRUE(info.ConfigText.ends_with("x\r\n" + std::string(BytesNote)));
    EXPECT_EQ(info.MinVer, "1");
}

TEST(AddonInfoTest, ReadsConfigOfAHiddenArchive)
{
    const testing_support::TempFolder folder;
    folder.Write("tanks.pbx", archive_testing::PboWriter()
                                  .Member("readme.txt", "requiredVersion=9.99;")
                                  .Member("config.cpp", "class CfgPatches\n{\n\tclass Tanks { requiredVersion = 1.85; };\n};\n")
                                  .Bytes());

    const archive::AddonInfo info = archive::ReadAddonInfo(folder / "tanks.pbx");

    EXPECT_EQ(info.ConfigText, "class CfgPatches\r\n{\r\n\tclass Tanks { requiredVersion = 1.85; };\r\n};\r\n");
    EXPECT_EQ(info.MinVer, "1.85");
}

// Only an archive that cannot be read is a problem: one without a config is a plain addon.
TEST(AddonInfoTest, SaysWhyOnlyWhenTheArchiveCannotBeRead)
{
    const testing_support::TempFolder folder;
    folder.Write("plain.pbo", archive_testing::PboWriter().Member("data.paa", "pixels").Bytes());

    for (const auto& [name, problem] : {std::pair{"plain.pbo", ""},
                                        {"missing.pbo", "the archive cannot be read: No such file or directory"}}) {
        const archive::AddonInfo info = archive::ReadAddonInfo(folder / name);
        EXPECT_EQ(info.ConfigText, problem) << name;
        EXPECT_EQ(info.MinVer, "") << name;
        EXPECT_EQ(testing_support::ReasonText(info.Problem), problem) << name;
    }
}

} // namespace
