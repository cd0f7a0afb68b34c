/*
 * Checks how a discovered game becomes an install that can be started: which starter runs it, from
 * which folder, with which program and Wine prefix. The tests fill Found with Add, put program
 * files into one game folder and read FindGameInstall's answer, mostly through Expect. The files
 * need only a name and a few bytes, since nothing is run here.
 */
#include "launch/game_install.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using game::Game;
using game::Source;
using launch::Starter;

class GameInstallTest : public ::testing::Test {
protected:
    GameInstallTest()
    {
        std::filesystem::create_directories(GameFolder);
        Found.DefaultPrefix = "/home/p/.wine";
    }

    // Every install shares GameFolder, so the tests differ only in game, source, prefix and the
    // files written there.
    void Add(Game forGame, Source from, const std::string& prefix = {})
    {
        Found.Installs.push_back({forGame, from, GameFolder, prefix, {game::NamedIn::Kind::WinePrefix, "somewhere"}, false});
    }

    // On an error it records a failure and returns an empty install, so the caller's comparisons
    // can go on without reading a missing value.
    launch::GameInstall Expect(Game game, const std::string& given = {})
    {
        auto install = launch::FindGameInstall(Found, game, given);
        if (!install)
            ADD_FAILURE() << install.error().Text;
        return install ? *install : launch::GameInstall{};
    }

    testing_support::TempFolder Temp;
    const std::string GameFolder = Temp / "Cold War Assault";
    game::Discovery Found;
};

TEST_F(GameInstallTest, AGameOfAWinePrefixRunsItsProgramInWineFoundInAnyLetterCase)
{
    // Two program names are present, so this checks their order too: COLDWARASSAULT.EXE wins over
    // flashpoint.exe, and is given in the letter case it has on disk.
    Temp.Write("Cold War Assault/COLDWARASSAULT.EXE", "MZ");
    Temp.Write("Cold War Assault/flashpoint.exe", "MZ");
    Add(Game::OperationFlashpoint, Source::CodemastersKey, "/home/p/games-prefix");
    const auto install = Expect(Game::OperationFlashpoint);
    EXPECT_EQ(install.By, Starter::Wine);
    EXPECT_EQ(install.Folder, GameFolder + "/");
    EXPECT_EQ(install.Program, GameFolder + "/COLDWARASSAULT.EXE");
    EXPECT_EQ(install.WinePrefix, "/home/p/games-prefix");
}

TEST_F(GameInstallTest, TheResistanceProgramStartsTheFirstEditionOnlyWhenItIsTheOnlyOne)
{
    Temp.Write("Cold War Assault/FlashpointResistance.exe", "MZ");
    Add(Game::OperationFlashpoint, Source::CodemastersKey);
    Add(Game::Resistance, Source::CodemastersKey);
    EXPECT_EQ(Expect(Game::OperationFlashpoint).Program, GameFolder + "/FlashpointResistance.exe");
    // Now both programs are there. The first edition changes to OperationFlashpoint.exe while
    // Resistance keeps its own, though both installs share the folder.
    Temp.Write("Cold War Assault/OperationFlashpoint.exe", "MZ");
    EXPECT_EQ(Expect(Game::Resistance).Program, GameFolder + "/FlashpointResistance.exe");
    EXPECT_EQ(Expect(Game::OperationFlashpoint).Program, GameFolder + "/OperationFlashpoint.exe");
    // A native path has no prefix of its own: the default one runs it.
    EXPECT_EQ(Expect(Game::OperationFlashpoint).WinePrefix, "/home/p/.wine");
}

TEST_F(GameInstallTest, SteamStartsTheGameOfASteamLibraryOrOfAProtonPrefix)
{
    Temp.Write("Cold War Assault/ColdWarAssault.exe", "MZ");
    Add(Game::OperationFlashpoint, Source::SteamLibrary);
    EXPECT_EQ(Expect(Game::OperationFlashpoint).By, Starter::Steam);
    // The library entry is removed so that it cannot answer for the second case.
    Found.Installs.clear();
    Add(Game::OperationFlashpoint, Source::SteamUninstallKey, "/home/p/.steam/steam/steamapps/compatdata/65790/pfx");
    EXPECT_EQ(Expect(Game::OperationFlashpoint).By, Starter::Steam);
}

TEST_F(GameInstallTest, TheRemastersOwnProgramInTheGameFolderComesFirst)
{
    Temp.Write("Cold War Assault/ColdWarAssault.exe", "MZ");
    Temp.Write("Cold War Assault/PoseidonGame", "#!/bin/sh\n");
    // PoseidonGame beats both the .exe beside it and the Steam source, which gave Starter::Steam
    // in the test above.
    Add(Game::OperationFlashpoint, Source::SteamLibrary);
    const auto install = Expect(Game::OperationFlashpoint);
    EXPECT_EQ(install.By, Starter::NativeProgram);
    EXPECT_EQ(install.Program, GameFolder + "/PoseidonGame");
}

TEST_F(GameInstallTest, TheGivenProgramWinsAndAWindowsOneRunsInTheGamesPrefix)
{
    Add(Game::OperationFlashpoint, Source::CodemastersKey, "/home/p/games-prefix");
    // Program and folder come from the given path, which the test does not create; the prefix
    // still comes from the install. The capital .EXE counts as a Windows program, while the path
    // without that ending below is native.
    const auto windows = Expect(Game::OperationFlashpoint, "/opt/my ofp/Patched.EXE");
    EXPECT_EQ(windows.By, Starter::Wine);
    EXPECT_EQ(windows.Folder, "/opt/my ofp/");
    EXPECT_EQ(windows.Program, "/opt/my ofp/Patched.EXE");
    EXPECT_EQ(windows.WinePrefix, "/home/p/games-prefix");
    const auto native = Expect(Game::OperationFlashpoint, "/opt/remaster/PoseidonGame");
    EXPECT_EQ(native.By, Starter::NativeProgram);
    EXPECT_EQ(native.Folder, "/opt/remaster/");
}

TEST_F(GameInstallTest, NoInstallOrNoProgramIsNotFoundWithTheReason)
{
    const auto none = launch::FindGameInstall(Found, Game::OperationFlashpoint, {});
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().Kind, platform::ReasonKind::NotFound);
    EXPECT_EQ(none.error().Refusal, launch::LaunchRefusalKind::GameNotFound);
    EXPECT_EQ(none.error().Text, "the game was not found; name its program in Options > Game program... or with --program");
    Add(Game::OperationFlashpoint, Source::CodemastersKey);
    // An install is known now but its folder is empty, so the refusal changes from GameNotFound to
    // NoGameProgram and names the folder.
    const auto noProgram = launch::FindGameInstall(Found, Game::OperationFlashpoint, {});
    ASSERT_FALSE(noProgram);
    EXPECT_EQ(noProgram.error().Text,
              "no game program (ColdWarAssault.exe, FlashpointResistance.exe, OperationFlashpoint.exe or flashpoint.exe) in "
                  + GameFolder + "/");
    EXPECT_EQ(noProgram.error().Refusal, launch::LaunchRefusalKind::NoGameProgram);
    EXPECT_EQ(noProgram.error().Subject, GameFolder + "/");
}

} // namespace
