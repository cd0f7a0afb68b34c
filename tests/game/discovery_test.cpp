/*
 * Builds a small Steam installation in a temporary folder, runs game::Discover over it and asks
 * game::ChooseAddonFolder for the addon folder of two games. Steam's own folder holds only the
 * list that names a second library; the game lies in that library, so it is found by following the
 * list and then the manifest.
 */
#include "game/discovery.h"

#include "platform/file_names.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Steam's libraries as the system names them, read alike on Linux and Windows.
TEST(Discovery, FindsTheGameInASteamLibraryNamedByLibraryFolders)
{
    testing_support::TempFolder temp;
    std::string library = temp / "library";
    std::filesystem::create_directories(temp / "steam/steamapps");
    std::filesystem::create_directories(library + "/steamapps/common/CWA/AddOns");
    // A quoted string in a .vdf file uses the backslash as an escape, so C:\T\library has to be
    // written C:\\T\\library. A path with forward slashes passes unchanged.
    std::string escaped;
    for (const char c : library)
        escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    temp.Write("steam/steamapps/libraryfolders.vdf",
               "\"libraryfolders\" { \"0\" { \"path\" \"" + escaped + "\" } }");
    temp.Write("library/steamapps/appmanifest_65790.acf", "\"AppState\" { \"InstallDir\" \"CWA\" }");

    game::Places places;
    places.SteamFolders = {temp / "steam"};
    const auto found = game::Discover(places);

    ASSERT_EQ(found.Installs.size(), 1U);
    EXPECT_EQ(found.Installs[0].From, game::Source::SteamLibrary);
    const auto choice = game::ChooseAddonFolder(found, game::Game::OperationFlashpoint);
    EXPECT_FALSE(choice.Beep);
    EXPECT_TRUE(choice.Folder.starts_with(library + "/steamapps/common/CWA")) << choice.Folder;
    EXPECT_TRUE(std::filesystem::is_directory(choice.Folder)) << choice.Folder;
    EXPECT_EQ(choice.Folder.back(), platform::PathSeparator);
    EXPECT_EQ(game::ChooseAddonFolder(found, game::Game::Resistance).Description, "not found");
}

} // namespace
