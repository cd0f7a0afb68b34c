#include "launch/play.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using launch::LaunchRefusalKind;

// What the window words of a start refused before anything runs: the setting's arguments, and a
// mod that the game would not find.
TEST(PlanPlayTest, ARefusedSettingOrAMissingModGivesItsKindBesideTheEnglish)
{
    testing_support::TempFolder temp;
    std::filesystem::create_directories(temp / "game");
    temp.Write("game/PoseidonGame", "#!/bin/sh\n");
    const std::string program = temp / "game/PoseidonGame";
    const mods::LoadSet set{game::Game::OperationFlashpoint, {"@Gone"}};

    const auto unclosed = launch::PlanPlay({}, set, {}, {program, "-x \"-name=Big"}, {});
    ASSERT_FALSE(unclosed);
    EXPECT_EQ(unclosed.error().Refusal, LaunchRefusalKind::SettingArgumentsUnclosed);
    EXPECT_EQ(unclosed.error().Subject, "-x \"-name=Big");
    EXPECT_EQ(unclosed.error().Text, "the Game program's the arguments \"-x \"-name=Big\" open a quote that they do not close");

    const auto missing = launch::PlanPlay({}, set, {}, {program, ""}, {});
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().Refusal, LaunchRefusalKind::ModMissing);
    EXPECT_EQ(missing.error().Kind, platform::ReasonKind::NotFound);
    EXPECT_EQ(missing.error().Subject, "@Gone");
    EXPECT_EQ(missing.error().Folder, temp / "game/");
    EXPECT_EQ(missing.error().Text, "the mod @Gone is not in the game folder " + temp / "game/"
                                        + " nor in the remaster's Mods, and the game would stop at its start");
}

} // namespace
