#include "game/game_paths.h"

#include <gtest/gtest.h>

namespace {

// On Windows the install path and the suffix are simply joined, without a separator added or
// removed.
TEST(GamePathsWindows, JoinsInstallPathAndSuffix)
{
    const struct {
        const char* InstallPath;
        const char* Suffix;
        const char* Folder;
    } cases[] = {
        {"C:\\Games\\OFP", "\\addons\\", "C:\\Games\\OFP\\addons\\"},
        {"C:\\Games\\OFP\\", "\\addons\\", "C:\\Games\\OFP\\\\addons\\"},
        {"D:\\FR", "\\res\\addons\\", "D:\\FR\\res\\addons\\"},
        {"", "\\addons\\", "\\addons\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::ResolveGameFolder({}, c.InstallPath, c.Suffix), c.Folder) << c.InstallPath << c.Suffix;
}

} // namespace
