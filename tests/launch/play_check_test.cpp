#include "launch/play_check.h"

#include <gtest/gtest.h>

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

} // namespace
