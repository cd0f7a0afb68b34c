#include "check/addon_check.h"
#include "check/addon_index.h"

#include "archive/pbo_writer.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <utility>
#include <vector>

namespace {

using archive_testing::PboWriter;
using check::FindingKind;
using testing_support::TempFolder;

std::string Config(const std::string& patchClass, const std::string& model = "\\data\\m.p3d")
{
    return "class CfgPatches { class " + patchClass + " { units[] = {}; }; };\r\n"
           "class CfgVehicles { class T { model = \"" + model + "\"; picture = \"" + model + ".paa\"; }; };\r\n";
}

std::string Archive(const std::string& patchClass, const std::vector<std::string>& header = {},
                    const std::string& model = "model")
{
    PboWriter writer;
    if (!header.empty())
        writer.ProductHeader(header);
    return writer.Member("config.cpp", Config(patchClass)).Member("data\\m.p3d", model).Bytes();
}

struct Kind {
    FindingKind What;
    std::vector<std::string> Archives;

    friend bool operator==(const Kind&, const Kind&) = default;
};

void PrintTo(const Kind& kind, std::ostream* out)
{
    *out << check::KindTitle(kind.What) << " " << testing::PrintToString(kind.Archives);
}

// The findings of the kinds that tell of how the game loads archives.
std::vector<Kind> LoadingFindings(const check::CheckReport& report)
{
    std::vector<Kind> kinds;
    for (const check::Finding& finding : report.Findings) {
        if (finding.Kind == FindingKind::Refused || finding.Kind == FindingKind::CutShort
            || finding.Kind == FindingKind::Copy || finding.Kind == FindingKind::Renamed)
            kinds.push_back({finding.Kind, finding.Archives});
    }
    return kinds;
}

check::CheckReport Checked(const std::string& folder, const std::string& cachePath = {})
{
    const check::AddonIndex index = check::BuildIndex(folder, cachePath, {}, {});
    return check::CheckAddons(index, platform::Failure("no game program"), platform::CodePageCodec(1252));
}

struct LoadingCase {
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Files;
    std::vector<Kind> Findings;
};

const std::string Whole = Archive("Cut");

const std::vector<LoadingCase> LoadingCases = {
    {"AnotherGamesProduct", {{"a3.pbo", Archive("A3", {"product", "Arma 3"})}}, {{FindingKind::Refused, {"a3.pbo"}}}},
    {"OwnProductInAnyCase", {{"res.pbo", Archive("Res", {"PRODUCT", "ofp: resistance"})}}, {}},
    {"EmptyProduct", {{"none.pbo", Archive("None", {"product", ""})}}, {}},
    {"LaterGamesVersion",
     {{"later.pbo", Archive("Later", {"product", "OFP: Cold War Crisis", "pboVersion", "1"})}},
     {{FindingKind::Refused, {"later.pbo"}}}},
    {"EmptyVersion", {{"plain.pbo", Archive("Plain", {"prefix", "plain", "pboversion", ""})}}, {}},
    {"HiddenRefusedIsNotLoaded", {{"a3.pbx", Archive("A3", {"product", "Arma 3"})}}, {}},
    {"DataRunPastTheEnd", {{"cut.pbo", Whole.substr(0, Whole.size() - 3)}}, {{FindingKind::CutShort, {"cut.pbo"}}}},
    {"SameBytesUnderTwoNames",
     {{"Tanks.pbo", Archive("Tanks")}, {"Tanks_copy.pbo", Archive("Tanks")}},
     {{FindingKind::Copy, {"Tanks.pbo", "Tanks_copy.pbo"}}}},
    // The same classes and size, but a model of other bytes: two versions of one addon.
    {"EqualSizeOtherBytes", {{"tanks.pbo", Archive("Tanks")}, {"tanks_v2.pbo", Archive("Tanks", {}, "modem")}}, {}},
    {"HiddenCopyIsNotLoaded", {{"Tanks.pbo", Archive("Tanks")}, {"Tanks_copy.pbx", Archive("Tanks")}}, {}},
    {"RenamedFromItsConfigsName",
     {{"tanks_v2.pbo", PboWriter().Member("config.cpp", Config("Tanks", "\\tanks\\t72.p3d")).Bytes()}},
     {{FindingKind::Renamed, {"tanks_v2.pbo"}}}},
    {"NamedAsItsConfigInAnotherCase",
     {{"TANKS.pbo", PboWriter().Member("config.cpp", Config("Tanks", "\\Tanks\\t72.p3d")).Bytes()}},
     {}},
    // Paths into another archive alone are an addon that uses another's models.
    {"PathsIntoAnotherArchive",
     {{"mytank.pbo", PboWriter().Member("config.cpp", Config("MyTank", "\\tanks\\t72.p3d")).Bytes()}},
     {}},
};

void PrintTo(const LoadingCase& loading, std::ostream* out)
{
    *out << loading.Name;
}

class ArchiveLoadingTest : public testing::TestWithParam<LoadingCase> {};

TEST_P(ArchiveLoadingTest, FindsTheArchivesThatTheGameWouldRefuseOrMisread)
{
    const TempFolder folder;
    const TempFolder cache;
    for (const auto& [name, bytes] : GetParam().Files)
        folder.Write(name, bytes);

    const check::CheckReport report = Checked(folder.Path(), cache / "index.bin");
    EXPECT_EQ(LoadingFindings(report), GetParam().Findings);
    // The cache keeps all that these findings are made of.
    EXPECT_EQ(Checked(folder.Path(), cache / "index.bin").Findings, report.Findings);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArchiveLoadingTest, testing::ValuesIn(LoadingCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ArchiveLoadingTest, ARefusedArchiveDeclaresNothingAndEachKindHasItsHeading)
{
    // The game's own config is found beside the folder, so that what no addon declares is missing.
    const TempFolder game;
    std::filesystem::create_directories(game / "bin");
    std::filesystem::create_directories(game / "AddOns");
    game.Write("bin/config.cpp", "class CfgPatches { class BIS_Resistance {}; };");
    game.Write("AddOns/a3.pbo", Archive("A3", {"product", "Arma 3"}));
    game.Write("AddOns/user.pbo", PboWriter()
                                 .Member("config.cpp", "class CfgPatches { class User { requiredAddons[] = {\"A3\"}; }; };")
                                 .Bytes());

    const check::CheckReport report = Checked(game / "AddOns/");
    const std::string text = check::ReportText(report, platform::CodePageCodec(1252));

    EXPECT_NE(text.find("\nRefused by their header\n  a3.pbo: its header names the product \"Arma 3\", not this game, "
                        "so the game skips it\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("user.pbo (User) needs A3, which no addon of the folder provides"), std::string::npos) << text;
}

} // namespace
