#include "launch/play_check.h"

#include "journal/journal.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using check::FindingKind;

check::Finding Unmet(FindingKind kind, const std::string& needing, const std::string& needed)
{
    return {kind, needing + " needs " + needed, {needing + ".pbo"}, {needing, needed}};
}

TEST(PlayCheckTest, EachMissingClassCountsOnceAndTheHiddenProvidersAreFoundByPath)
{
    check::CheckReport report;
    report.Findings = {Unmet(FindingKind::Missing, "Tanks", "BIS_Tracks"), Unmet(FindingKind::Missing, "Jeep", "bis_tracks"),
                       Unmet(FindingKind::NotFound, "Jeep", "Wheels"), Unmet(FindingKind::NotKnown, "Jeep", "Vanilla"),
                       {FindingKind::Conflict, "Tanks twice", {"a.pbo", "b.pbo"}, {"Tanks"}}};
    report.NeededHidden = {"tracks.pbx", "@ECP\\addons\\wheels.pbx"};
    const auto missing = launch::CheckBeforePlay(report, [](const std::string& name) { return "/game/" + name; });
    EXPECT_EQ(missing.Missing, (std::vector<std::string>{"BIS_Tracks", "Wheels"}));
    EXPECT_EQ(missing.Unhide, (std::vector<std::string>{"/game/tracks.pbx", "/game/@ECP\\addons\\wheels.pbx"}));
    EXPECT_TRUE(launch::CheckBeforePlay({}, {}).Missing.empty());
}

TEST(PlayCheckTest, UnhidingForPlayRenamesEachArchiveInItsOwnFolderAndNamesWhatFailed)
{
    testing_support::TempFolder temp;
    std::filesystem::create_directories(temp / "@ECP");
    std::filesystem::create_directories(temp / "addons");
    temp.Write("@ECP/wheels.pbx", "w");
    temp.Write("addons/tracks.pbx", "t");
    temp.Write("addons/tracks.pbo", "taken");
    std::filesystem::create_directories(temp / "journal");
    const journal::Journal journal(temp / "journal/");
    const auto failures =
        launch::UnhideForPlay({temp / "@ECP/wheels.pbx", temp / "addons/tracks.pbx"}, journal);
    EXPECT_TRUE(temp.Exists("@ECP/wheels.pbo"));
    // Each folder's unhide is a batch of the journal, so that Undo can take it back.
    EXPECT_EQ(journal.BatchFiles().size(), 2u);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Name, temp / "addons/tracks.pbx");
    EXPECT_EQ(temp.Read("addons/tracks.pbo"), "taken");
}

} // namespace
