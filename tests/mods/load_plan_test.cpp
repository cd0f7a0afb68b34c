#include "mods/load_plan.h"

#include "platform/file_names.h"
#include "support/game_with_mods.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using game::Game;

class LoadPlanTest : public testing::Test {
protected:
    testing_support::GameWithMods Game{[](std::string_view) { return std::string("archive"); }, "class CfgPatches {};"};
    mods::ModRoots Roots = mods::RootsOf(Game.GameFolder(), Game.ModsFolder());
    const platform::CodePageCodec Codec{1252};

    mods::LoadPlan Plan(game::Game edition, std::string_view line)
    {
        auto set = mods::ParseLoadSet(edition, line);
        EXPECT_TRUE(set) << line;
        return mods::PlanLoad(*set, Roots);
    }
};

std::vector<std::string> ShownOf(const std::vector<mods::PlannedArchive>& archives)
{
    std::vector<std::string> shown;
    for (const auto& archive : archives)
        shown.push_back(archive.Shown);
    return shown;
}

TEST_F(LoadPlanTest, FindsTheModsThatALineCanName)
{
    const mods::FoundMods found = mods::FindModFolders(Roots);
    EXPECT_TRUE(found.Problems.empty());
    ASSERT_EQ(found.Mods.size(), 3u);
    EXPECT_EQ(found.Mods[0].Name, "@A");
    EXPECT_EQ(found.Mods[0].Place, mods::ModPlace::GameFolder);
    EXPECT_EQ(found.Mods[0].ActiveArchives, 1u);
    EXPECT_EQ(found.Mods[0].HiddenArchives, 1u);
    EXPECT_EQ(found.Mods[1].Name, "@B");
    EXPECT_EQ(found.Mods[1].AddonsFolder, Game.PathOf("game/@B/AddOns") + platform::PathSeparator);
    EXPECT_EQ(found.Mods[1].ActiveArchives, 2u);
    EXPECT_EQ(found.Mods[2].Name, "@R");
    EXPECT_EQ(found.Mods[2].Place, mods::ModPlace::Mods);
}

TEST_F(LoadPlanTest, LoadsWhatTheGameLoadsAndSkipsTheLaterCopies)
{
    const struct {
        game::Game Edition;
        const char* Line;
        std::vector<std::string> Loaded;
        std::vector<std::string> Skipped;
    } cases[] = {
        {Game::OperationFlashpoint, "",
         {"dta\\data.pbo", "dta\\x.pbo", "AddOns\\base.pbo"},
         {"AddOns\\x.pbo is not loaded: it loses to dta\\x.pbo, as every dta folder loads before the addons."}},
        {Game::OperationFlashpoint, "@A;@B",
         {"dta\\data.pbo", "dta\\x.pbo", "@B\\AddOns\\bneeds.pbo", "@B\\AddOns\\tanks.pbo", "AddOns\\base.pbo"},
         {"@A\\addons\\tanks.pbo is not loaded: @B\\AddOns\\tanks.pbo has the same name and loads first.",
          "AddOns\\x.pbo is not loaded: it loses to dta\\x.pbo, as every dta folder loads before the addons."}},
        {Game::OperationFlashpoint, "@b;@a",
         {"dta\\data.pbo", "dta\\x.pbo", "@a\\addons\\tanks.pbo", "@b\\AddOns\\bneeds.pbo", "AddOns\\base.pbo"},
         {"@b\\AddOns\\tanks.pbo is not loaded: @a\\addons\\tanks.pbo has the same name and loads first.",
          "AddOns\\x.pbo is not loaded: it loses to dta\\x.pbo, as every dta folder loads before the addons."}},
        {Game::Resistance, "@R",
         {"dta\\data.pbo", "dta\\x.pbo", "@R\\addons\\r.pbo", "res\\AddOns\\restanks.pbo", "AddOns\\base.pbo"},
         {"AddOns\\x.pbo is not loaded: it loses to dta\\x.pbo, as every dta folder loads before the addons."}},
    };
    for (const auto& expected : cases) {
        const mods::LoadPlan plan = Plan(expected.Edition, expected.Line);
        EXPECT_TRUE(plan.Problems.empty()) << expected.Line;
        EXPECT_EQ(ShownOf(plan.Loaded), expected.Loaded) << expected.Line;
        std::vector<std::string> skipped;
        for (const auto& archive : plan.Skipped)
            skipped.push_back(mods::SkipText(plan, archive, Codec));
        EXPECT_EQ(skipped, expected.Skipped) << expected.Line;
    }
}

TEST_F(LoadPlanTest, KeepsTheHiddenArchivesOfTheSetApart)
{
    const mods::LoadPlan plan = Plan(Game::OperationFlashpoint, "@A");
    EXPECT_EQ(ShownOf(plan.Hidden), (std::vector<std::string>{"@A\\addons\\helper.pbx"}));
    EXPECT_EQ(plan.Loaded[2].Path(), Game.PathOf("game/@A/addons/tanks.pbo"));
}

TEST_F(LoadPlanTest, TellsAMissingModAndGoesOnWithTheRest)
{
    const mods::LoadPlan plan = Plan(Game::OperationFlashpoint, "@A;@Gone");
    EXPECT_FALSE(plan.Startable());
    ASSERT_EQ(plan.Problems.size(), 1u);
    EXPECT_EQ(plan.Problems[0].Text, "The mod @Gone is in none of the game folder, the Mods folder and the Workshop "
                                     "folder. The game stops at its start.");
    EXPECT_EQ(plan.Problems[0].Problem, mods::LoadProblemKind::ModMissing);
    EXPECT_EQ(plan.Problems[0].Subject, "@Gone");
    EXPECT_EQ(ShownOf(plan.Loaded).size(), 4u);
}

TEST_F(LoadPlanTest, TellsAFolderThatCannotBeReadAndLoadsTheOthers)
{
    const mods::ArchiveLister failing = [&](const std::string& folder) -> platform::Result<std::vector<mods::FolderArchive>> {
        if (folder.find("@B") != std::string::npos)
            return platform::Failure("Permission denied");
        return mods::ListArchives(folder);
    };
    const mods::LoadPlan plan = mods::PlanLoad(*mods::ParseLoadSet(Game::OperationFlashpoint, "@A;@B"), Roots, failing);
    ASSERT_EQ(plan.Problems.size(), 1u);
    EXPECT_EQ(plan.Problems[0].Text, "@B\\AddOns cannot be read, so nothing of it is loaded: Permission denied");
    EXPECT_EQ(plan.Problems[0].Problem, mods::LoadProblemKind::FolderUnreadable);
    EXPECT_EQ(plan.Problems[0].Subject, "@B\\AddOns");
    EXPECT_EQ(plan.Problems[0].Cause.Text, "Permission denied");
    EXPECT_TRUE(plan.Startable());
    EXPECT_EQ(ShownOf(plan.Loaded),
              (std::vector<std::string>{"dta\\data.pbo", "dta\\x.pbo", "@A\\addons\\tanks.pbo", "AddOns\\base.pbo"}));
}

#ifndef _WIN32
TEST_F(LoadPlanTest, RefusesAModFolderThatLeadsOutside)
{
    testing_support::TempFolder elsewhere;
    std::filesystem::create_directories(elsewhere / "addons");
    std::filesystem::create_directory_symlink(elsewhere.Path(), Game.PathOf("game/@Out"));
    const mods::FoundMods found = mods::FindModFolders(Roots);
    ASSERT_EQ(found.Problems.size(), 1u);
    EXPECT_NE(found.Problems[0].Text.find("The mod folder @Out leads outside the game folder"), std::string::npos);
    EXPECT_EQ(found.Problems[0].Problem, mods::LoadProblemKind::LeadsOutside);
    EXPECT_EQ(found.Mods.size(), 3u);

    const mods::LoadPlan plan = Plan(Game::OperationFlashpoint, "@Out;@A");
    ASSERT_EQ(plan.Problems.size(), 1u);
    EXPECT_NE(plan.Problems[0].Text.find("leads outside"), std::string::npos);
    EXPECT_EQ(plan.Problems[0].Problem, mods::LoadProblemKind::LeadsOutside);
    EXPECT_EQ(plan.Problems[0].Subject, "@Out");
    EXPECT_EQ(plan.Problems[0].Place, mods::ModPlace::GameFolder);
    EXPECT_EQ(plan.Problems[0].Target, std::filesystem::canonical(elsewhere.Path()).string());
    EXPECT_EQ(ShownOf(plan.Loaded).size(), 4u);
}
#endif

TEST_F(LoadPlanTest, TellsALineThatServersCompareOnlyInPart)
{
    // A missing mod is told too; the line's length comes last.
    const std::string line = "@A;@B;@" + std::string(75, 'x');
    const mods::LoadPlan plan = Plan(Game::OperationFlashpoint, line);
    ASSERT_FALSE(plan.Problems.empty());
    EXPECT_EQ(plan.Problems.back().Text, "The mod line is " + std::to_string(line.size())
                                             + " bytes long; the game's servers compare only its first 80, so mods "
                                               "past them are not told apart.");
    EXPECT_EQ(plan.Problems.back().Problem, mods::LoadProblemKind::LineTooLong);
    EXPECT_EQ(plan.Problems.back().Bytes, line.size());
}

TEST(ModRoots, PutsTheWorkshopBesideTheMods)
{
    const std::string sep(1, platform::PathSeparator);
    const mods::ModRoots roots = mods::RootsOf("game", "data" + sep + "Mods");
    EXPECT_EQ(roots.GameFolder, "game" + sep);
    EXPECT_EQ(roots.WorkshopFolder, "data" + sep + "Workshop" + sep);
}

} // namespace
