#include "archive/pbo_writer.h"
#include "cli/program_run.h"
#include "platform/registry.h"
#include "settings/mod_set_setting.h"
#include "platform/scoped_environment.h"
#include "support/stand_in.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using testing_support::AwaitStandInRecord;
using testing_support::ProgramRun;
using testing_support::StandInRecord;
using Arguments = std::vector<std::string>;

// The game installed in a Wine prefix of the test's own, a stand-in in place of wine on a search
// path of its own, and settings of its own.
class PlayCommand : public ::testing::Test {
protected:
    PlayCommand()
    {
        std::filesystem::create_directories(Root / "prefix/drive_c/Games/Cold War/AddOns");
        std::filesystem::create_directories(Root / "prefix/dosdevices");
        std::filesystem::create_directory_symlink("../drive_c", Root / "prefix/dosdevices/c:");
        std::filesystem::create_directories(Root / "bin");
        std::filesystem::create_directories(Root / "home");
        Root.Write("prefix/system.reg", "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n"
                                        "[Software\\\\Codemasters\\\\Operation Flashpoint] 1600000000\n"
                                        "\"main\"=\"C:\\\\Games\\\\Cold War\"\n");
        Root.Write("prefix/drive_c/Games/Cold War/ColdWarAssault.exe", "MZ");
        for (const char* mod : {"@ECP", "@My Mod"})
            std::filesystem::create_directories(Root / "prefix/drive_c/Games/Cold War/" + mod + "/AddOns");
        testing_support::WriteStandInScript(Root / "bin/wine");
        Environment.Set("PATH", Root / "bin");
        Environment.Set("WINEPREFIX", Root / "prefix");
        Environment.Set("XDG_CONFIG_HOME", Root / "config");
        Environment.Set("HOME", Root / "home");
        Environment.Set("XDG_DATA_HOME", Root / "home/.local/share");
        Environment.Set(testing_support::StandInRecordVariable, Root / "record");
    }

    static ProgramRun Run(const Arguments& arguments)
    {
        return testing_support::RunProgram(testing_support::ProgramBeside("brimvale-cli"), arguments);
    }

    std::string GameFolder() const { return Root / "prefix/dosdevices/c:/Games/Cold War/"; }

    std::string Settings() const
    {
        const std::string file = Root / "config/Dunmarrow/Brimvale.reg";
        return std::filesystem::exists(file) ? Root.Read("config/Dunmarrow/Brimvale.reg") : std::string();
    }

    testing_support::TempFolder Root;
    testing_support::ScopedEnvironment Environment;
};

TEST_F(PlayCommand, ADryRunPrintsWhatWouldRunWithThePasswordHiddenAndStartsNothing)
{
    Root.Write("password", "se cret\n");
    const auto run = Run({"play", "--mods", "@ECP;@My Mod", "--connect", "ofp.example.org:2302", "--password-file",
                          Root / "password", "--dry-run"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "Program: " + Root / "bin/wine\n"
                           + "Argument: " + GameFolder() + "ColdWarAssault.exe\n"
                           + "Argument: -mod=@ECP;@My Mod\n"
                             "Argument: -connect=ofp.example.org\n"
                             "Argument: -port=2302\n"
                             "Argument: -password=********\n"
                             "Working folder: " + GameFolder() + "\n"
                           + "WINEPREFIX=" + Root / "prefix\n");
    EXPECT_FALSE(Root.Exists("record"));
    EXPECT_EQ(Settings().find("RecentServers"), std::string::npos);
}

TEST_F(PlayCommand, StartsTheGameWithTheSameLineAndRemembersTheServerButNeverThePassword)
{
    Root.Write("password", "se cret\r\n");
    const auto run = Run({"play", "--mods", "@ECP", "--connect", "10.0.0.5:2302", "--password-file", Root / "password"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
    const std::string folder = std::filesystem::canonical(GameFolder()).string();
    EXPECT_EQ(AwaitStandInRecord(Root / "record"),
              (StandInRecord{Root / "bin/wine", folder, Root / "prefix",
                             {GameFolder() + "ColdWarAssault.exe", "-mod=@ECP", "-connect=10.0.0.5", "-port=2302",
                              "-password=se cret"}}));
    EXPECT_NE(Settings().find("\"RecentServers\"=\"10.0.0.5:2302\""), std::string::npos) << Settings();
    EXPECT_EQ(Settings().find("se cret"), std::string::npos);
}

struct WrongLine {
    Arguments Line;
    std::string Reason;
};

TEST_F(PlayCommand, RefusesEveryBadInputWithItsReasonAndStartsNothing)
{
    const WrongLine lines[] = {
        {{"--mods", "@ECP;-nosplash"}, "--mods: the mod name \"-nosplash\" begins with \"-\""},
        {{"--mods", "@ECP;@A\"B"}, "The mod name \"@A\"B\" holds"},
        {{"--connect", ""}, "--connect: the server's host is empty"},
        {{"--connect", "h:65536"}, "--connect: the port 65536 is outside 1-65535"},
        {{"--connect", "h:0"}, "--connect: the port 0 is outside 1-65535"},
        {{"--connect", "h\"x"}, "--connect: the host \"h\"x\" holds"},
        {{"--connect", "h\nx"}, "--connect: the host \"h\\x0Ax\" holds"},
        {{"--connect", "-password=x"}, "--connect: the host \"-password=x\" begins with \"-\""},
        {{"--password-file", "/etc/hostname"}, "--password-file is for a server given with --connect"},
        {{"--connect", "h", "--password", "x"}, "--password"},
        {{"--program", Root / "no such program"}, "--program: the program was not found: "},
        {{"--program-arguments", "\"-name=A"}, "--program-arguments: the arguments"},
    };
    for (const WrongLine& wrong : lines) {
        Arguments line{"play"};
        line.insert(line.end(), wrong.Line.begin(), wrong.Line.end());
        const auto run = Run(line);
        EXPECT_EQ(run.Status, 2) << wrong.Reason;
        EXPECT_NE(run.Err.find(wrong.Reason), std::string::npos) << run.Err;
        EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;
    }
    EXPECT_FALSE(Root.Exists("record"));
    EXPECT_EQ(Settings(), "");
}

TEST_F(PlayCommand, WhatStopsTheStartIsToldWithStatus1)
{
    Root.Write("bad password", "one\ntwo\n");
    const auto bad = Run({"play", "--connect", "h", "--password-file", Root / "bad password"});
    EXPECT_EQ(bad.Status, 1);
    EXPECT_EQ(bad.Err, "Cannot start the game: the password holds a double quote, a line break or another control character, "
                       "which the game's line cannot carry\n");
    EXPECT_EQ(bad.Err.find("one"), std::string::npos);

    const auto missing = Run({"play", "--connect", "h", "--password-file", Root / "none"});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_EQ(missing.Err.rfind("Cannot read the password file " + Root / "none" + ": ", 0), 0u) << missing.Err;

    // The game would stop at its start without the mod.
    const auto noMod = Run({"play", "--mods", "@ECP;@Gone", "--dry-run"});
    EXPECT_EQ(noMod.Status, 1);
    EXPECT_EQ(noMod.Err, "Cannot start the game: the mod @Gone is not in the game folder " + GameFolder()
                             + " nor in the remaster's Mods, and the game would stop at its start\n");

    std::filesystem::remove(Root / "bin/wine");
    const auto noWine = Run({"play"});
    EXPECT_EQ(noWine.Status, 1);
    EXPECT_EQ(noWine.Err, "Cannot start the game: Wine is not installed: wine is not on the search path (PATH)\n");
    EXPECT_FALSE(Root.Exists("record"));
}

TEST_F(PlayCommand, TheGameProgramSettingStartsTheGameInsteadUntilItIsGivenUp)
{
    // The remaster finds its mods in its own Mods folder too.
    std::filesystem::create_directories(Root / "home/.local/share/Cold War Assault/Mods/@ECP/addons");
    std::filesystem::create_directories(Root / "remaster");
    testing_support::WriteStandInScript(Root / "remaster/PoseidonGame");
    const auto set = Run({"play", "--program", Root / "remaster/PoseidonGame", "--program-arguments",
                          "--window \"--name=Big Bob\"", "--mods", "@ECP", "--dry-run"});
    EXPECT_EQ(set.Status, 0) << set.Err;
    EXPECT_EQ(set.Out, "Program: " + Root / "remaster/PoseidonGame\n"
                           + "Argument: --window\n"
                             "Argument: --name=Big Bob\n"
                             "Argument: --mod=@ECP\n"
                             "Working folder: " + Root / "remaster/\n");
    // Kept for the next start, as the window's setting is.
    const auto kept = Run({"play", "--dry-run"});
    EXPECT_EQ(kept.Out.rfind("Program: " + Root / "remaster/PoseidonGame\n", 0), 0u) << kept.Out;
    const auto givenUp = Run({"play", "--program", "", "--program-arguments", "", "--dry-run"});
    EXPECT_EQ(givenUp.Out.rfind("Program: " + Root / "bin/wine\n", 0), 0u) << givenUp.Out;
}

TEST_F(PlayCommand, ANamedModSetGivesItsMods)
{
    platform::Registry registry;
    ASSERT_TRUE(settings::SaveModSet(registry, {"Coop", "@My Mod;@ECP"}));
    const auto run = Run({"play", "--modset", "coop", "--dry-run"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("Argument: -mod=@My Mod;@ECP\n"), std::string::npos) << run.Out;
    const auto unknown = Run({"play", "--modset", "WW2"});
    EXPECT_EQ(unknown.Status, 1);
    EXPECT_EQ(unknown.Err, "No mod set is named \"WW2\".\n");
    EXPECT_EQ(Run({"play", "--modset", "Coop", "--mods", "@ECP"}).Status, 2);
}

TEST_F(PlayCommand, WhatTheGameWouldMissIsToldAndUnhiddenOnlyWhenAskedTo)
{
    const std::string addons = "prefix/drive_c/Games/Cold War/AddOns/";
    std::filesystem::create_directories(Root / "prefix/drive_c/Games/Cold War/bin");
    Root.Write("prefix/drive_c/Games/Cold War/bin/config.cpp", "class CfgPatches { class BIS_Resistance {}; };");
    const auto archive = [](const std::string& patchClass, const std::string& required) {
        return archive_testing::PboWriter()
            .Member("config.cpp", "class CfgPatches { class " + patchClass + " { requiredAddons[] = {" + required + "}; }; };")
            .Bytes();
    };
    Root.Write(addons + "a.pbo", archive("A", "\"B\""));
    Root.Write(addons + "b.pbx", archive("B", ""));

    const auto told = Run({"play", "--dry-run", "--unhide"});
    EXPECT_EQ(told.Status, 0) << told.Err;
    EXPECT_EQ(told.Err, "The game would miss 1 addon:\nB\nWith --unhide, Brimvale first unhides what it can provide: "
                        "1 archive.\n");
    EXPECT_TRUE(Root.Exists(addons + "b.pbx"));

    const auto unhidden = Run({"play", "--unhide"});
    EXPECT_EQ(unhidden.Status, 0) << unhidden.Err;
    EXPECT_TRUE(Root.Exists(addons + "b.pbo"));
    EXPECT_EQ(AwaitStandInRecord(Root / "record").Arguments, Arguments{GameFolder() + "ColdWarAssault.exe"});
    const auto nothingMissing = Run({"play", "--dry-run"});
    EXPECT_EQ(nothingMissing.Err, "");
}

// On a terminal the password is asked for and not shown as it is typed.
TEST_F(PlayCommand, OnATerminalThePasswordIsAskedForWithoutEcho)
{
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    const std::string side = ::ptsname(terminal);
    int out[2];
    ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 0, side.c_str(), O_RDWR, 0);
    ::posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    ::posix_spawn_file_actions_adddup2(&actions, 0, 2);
    const std::string program = testing_support::ProgramBeside("brimvale-cli");
    std::vector<std::string> arguments{program, "play", "--connect", "h", "--dry-run"};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);

    // What the terminal shows, until the question has been asked.
    std::string shown;
    char buffer[256];
    while (shown.find(": ") == std::string::npos) {
        pollfd ready{terminal, POLLIN, 0};
        ASSERT_EQ(::poll(&ready, 1, 10000), 1) << shown;
        const ssize_t got = ::read(terminal, buffer, sizeof buffer);
        ASSERT_GT(got, 0);
        shown.append(buffer, static_cast<std::size_t>(got));
    }
    EXPECT_EQ(shown, "Password for h (Enter for none): ");
    ASSERT_EQ(::write(terminal, "hunter2\n", 8), 8);

    std::string printed;
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<std::size_t>(got));
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(printed.find("Argument: -password=********\n"), std::string::npos) << printed;
    pollfd more{terminal, POLLIN, 0};
    if (::poll(&more, 1, 0) == 1) {
        const ssize_t got = ::read(terminal, buffer, sizeof buffer);
        shown.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    }
    EXPECT_EQ(shown.find("hunter2"), std::string::npos) << shown;
    ::close(out[0]);
    ::close(terminal);
}

} // namespace
