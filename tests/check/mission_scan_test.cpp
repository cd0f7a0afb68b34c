/*
 * Scans a made-up installation for missions, judges what each one needs against the archives that
 * would load, and compares the verdicts with what the fixture wrote. Results come through a
 * callback one mission at a time, while the value returned by the scan carries the count, the
 * notes and the caches to keep. Tests first change files or folders and scan after that. One test
 * leaves the scan aside and looks at how mission folders are found, and the last one judges
 * against a load set with a mod instead of a single folder.
 */
#include "check/mission_scan.h"

#include "mods/load_set.h"
#include "mods/mod_folders.h"

#include "archive/binarized_config_writer.h"
#include "archive/pbo_writer.h"
#include "platform/file_names.h"
#include "support/reason_text.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using archive_testing::PboWriter;
using check::MissionStatus;
using testing_support::TempFolder;

// A folder below the root as the system writes it, ending with its separator.
std::string Below(const TempFolder& root, std::string relative)
{
    // The folder of an archive to unhide is compared as text, so the separators must be those of
    // the platform and the last one must be there.
    std::replace(relative.begin(), relative.end(), '/', platform::PathSeparator);
    return platform::WithTrailingSeparator(root / relative);
}

// The required classes go into the array as they are, so the caller passes them quoted and
// separated by commas; the default gives an empty array.
std::string Patches(const std::string& patchClass, const std::string& required = {})
{
    return "class CfgPatches { class " + patchClass + " { units[] = {}; requiredAddons[] = {" + required + "}; }; };";
}

std::string Addon(const std::string& patchClass, const std::string& required = {})
{
    return PboWriter().Member("config.cpp", Patches(patchClass, required)).Bytes();
}

// As with Patches, the list is pasted in as text and has to bring its own quotes.
std::string Sqm(const std::string& addons)
{
    return "version=11;\r\nclass Mission\r\n{\r\n\taddOns[]={" + addons + "};\r\n\taddOnsAuto[]={};\r\n\tclass Groups {};\r\n};\r\n";
}

// A game installed as players have it: the expansion's folder with its mod folder, the base
// game's addons beside it, the game's own config, missions in every place the game lists them.
class MissionScanTest : public testing::Test {
protected:
    // Two folders of archives are set up, and the test below expects archives from both to count
    // as loaded when Res/AddOns is the one opened. Jeeps needs Wheels and both are hidden, so a
    // mission that names Jeeps alone has two archives to unhide.
    void SetUp() override
    {
        Game.Write("ColdWarAssault.exe", "");
        Make("bin");
        Game.Write("bin/config.cpp", Patches("BIS_Resistance"));
        Make("AddOns");
        Game.Write("AddOns/Tanks.pbo", Addon("Tanks"));
        Game.Write("AddOns/Jeeps.pbx", Addon("Jeeps", "\"Wheels\""));
        Game.Write("AddOns/Wheels.pbx", Addon("Wheels"));
        Game.Write("AddOns/Arma.pbo", PboWriter().ProductHeader({"product", "Arma 3"}).Member("config.cpp", Patches("ArmaOnly")).Bytes());
        Make("Res/AddOns");
        Game.Write("Res/AddOns/Boats.pbo", Addon("Boats"));

        using namespace archive_testing;
        // A nameless root class around Mission, as the text form has it. The lower-case "tanks"
        // must still match the class Tanks of Tanks.pbo.
        const ConfigClass binarized{"", "", {Class({"Mission", "", {Array("addOns", {"Boats", "tanks"})}})}};
        Mission("MPMissions/Hold.Intro/mission.sqm", Sqm("\"BIS_Resistance\", \"Tanks\""));
        Mission("MPMissions/Binarized.Eden/mission.sqm", OffsetLayoutBytes(binarized));
        // The text ends before the array's semicolon and the closing brace of the class, so the
        // mission has a mission.sqm that cannot be read, unlike Empty.Intro, which has none.
        Mission("MPMissions/Damaged.Intro/mission.sqm", "class Mission { addOns[]={\"Tanks\"");
        Mission("MPMissions/Jeep.Intro/mission.sqm", Sqm("\"jeeps\""));
        Mission("MPMissions/Empty.Intro/readme.txt", "no mission here");
        Game.Write("MPMissions/Packed.Noe.pbo", PboWriter().Member("mission.sqm", Sqm("\"Tanks\", \"Nowhere1\"")).Bytes());
        Game.Write("MPMissions/Broken.Noe.pbo", "not an archive");
        Mission("MPMissions/Refused.Intro/mission.sqm", Sqm("\"ArmaOnly\""));
        Mission("Users/Bob/missions/Solo.Abel/mission.sqm", Sqm("\"Boats\""));
        Mission("Res/MPMissions/ResOnly.Intro/mission.sqm", Sqm("\"Boats\", \"Wheels\""));
    }

    void Make(const std::string& folder) const { std::filesystem::create_directories(Game / folder); }

    // The path must hold a "/": without one rfind gives npos, substr then returns the whole path,
    // and a folder would be made under the name of the file.
    void Mission(const std::string& path, const std::string& bytes) const
    {
        Make(path.substr(0, path.rfind('/')));
        Game.Write(path, bytes);
    }

    // Keys the results by mission name, so the names used in this fixture must differ even across
    // folders. A second mission of the same name would not be stored, and the comparison of the
    // count with the map's size would fail.
    std::map<std::string, check::MissionResult> Scan() const
    {
        const check::MissionScanRequest request =
            check::MissionScanOfFolder(Below(Game, "Res/AddOns"), 1252, std::string());
        std::map<std::string, check::MissionResult> results;
        const check::MissionScan scan = check::ScanMissions(
            request, {}, [&](check::MissionResult result, std::size_t) {
                // emplace takes both arguments by reference and builds the key first, so the name
                // is copied before the result that holds it is moved from.
                results.emplace(result.Mission.Name, std::move(result));
            }, {});
        EXPECT_EQ(scan.MissionsChecked, results.size());
        // front() runs when the expectation fails, and then there is a note to show.
        EXPECT_TRUE(check::MissionScanNotes(scan).empty()) << check::MissionScanNotes(scan).front();
        return results;
    }

    const TempFolder Game;
};

TEST_F(MissionScanTest, ChecksEveryMissionWhereTheGameListsThemAgainstTheLoadedFolders)
{
    // The three lists default to empty, so a row for a playable or unreadable mission gives a
    // status, a place and an island and nothing else.
    struct Expected {
        MissionStatus Status;
        std::string Where, Island;
        std::vector<std::string> Nowhere = {}, HiddenClasses = {}, Unhide = {};
    };
    // Binarized.Eden names Boats from Res/AddOns and Tanks from AddOns and is playable because
    // both folders load. ResOnly.Intro gets Boats the same way, but Wheels lies in a hidden
    // archive. The island is the part after the mission's name, without the .pbo of a packed one.
    const std::map<std::string, Expected> expected = {
        {"Hold.Intro", {MissionStatus::Playable, "MPMissions", "Intro"}},
        {"Binarized.Eden", {MissionStatus::Playable, "MPMissions", "Eden"}},
        {"Damaged.Intro", {MissionStatus::Unreadable, "MPMissions", "Intro"}},
        // What a hidden addon needs in turn is unhidden with it.
        {"Jeep.Intro", {MissionStatus::NeedsHidden, "MPMissions", "Intro", {}, {"jeeps"}, {"Jeeps.pbx", "Wheels.pbx"}}},
        {"Empty.Intro", {MissionStatus::Unreadable, "MPMissions", "Intro"}},
        {"Packed.Noe.pbo", {MissionStatus::NeedsMissing, "MPMissions", "Noe", {"Nowhere1"}}},
        {"Broken.Noe.pbo", {MissionStatus::Unreadable, "MPMissions", "Noe"}},
        // The game skips an archive packed for a later game, so what it declares is nowhere.
        {"Refused.Intro", {MissionStatus::NeedsMissing, "MPMissions", "Intro", {"ArmaOnly"}}},
        {"Solo.Abel", {MissionStatus::Playable, "Users/Bob/missions", "Abel"}},
        {"ResOnly.Intro", {MissionStatus::NeedsHidden, "Res/MPMissions", "Intro", {}, {"Wheels"}, {"Wheels.pbx"}}},
    };

    const auto results = Scan();
    ASSERT_EQ(results.size(), expected.size());
    for (const auto& [name, wanted] : expected) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(results.contains(name));
        const check::MissionResult& result = results.at(name);
        const check::MissionVerdict& verdict = result.Verdict;
        EXPECT_EQ(verdict.Status, wanted.Status) << check::MissionStatusText(verdict.Status) << " " << testing_support::ReasonText(verdict.Problem);
        EXPECT_EQ(result.Mission.Where, wanted.Where);
        EXPECT_EQ(result.Mission.Island, wanted.Island);
        EXPECT_EQ(verdict.Nowhere, wanted.Nowhere);
        EXPECT_EQ(verdict.HiddenClasses, wanted.HiddenClasses);
        std::vector<std::string> unhide;
        for (const check::HiddenArchive& archive : verdict.Unhide) {
            // Holds for the whole table because the fixture puts its hidden archives in AddOns and
            // none in Res/AddOns.
            EXPECT_EQ(archive.Folder, Below(Game, "AddOns"));
            unhide.push_back(archive.FileName);
        }
        EXPECT_EQ(unhide, wanted.Unhide);
        // A problem is set exactly when the mission is unreadable; the other statuses leave it
        // empty.
        EXPECT_EQ(!verdict.Problem, wanted.Status != MissionStatus::Unreadable) << testing_support::ReasonText(verdict.Problem);
    }
}

// Without the game's own config a class that no addon declares may be the game's: the mission is
// not held back for it, and what it names is said.
TEST_F(MissionScanTest, WithoutTheGamesOwnConfigWhatNoAddonDeclaresIsNotKnownAndSaid)
{
    std::filesystem::remove(Game / "bin/config.cpp");
    const auto results = Scan();
    const check::MissionVerdict& verdict = results.at("Packed.Noe.pbo").Verdict;
    EXPECT_EQ(verdict.Status, MissionStatus::Playable);
    EXPECT_EQ(verdict.NotKnown, (std::vector<std::string>{"Nowhere1"}));
    EXPECT_EQ(check::MissingText(verdict, platform::CodePageCodec(1252)),
              "Nowhere1 (not known: the game's own config was not found)");
    // A class that a hidden archive declares is known even without the game's config, so this
    // mission is still held back.
    EXPECT_EQ(check::MissingText(results.at("Jeep.Intro").Verdict, platform::CodePageCodec(1252)),
              "jeeps (unhide Jeeps.pbx, Wheels.pbx)");
}

TEST_F(MissionScanTest, StopsBetweenMissions)
{
    // The stop is requested from within the second result. The scan must notice it before the
    // third mission, and the check of the total makes sure that there was a third to leave out.
    std::stop_source stop;
    std::size_t heard = 0;
    const check::MissionScan scan = check::ScanMissions(
        check::MissionScanOfFolder(Below(Game, "AddOns"), 1252, std::string()), {},
        [&](check::MissionResult, std::size_t inAll) {
            EXPECT_GT(inAll, 2u);
            if (++heard == 2)
                stop.request_stop();
        },
        stop.get_token());
    EXPECT_EQ(heard, 2u);
    EXPECT_EQ(scan.MissionsChecked, 2u);
}

TEST(MissionFoldersTest, FindsTheFoldersInAnyLetterCaseOnceAndOnlyThoseThatExist)
{
    const TempFolder game;
    for (const char* folder : {"mpmissions", "MISSIONS", "users/Ann/MPMissions", "users/.hidden/missions", "@ECP/mpMissions"})
        std::filesystem::create_directories(game / folder);
    const TempFolder userData;
    std::filesystem::create_directories(userData / "missions");

    std::vector<std::string> where;
    // The first mod is given twice and must be listed once; the folder of the last one does not
    // exist and gives nothing.
    const std::vector<check::ModMissionRoot> mods = {{"@ECP", game / "@ECP/"}, {"@ECP", game / "@ECP/"}, {"@None", game / "@None/"}};
    for (const check::MissionFolder& folder : check::MissionFolders(game.Path(), mods, userData.Path()))
        where.push_back(folder.Where);

    // Folders keep the letter case they have on disk. Those of the game come first, then the
    // users' folders, the user data and the mods.
    EXPECT_EQ(where, (std::vector<std::string>{"MISSIONS", "mpmissions", "users/Ann/MPMissions", "user data/missions",
                                               "@ECP/mpMissions"}));
}

} // namespace

namespace {

// One archive of the mod is active and the other hidden, and the mission needs both. The verdict
// must therefore name the mod's own folder as the place to unhide in, not the opened one.
TEST_F(MissionScanTest, AgainstALoadSetTakesTheModsArchivesAndMissionsAndUnhidesInTheModsFolder)
{
    Make("@ECP/AddOns");
    Game.Write("@ECP/AddOns/ECP_Core.pbo", Addon("ECP_Core"));
    Game.Write("@ECP/AddOns/ECP_Effects.pbx", Addon("ECP_Effects"));
    Mission("@ECP/MPMissions/Ecp.Malden/mission.sqm", Sqm("\"ECP_Core\", \"ECP_Effects\""));
    const auto set = mods::MakeLoadSet(game::Game::OperationFlashpoint, {"@ECP"});
    // A mod line that cannot be made into a set gives no value, so this must hold before the set
    // is dereferenced below.
    ASSERT_TRUE(set);
    const mods::ModRoots roots = mods::RootsOf(Game.Path(), {});

    std::map<std::string, check::MissionResult> results;
    const check::MissionScan scan = check::ScanMissions(
        check::MissionScanOfLoadSet(Below(Game, "AddOns"), *set, roots, 1252, {}), {},
        [&](check::MissionResult result, std::size_t) { results.emplace(result.Mission.Name, std::move(result)); }, {});

    ASSERT_TRUE(results.contains("Ecp.Malden"));
    const check::MissionResult& ecp = results.at("Ecp.Malden");
    EXPECT_EQ(ecp.Mission.Where, "@ECP/MPMissions");
    EXPECT_EQ(ecp.Verdict.Status, MissionStatus::NeedsHidden);
    EXPECT_EQ(ecp.Verdict.Unhide, (std::vector<check::HiddenArchive>{{Below(Game, "@ECP/AddOns"), "ECP_Effects.pbx"}}));
    // The base game's missions count too, against the base game's addons with the mod's.
    EXPECT_EQ(results.at("Hold.Intro").Verdict.Status, MissionStatus::Playable);
    EXPECT_TRUE(check::KeepMissionScanCaches(scan));
}

} // namespace
