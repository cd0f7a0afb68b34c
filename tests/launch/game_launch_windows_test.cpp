#include "launch/game_launch.h"

#include "platform/file_system.h"
#include "platform/process_start.h"
#include "support/stand_in.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

// "é" in the system's ANSI code page, where file names and arguments are, when it holds one.
std::string AnsiE()
{
    char bytes[8];
    BOOL replaced = FALSE;
    const int length = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, L"\u00E9", 1, bytes, sizeof bytes, nullptr,
                                             &replaced);
    return length > 0 && !replaced ? std::string(bytes, static_cast<std::size_t>(length)) : std::string("e");
}

std::string Utf8E()
{
    return AnsiE() == "e" ? "e" : "\xC3\xA9";
}

using testing_support::AwaitStandInRecord;
using testing_support::StandInRecord;

// The stand-in program, built beside this test program, copied in place of the game's program
// into a game folder whose name has a blank and a letter of the ANSI code page beyond ASCII.
class WindowsStart : public ::testing::Test {
protected:
    WindowsStart()
    {
        char own[MAX_PATH];
        const std::string path(own, ::GetModuleFileNameA(nullptr, own, MAX_PATH));
        const std::string standIn = path.substr(0, path.find_last_of('\\') + 1) + "stand_in_game.exe";
        if (!platform::CreateFolder(Game))
            throw std::runtime_error("cannot make " + Game);
        if (!platform::CopyOver(standIn, Game + "ColdWarAssault.exe"))
            throw std::runtime_error("cannot copy " + standIn);
        ::SetEnvironmentVariableA(testing_support::StandInRecordVariable, Record.c_str());
    }
    ~WindowsStart() override { ::SetEnvironmentVariableA(testing_support::StandInRecordVariable, nullptr); }

    testing_support::TempFolder Temp;
    const std::string Game = Temp / ("Cold War " + AnsiE() + "\\");
    const std::string Record = Temp / "record";
    // The folder as the program reads it back: in UTF-8 and without a separator at its end.
    const std::string GameRead = Temp / ("Cold War " + Utf8E());
};

TEST_F(WindowsStart, TheProgramReceivesEachArgumentWholeInTheGameFolder)
{
    const launch::GameInstall install{launch::Starter::Program, Game, Game + "ColdWarAssault.exe", {}};
    // A blank, a letter beyond ASCII and backslashes before a closing quote, each of which the
    // command line must quote so that the program's C runtime splits it back as it was.
    const launch::LaunchRequest request{{"@My Mod", "@" + AnsiE() + "t" + AnsiE(), "Mods\\@ECP"},
                                        launch::Server{"10.0.0.5", 2302, "pa ss\\"},
                                        {"-nosplash", "C:\\a b\\"}};
    const auto plan = launch::PlanLaunch(install, request);
    ASSERT_TRUE(plan) << plan.error().Text;
    ASSERT_TRUE(launch::StartGame(*plan));
    const StandInRecord record = AwaitStandInRecord(Record);
    EXPECT_EQ(record.Folder, GameRead);
    EXPECT_EQ(record.Program, GameRead + "\\ColdWarAssault.exe");
    EXPECT_EQ(record.Arguments, (std::vector<std::string>{"-nosplash", "C:\\a b\\",
                                                           "-mod=@My Mod;@" + Utf8E() + "t" + Utf8E() + ";Mods\\@ECP",
                                                           "-connect=10.0.0.5", "-port=2302", "-password=pa ss\\"}));
}

TEST_F(WindowsStart, TheEnvironmentGivenIsSetOverOurs)
{
    ::SetEnvironmentVariableA("WINEPREFIX", "ours");
    const auto started = platform::StartProcess({Game + "ColdWarAssault.exe", {}, {{"WINEPREFIX", "given"}}, Game});
    ::SetEnvironmentVariableA("WINEPREFIX", nullptr);
    ASSERT_TRUE(started) << started.error().Text;
    EXPECT_EQ(AwaitStandInRecord(Record).WinePrefix, "given");
}

TEST_F(WindowsStart, AProgramOrFolderThatIsNotThereIsRefusedWithItsName)
{
    const auto noProgram = platform::StartProcess({Game + "flashpoint.exe", {}, {}, Game});
    ASSERT_FALSE(noProgram);
    EXPECT_EQ(noProgram.error().Text, "the program was not found: " + Game + "flashpoint.exe");
    const auto noFolder = platform::StartProcess({Game + "ColdWarAssault.exe", {}, {}, Temp / "gone\\"});
    ASSERT_FALSE(noFolder);
    EXPECT_EQ(noFolder.error().Text, "the working folder was not found: " + Temp / "gone\\");
}

} // namespace
