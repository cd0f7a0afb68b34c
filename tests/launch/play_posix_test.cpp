#include "launch/play.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A mod folder that is a link out of the game folder is not the game's to load: the start is
// refused with why the mods' own finding refuses it.
TEST(PlanPlayPosixTest, AModFolderThatLeadsOutsideRefusesTheStartWithTheLoadsReason)
{
    testing_support::TempFolder temp;
    std::filesystem::create_directories(temp / "game");
    std::filesystem::create_directories(temp / "elsewhere/addons");
    std::filesystem::create_directory_symlink(temp / "elsewhere", temp / "game/@Out");
    temp.Write("game/PoseidonGame", "#!/bin/sh\n");
    const mods::LoadSet set{game::Game::OperationFlashpoint, {"@Out"}};

    const auto refused = launch::PlanPlay({}, set, {}, {temp / "game/PoseidonGame", ""}, {});
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().Refusal, launch::LaunchRefusalKind::ModUnusable);
    EXPECT_EQ(refused.error().Subject, "@Out");
    EXPECT_EQ(refused.error().Load.Problem, mods::LoadProblemKind::LeadsOutside);
    EXPECT_EQ(refused.error().Text, refused.error().Load.Text);
    EXPECT_NE(refused.error().Text.find("leads outside the game folder"), std::string::npos) << refused.error().Text;
}

} // namespace
