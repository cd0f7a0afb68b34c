/*
 * Checks how game::ResolveGameFolder turns a Windows install path and a suffix into a path that a
 * case-sensitive file system can open. The fixture builds a Wine prefix in a temporary folder, and
 * the tests pass in that prefix, another one or none. Most answers are compared as text; the last
 * test also looks the folder up on disk.
 */
#include "game/game_paths.h"

#include "platform/scoped_environment.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using game::ResolveGameFolder;

// A prefix as Wine lays it out, with the game's folders spelt as the game ships them.
class GamePathsTest : public ::testing::Test {
protected:
    GamePathsTest()
    {
        namespace fs = std::filesystem;
        fs::create_directories(Temp / "prefix/dosdevices");
        // The target is relative to dosdevices, where the link lies, so it leads to the prefix's
        // own drive_c.
        fs::create_directory_symlink("../drive_c", Temp / "prefix/dosdevices/c:");
        fs::create_directories(Temp / "prefix/drive_c/Games/OFP/AddOns");
        fs::create_directories(Temp / "prefix/drive_c/Games/OFP/Res/AddOns");
        fs::create_directories(Temp / "prefix/drive_c/Games/Both/addons");
        fs::create_directories(Temp / "prefix/drive_c/Games/Both/ADDONS");
        fs::create_directories(Temp / "prefix/drive_c/Games/FileFirst/AddOns");
        // A plain file has the exact spelling here, and the folder AddOns must still be chosen.
        Temp.Write("prefix/drive_c/Games/FileFirst/addons", "not a folder");
    }

    testing_support::TempFolder Temp;
    // Initialised from Temp, so it has to be declared after it.
    const std::string Prefix = Temp / "prefix";
};

TEST_F(GamePathsTest, MapsWindowsPathsIntoThePrefix)
{
    const std::string drive = Temp / "prefix/dosdevices/c:/";
    const struct {
        std::string InstallPath;
        const char* Suffix;
        std::string Folder;
    } cases[] = {
        {"C:\\Games\\OFP", "\\addons\\", drive + "Games/OFP/AddOns/"},
        {"C:\\Games\\OFP\\", "\\addons\\", drive + "Games/OFP/AddOns/"},
        {"C:\\Games\\OFP", "\\res\\addons\\", drive + "Games/OFP/Res/AddOns/"},
        {"c:\\GAMES\\ofp", "\\addons\\", drive + "Games/OFP/AddOns/"},
        {"C:/Games/OFP", "\\addons\\", drive + "Games/OFP/AddOns/"},
        {"C:\\Games\\Both", "\\addons\\", drive + "Games/Both/addons/"},
        {"C:\\Games\\Both", "\\AddOns\\", drive + "Games/Both/ADDONS/"},
        {"C:\\Games\\FileFirst", "\\addons\\", drive + "Games/FileFirst/AddOns/"},
        {"C:\\Games\\Missing", "\\res\\addons\\", drive + "Games/Missing/res/addons/"},
        {"C:\\Games\\OFP", "\\Missing\\addons\\", drive + "Games/OFP/Missing/addons/"},
        {"D:\\FR", "\\res\\addons\\", Temp / "prefix/dosdevices/d:/FR/res/addons/"},
        {"C:", "\\addons\\", drive + "addons/"},
        {"", "\\addons\\", "/addons/"},
        {"", "\\res\\addons\\", "/res/addons/"},
        {"\\\\server\\share\\OFP", "\\addons\\", "//server/share/OFP/addons/"},
        {"/opt/ofp", "\\addons\\", "/opt/ofp/addons/"},
        // A native path, as Steam gives it, keeps its spelling; only the suffix is matched.
        {Temp / "prefix/drive_c/Games/OFP/", "\\res\\addons\\", Temp / "prefix/drive_c/Games/OFP/Res/AddOns/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveGameFolder(Prefix, c.InstallPath, c.Suffix), c.Folder) << c.InstallPath << c.Suffix;
}

TEST_F(GamePathsTest, WithoutAPrefixADrivePathIsJoinedAsItStands)
{
    EXPECT_EQ(ResolveGameFolder("", "C:\\Games\\OFP", "\\addons\\"), "C:/Games/OFP/addons/");
    EXPECT_EQ(ResolveGameFolder(Temp / "other", "C:\\Games\\OFP", "\\addons\\"),
              Temp / "other/dosdevices/c:/Games/OFP/addons/")
        << "each prefix maps through its own drives";
}

TEST_F(GamePathsTest, FoundFolderIsReachable)
{
    const std::string folder = ResolveGameFolder(Prefix, "C:\\Games\\OFP", "\\res\\addons\\");
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    // The paths differ as text, one through the c: link and one through drive_c, so they are
    // compared as files.
    EXPECT_TRUE(std::filesystem::equivalent(folder, Temp / "prefix/drive_c/Games/OFP/Res/AddOns"));
}

} // namespace
