#include "launch/game_launch.h"

#include "platform/scoped_environment.h"
#include "support/stand_in.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using launch::Server;
using launch::Starter;
using Arguments = std::vector<std::string>;
using testing_support::AwaitStandInRecord;
using testing_support::StandInRecord;
using testing_support::WriteStandInScript;

// Stand-ins on a search path of the test's own (which holds nothing else, so the script names the
// one program it needs by its place) and a game folder whose name has a blank and bytes beyond
// ASCII.
class StandInTest : public ::testing::Test {
protected:
    StandInTest()
    {
        std::filesystem::create_directories(Bin);
        std::filesystem::create_directories(Game);
        std::filesystem::create_directories(Prefix);
        // With only Bin searched, a Steam or Wine installed on the machine is not found.
        // WINEPREFIX is cleared below so that a prefix in the record can have come only from the
        // plan.
        Environment.Set("PATH", Bin);
        Environment.Set(testing_support::StandInRecordVariable, Temp / "record");
        Environment.Unset("WINEPREFIX");
    }

    // Steam gets neither program nor prefix, Wine gets both, and a native program gets no prefix.
    // Game ends in a slash, so program names are appended to it directly.
    launch::GameInstall InstallFor(Starter by)
    {
        switch (by) {
        case Starter::Steam:
            return {by, Game, {}, {}};
        case Starter::Wine:
            return {by, Game, Game + "ColdWarAssault.exe", Prefix};
        default:
            return {by, Game, Game + "PoseidonGame", {}};
        }
    }

    testing_support::TempFolder Temp;
    testing_support::ScopedEnvironment Environment;
    // This path and the two below are built from Temp, so Temp must stay declared before them.
    const std::string Bin = Temp / "bin";
    const std::string Game = Temp / "Cold War Assault \xC3\xA9/";
    const std::string Prefix = Temp / "wine prefix";
};

// One way of starting: the stand-ins it finds, and what comes before the game's own arguments.
struct StartCase {
    const char* Name;
    Starter By;
    std::vector<std::string> OnPath;
    // "<bin>" and "<game>" stand for the search path's folder and the game folder.
    std::string Program;
    Arguments Before;
};

// One load set and server, and the game's own arguments in the old spelling and the remaster's.
struct LineCase {
    const char* Name;
    Arguments Mods;
    std::optional<Server> Join;
    Arguments Old;
    Arguments Remaster;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of the
// object's bytes.
void PrintTo(const StartCase& start, std::ostream* out)
{
    *out << start.Name;
}

void PrintTo(const LineCase& line, std::ostream* out)
{
    *out << line.Name;
}

// Replaces the first occurrence of each mark and leaves other text as it is: with bin "/t/bin",
// "<bin>/wine" becomes "/t/bin/wine". The tables need the marks because the real folders exist
// only once a fixture is built.
std::string Placed(std::string text, const std::string& bin, const std::string& game)
{
    for (const auto& [mark, place] : {std::pair{"<bin>", bin}, std::pair{"<game>", game}}) {
        if (const auto at = text.find(mark); at != std::string::npos)
            text.replace(at, std::string(mark).size(), place);
    }
    return text;
}

class LaunchTableTest : public StandInTest, public ::testing::WithParamInterface<std::tuple<StartCase, LineCase>> {};

TEST_P(LaunchTableTest, TheStandInReceivesExactlyTheArgumentsInTheGameFolder)
{
    const auto& [start, line] = GetParam();
    for (const std::string& program : start.OnPath)
        WriteStandInScript(Bin + "/" + program);
    if (start.By == Starter::NativeProgram)
        WriteStandInScript(Game + "PoseidonGame");
    else
        Temp.Write("Cold War Assault \xC3\xA9/ColdWarAssault.exe", "MZ");

    const auto plan = launch::PlanLaunch(InstallFor(start.By), {line.Mods, line.Join, {}});
    ASSERT_TRUE(plan) << plan.error().Text;
    Arguments expected;
    for (const std::string& argument : start.Before)
        expected.push_back(Placed(argument, Bin, Game));
    // The starter's own arguments come first, then the game's: with two dashes for the native
    // program, with one for the others.
    const Arguments& own = start.By == Starter::NativeProgram ? line.Remaster : line.Old;
    expected.insert(expected.end(), own.begin(), own.end());
    const std::string program = Placed(start.Program, Bin, Game);
    EXPECT_EQ(plan->Program, program);
    EXPECT_EQ(plan->Arguments, expected);
    EXPECT_EQ(plan->WorkingFolder, Game);
    const std::string prefix = start.By == Starter::Wine ? Prefix : "";
    const decltype(plan->Environment) environment =
        prefix.empty() ? decltype(plan->Environment){} : decltype(plan->Environment){{"WINEPREFIX", Prefix}};
    EXPECT_EQ(plan->Environment, environment);

    ASSERT_TRUE(launch::StartGame(*plan));
    const std::string folder = std::filesystem::canonical(Game).string();
    EXPECT_EQ(AwaitStandInRecord(Temp / "record"), (StandInRecord{program, folder, prefix, expected}));
}

// The first row offers both steam and flatpak and expects steam; flatpak is expected when it is
// there alone.
const StartCase Starts[] = {
    {"Steam", Starter::Steam, {"steam", "flatpak"}, "<bin>/steam", {"-applaunch", "65790"}},
    {"SteamOfTheFlatpak", Starter::Steam, {"flatpak"}, "<bin>/flatpak",
     {"run", "com.valvesoftware.Steam", "-applaunch", "65790"}},
    {"Wine", Starter::Wine, {"wine"}, "<bin>/wine", {"<game>ColdWarAssault.exe"}},
    {"Remaster", Starter::NativeProgram, {}, "<game>PoseidonGame", {}},
};

// Mods are joined with ";" into one argument, and the password stays one argument despite its
// blank and leading dash. \xE9 followed by "t" is not valid UTF-8, so the bytes must pass
// unchanged. Literals are split after \x8C because the "e" that follows would be read as another
// hex digit.
const LineCase Lines[] = {
    {"NoModsNoServer", {}, {}, {}, {}},
    {"OneMod", {"@ECP"}, {}, {"-mod=@ECP"}, {"--mod=@ECP"}},
    {"ModsWithBlanksAndOtherBytes",
     {"@My Mod", "@\xC4\x8C" "e\xC5\xA1tina", "@\xE9t\xE9"},
     {},
     {"-mod=@My Mod;@\xC4\x8C" "e\xC5\xA1tina;@\xE9t\xE9"},
     {"--mod=@My Mod;@\xC4\x8C" "e\xC5\xA1tina;@\xE9t\xE9"}},
    {"HostOnly", {}, Server{"10.0.0.5", {}, {}}, {"-connect=10.0.0.5"}, {"--connect=10.0.0.5"}},
    {"ModsAndAServerWithPortAndPassword",
     {"@WGL", "@ECP"},
     Server{"ofp.example.org", 2302, "-pass word"},
     {"-mod=@WGL;@ECP", "-connect=ofp.example.org", "-port=2302", "-password=-pass word"},
     {"--mod=@WGL;@ECP", "--connect=ofp.example.org", "--port=2302", "--password=-pass word"}},
};

INSTANTIATE_TEST_SUITE_P(Installs, LaunchTableTest, ::testing::Combine(::testing::ValuesIn(Starts), ::testing::ValuesIn(Lines)),
                         [](const auto& info) {
                             // Gives names such as Wine_OneMod. GoogleTest wants them unique and
                             // made of letters, digits and underscores, so a case's Name must hold
                             // no blank.
                             return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param).Name;
                         });

TEST_F(StandInTest, ThePlayersOwnArgumentsComeBeforeTheGamesAndThePasswordIsShownHidden)
{
    WriteStandInScript(Bin + "/wine");
    Temp.Write("Cold War Assault \xC3\xA9/ColdWarAssault.exe", "MZ");
    const auto plan = launch::PlanLaunch(InstallFor(Starter::Wine),
                                         {{"@ECP"}, Server{"h", {}, "hunter2"}, {"-nosplash", "-name=Big Bob"}});
    ASSERT_TRUE(plan) << plan.error().Text;
    EXPECT_EQ(plan->Arguments, (Arguments{Game + "ColdWarAssault.exe", "-nosplash", "-name=Big Bob", "-mod=@ECP",
                                          "-connect=h", "-password=hunter2"}));
    const std::string shown = launch::ShownPlan(*plan);
    // The mask is eight stars for a password of seven characters, so it does not follow the
    // length.
    EXPECT_NE(shown.find("Argument: -password=********\n"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("hunter2"), std::string::npos) << shown;
    EXPECT_NE(shown.find("WINEPREFIX=" + Prefix + "\n"), std::string::npos) << shown;
}

TEST_F(StandInTest, WhatIsMissingToStartTheGameIsNamed)
{
    // The steps of this test build on each other. The .exe is there first, so that only the
    // starter is missing; later a runnable wine is added and the .exe removed, so that the program
    // is what gets named.
    Temp.Write("Cold War Assault \xC3\xA9/ColdWarAssault.exe", "MZ");
    const auto noWine = launch::PlanLaunch(InstallFor(Starter::Wine), {});
    ASSERT_FALSE(noWine);
    EXPECT_EQ(noWine.error().Text, "Wine is not installed: wine is not on the search path (PATH)");
    EXPECT_EQ(noWine.error().Refusal, launch::LaunchRefusalKind::WineMissing);

    const auto noSteam = launch::PlanLaunch(InstallFor(Starter::Steam), {});
    ASSERT_FALSE(noSteam);
    EXPECT_EQ(noSteam.error().Text, "Steam was not found: neither steam nor flatpak is on the search path (PATH)");
    EXPECT_EQ(noSteam.error().Refusal, launch::LaunchRefusalKind::SteamMissing);

    // A stand-in that may not be run is not taken from the search path either.
    Temp.Write("bin/wine", "#!/bin/sh\n");
    EXPECT_FALSE(launch::PlanLaunch(InstallFor(Starter::Wine), {}));

    WriteStandInScript(Bin + "/wine");
    std::filesystem::remove(Game + "ColdWarAssault.exe");
    const auto noProgram = launch::PlanLaunch(InstallFor(Starter::Wine), {});
    ASSERT_FALSE(noProgram);
    EXPECT_EQ(noProgram.error().Text, "the program was not found: " + Game + "ColdWarAssault.exe");
    EXPECT_EQ(noProgram.error().Refusal, launch::LaunchRefusalKind::ProgramMissing);
    EXPECT_EQ(noProgram.error().Subject, Game + "ColdWarAssault.exe");
    const auto noNative = launch::PlanLaunch(InstallFor(Starter::NativeProgram), {});
    ASSERT_FALSE(noNative);
    EXPECT_EQ(noNative.error().Text, "the program was not found: " + Game + "PoseidonGame");
    EXPECT_EQ(noNative.error().Refusal, launch::LaunchRefusalKind::ProgramMissing);

    Temp.Write("Cold War Assault \xC3\xA9/PoseidonGame", "#!/bin/sh\n");
    // The file exists now but has no right to execute, so the refusal moves from ProgramMissing to
    // ProgramUnrunnable.
    const auto notRunnable = launch::PlanLaunch(InstallFor(Starter::NativeProgram), {});
    ASSERT_FALSE(notRunnable);
    EXPECT_EQ(notRunnable.error().Text,
              "the program may not be run (it is not executable): " + Game + "PoseidonGame");
    // The system's own reason goes on as the cause, in its words.
    EXPECT_EQ(notRunnable.error().Refusal, launch::LaunchRefusalKind::ProgramUnrunnable);
    EXPECT_EQ(notRunnable.error().Subject, Game + "PoseidonGame");
    EXPECT_EQ(notRunnable.error().Cause.Text, notRunnable.error().Text);
}

TEST_F(StandInTest, AStartThatTheSystemRefusesGivesItsReason)
{
    // Executable, yet no program the system can run: the spawn itself fails.
    Temp.Write("Cold War Assault \xC3\xA9/PoseidonGame", "\x7F" "ELF not really");
    // The execute right gets the file past PlanLaunch, so that the failure comes from StartGame.
    std::filesystem::permissions(Game + "PoseidonGame", std::filesystem::perms::owner_all);
    const auto plan = launch::PlanLaunch(InstallFor(Starter::NativeProgram), {});
    ASSERT_TRUE(plan) << plan.error().Text;
    const auto started = launch::StartGame(*plan);
    ASSERT_FALSE(started);
    // rfind with position 0 tests that the text begins this way. The system's own words after it
    // are not compared.
    EXPECT_EQ(started.error().Text.rfind("the program could not be started: " + Game + "PoseidonGame: ", 0), 0u)
        << started.error().Text;
}

} // namespace
