/*
 * Runs the whole check over a made-up game with mods and compares its findings, notes and progress
 * with what the archives declare. What an archive declares comes from one table keyed by its path,
 * so an expected finding can be worked out by reading that table. The fixture turns a mod line
 * into a load set and hands it with the opened folder to the check. Its cache folder lasts for one
 * test, so a test can run the check twice and see what the second run takes from the first.
 */
#include "check/check_run.h"

#include "archive/pbo_writer.h"
#include "platform/file_names.h"
#include "platform/scoped_environment.h"
#include "support/game_with_mods.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using check::FindingKind;
using game::Game;

// What each archive of the game declares under CfgPatches, and what it needs.
std::string ConfigOf(std::string_view path)
{
    // The keys are views of string literals, which last as long as the program, so the static map
    // may hold them without copies.
    static const std::map<std::string_view, std::string> configs = {
        {"game/dta/data.pbo", "class DataBase {};"},
        {"game/dta/x.pbo", "class XData {};"},
        {"game/AddOns/base.pbo", "class BaseTanks {};"},
        {"game/AddOns/x.pbo", "class XAddon {};"},
        {"game/Res/AddOns/restanks.pbo", "class ResTanks { requiredAddons[] = {\"BaseTanks\", \"DataBase\"}; };"},
        {"game/@A/addons/tanks.pbo", "class Tanks { requiredAddons[] = {\"XAddon\"}; };"},
        {"game/@A/addons/helper.pbx", "class Helper {};"},
        {"game/@B/AddOns/tanks.pbo", "class Tanks { requiredAddons[] = {\"Helper\"}; };"},
        {"game/@B/AddOns/bneeds.pbo", "class BNeeds {}; class BaseTanks {};"},
        {"data/Cold War Assault/Mods/@R/addons/r.pbo", "class R { requiredAddons[] = {\"ResTanks\"}; };"},
    };
    // A path without a row makes at() throw std::out_of_range, so an archive added to the made-up
    // game needs a row here before its bytes can be built.
    return archive_testing::PboWriter()
        .Member("config.cpp", "class CfgPatches { " + configs.at(path) + " };")
        .Bytes();
}

class LoadCheckTest : public testing::Test {
protected:
    // The body runs once the members are made, so the variable is set after the game is written
    // and before a test can start a check.
    LoadCheckTest() { Environment.Set("XDG_CACHE_HOME", Cache.Path()); }

    check::CheckRun Run(Game edition, std::string_view line, const std::string& folder,
                        const check::IndexProgress& progress = {})
    {
        // The parsed set is dereferenced without a test, so the line must be one that the parser
        // accepts. An empty line is accepted and stands for a set without mods.
        check::CheckRequest request{folder, std::nullopt, 1252, "1.96", *mods::ParseLoadSet(edition, line), Roots};
        return check::RunCheck(request, progress, {});
    }

    std::string Folder(std::string_view relative) const { return Game.PathOf(relative) + platform::PathSeparator; }

    // Declared first and so destroyed last: Environment holds a path into this folder.
    testing_support::TempFolder Cache;
    testing_support::ScopedEnvironment Environment;
    testing_support::GameWithMods Game{ConfigOf, "class CfgPatches { class BIS_Base {}; };"};
    // Built from the folders of Game, so it has to stay below it: members are initialised in the
    // order of their declaration.
    mods::ModRoots Roots = mods::RootsOf(Game.GameFolder(), Game.ModsFolder());
};

// Keeps the order of the report, so a comparison with this list checks the order of the findings
// too.
std::vector<std::pair<FindingKind, std::string>> Found(const check::CheckReport& report)
{
    std::vector<std::pair<FindingKind, std::string>> found;
    for (const auto& finding : report.Findings)
        found.emplace_back(finding.Kind, finding.Text);
    return found;
}

TEST_F(LoadCheckTest, ResistanceFindsWhatTheBaseGameProvides)
{
    // ResTanks needs BaseTanks from AddOns and DataBase from dta. Neither lies in the opened
    // folder, so an empty list of findings shows that both other folders were counted.
    const check::CheckRun run = Run(Game::Resistance, "", Folder("game/Res/AddOns"));
    ASSERT_TRUE(run.Checked);
    EXPECT_TRUE(Found(run.Report).empty());
    EXPECT_EQ(run.Report.Covered, (std::vector<std::string>{"res\\AddOns", "dta", "AddOns"}));
    EXPECT_NE(check::ReportSummary(run.Report).find("Checked 2 archives in res\\AddOns, dta, AddOns"),
              std::string::npos);
}

TEST_F(LoadCheckTest, ChecksEverythingLoadedAcrossTheFolders)
{
    // Both mods hold a tanks.pbo and the mod named last wins: "@A;@B" loads the one that needs
    // Helper, "@B;@A" the one that needs XAddon. The conflict over BaseTanks stays in both orders,
    // because bneeds.pbo and base.pbo have different names and so both load.
    const struct {
        const char* Line;
        std::vector<std::pair<FindingKind, std::string>> Findings;
        std::vector<std::string> Unhide;
    } cases[] = {
        {"@A;@B",
         {{FindingKind::Missing,
           "@B\\AddOns\\tanks.pbo (Tanks) needs Helper, which the hidden addon @A\\addons\\helper.pbx provides"},
          {FindingKind::Conflict, "BaseTanks is declared by @B\\AddOns\\bneeds.pbo, base.pbo"}},
         {"@A\\addons\\helper.pbx"}},
        // The other order loads @A's tanks, whose need the skipped AddOns\x.pbo would have met.
        {"@B;@A",
         {{FindingKind::NotFound, "@A\\addons\\tanks.pbo (Tanks) needs XAddon, which nothing that the game loads provides"},
          {FindingKind::Conflict, "BaseTanks is declared by @B\\AddOns\\bneeds.pbo, base.pbo"}},
         {}},
    };
    for (const auto& expected : cases) {
        const check::CheckRun run = Run(Game::OperationFlashpoint, expected.Line, Folder("game/AddOns"));
        ASSERT_TRUE(run.Checked);
        EXPECT_EQ(Found(run.Report), expected.Findings) << expected.Line;
        EXPECT_EQ(run.Report.NeededHidden, expected.Unhide) << expected.Line;
    }
    // The report names archives with backslashes below the game folder; PathsByName leads from
    // such a name back to the path on disk.
    const check::CheckRun run = Run(Game::OperationFlashpoint, "@A;@B", Folder("game/AddOns"));
    EXPECT_EQ(run.Load->PathsByName.at("@A\\addons\\helper.pbx"), Game.PathOf("game/@A/addons/helper.pbx"));
}

TEST_F(LoadCheckTest, AMissingModCountsAsMissing)
{
    // The need of @R, ResTanks, is met by the opened folder, so no finding arises and
    // SomethingMissing can be true through the absent mod alone.
    const check::CheckRun run = Run(Game::Resistance, "@R;@Gone", Folder("game/Res/AddOns"));
    ASSERT_TRUE(run.Checked);
    EXPECT_TRUE(run.Report.SomethingMissing());
    EXPECT_TRUE(Found(run.Report).empty());
    EXPECT_EQ(run.Report.LoadNotes, (std::vector<std::string>{
                                        "The mod @Gone is in none of the game folder, the Mods folder and the Workshop "
                                        "folder. The game stops at its start."}));
}

TEST_F(LoadCheckTest, AnotherSetOfTheSameFoldersReadsNoArchiveAgain)
{
    std::size_t toRead = 0;
    const auto counted = [&](std::size_t, std::size_t total) { toRead = std::max(toRead, total); };
    const check::CheckRun first = Run(Game::OperationFlashpoint, "@A;@B", Folder("game/AddOns"), counted);
    EXPECT_EQ(toRead, 11u); // the eight archives of the folders, and the game's config and dta once
    ASSERT_TRUE(check::KeepCheckCaches(first));

    // The callback keeps the largest total it hears, so the 11 of the first run must be cleared. A
    // second run that reads nothing leaves 0.
    toRead = 0;
    const check::CheckRun second = Run(Game::OperationFlashpoint, "@B;@A", Folder("game/@A/addons"), counted);
    EXPECT_EQ(toRead, 0u);
    EXPECT_EQ(Found(second.Report).size(), 2u);
}

// What the game would refuse or misread is found in every folder of the set, and a copy also
// where its two names are in two folders.
TEST_F(LoadCheckTest, FindsTheArchivesThatTheGameWouldRefuseOrMisreadInEveryFolder)
{
    // The model path begins with tanks, while the archive holding it is called tanks_v2.pbo, which
    // is what makes it count as renamed. The same config in a3.pbo is reported as refused and not
    // as renamed.
    const std::string tanks = "class CfgPatches { class Tanks {}; };\r\nclass CfgVehicles { class T72 { model = \"\\tanks\\t72.p3d\"; }; };";
    Game.Write("game/@C/addons/base_copy.pbo", ConfigOf("game/AddOns/base.pbo"));
    Game.Write("game/@C/addons/a3.pbo", archive_testing::PboWriter().ProductHeader({"product", "Arma 3"}).Member("config.cpp", tanks).Bytes());
    Game.Write("game/@C/addons/tanks_v2.pbo", archive_testing::PboWriter().Member("config.cpp", tanks).Bytes());
    const std::string whole = ConfigOf("game/AddOns/base.pbo");
    Game.Write("game/AddOns/cut.pbo", whole.substr(0, whole.size() - 2));

    const check::CheckRun run = Run(Game::OperationFlashpoint, "@C", Folder("game/AddOns"));
    ASSERT_TRUE(run.Checked);
    std::vector<std::pair<FindingKind, std::vector<std::string>>> loading;
    // Findings of other kinds are dropped before the comparison, so this test stays independent of
    // conflicts and needs among the mods.
    for (const check::Finding& finding : run.Report.Findings) {
        if (finding.Kind == FindingKind::Refused || finding.Kind == FindingKind::CutShort
            || finding.Kind == FindingKind::Copy || finding.Kind == FindingKind::Renamed)
            loading.emplace_back(finding.Kind, finding.Archives);
    }
    EXPECT_EQ(loading, (std::vector<std::pair<FindingKind, std::vector<std::string>>>{
                           {FindingKind::Refused, {"@C\\addons\\a3.pbo"}},
                           {FindingKind::CutShort, {"cut.pbo"}},
                           {FindingKind::Copy, {"@C\\addons\\base_copy.pbo", "base.pbo"}},
                           {FindingKind::Renamed, {"@C\\addons\\tanks_v2.pbo"}},
                       }));
}

} // namespace
