/*
 * Runs the built programs as separate processes and compares exit status, standard output,
 * standard error and the files left behind with what a user should get. Status 0 means done, 1
 * that something failed or is missing, and 2 that the command line was wrong. The base fixture
 * gives each test its own addon folder and, outside Windows, its own environment; the derived ones
 * add a game installed in a Wine prefix or a game with three mods. Many tests are tables of cases
 * run in a loop, and where cases change files, the loop resets them first or the rows build on one
 * another.
 */
#include "archive/binarized_config_writer.h"
#include "archive/pbo_writer.h"
#include "check/addon_index.h"
#include "cli/program_run.h"
#include "comments/comment_files.h"
#include "config/configuration_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include "platform/scoped_environment.h"

#include <sys/stat.h>

#include <csignal>
#include <unistd.h>
#endif

namespace {

using namespace std::string_literals;
using testing_support::ProgramRun;
using Files = std::set<std::string>;
using Arguments = std::vector<std::string>;

// Every run gets a made-up addon folder; on Linux also a Wine prefix, settings and a home of its
// own, so that nothing reaches the user's game or settings.
class CommandLine : public testing::Test {
protected:
    CommandLine()
    {
        // This folder lies directly below Root, so Root plays the part of the game folder: tests
        // put bin, dta or MPMissions beside addons to make them part of the game.
        std::filesystem::create_directory(Root / "addons");
#ifndef _WIN32
        // The layout of a Wine prefix: dosdevices holds a link for each drive. The target is
        // relative to the link's own folder, so "c:" leads to prefix/drive_c, and a path such as
        // C:\Games ends up there.
        std::filesystem::create_directories(Root / "prefix/dosdevices");
        std::filesystem::create_directories(Root / "prefix/drive_c");
        std::filesystem::create_directory_symlink("../drive_c", Root / "prefix/dosdevices/c:");
        std::filesystem::create_directories(Root / "home");
        // The western code page, whatever the machine's locale.
        WriteMachineRegistry("[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\CodePage] 1600000000\n"
                             "\"ACP\"=\"1252\"\n");
        // The XDG variables are set beside HOME because they win over the folders below HOME. A
        // value inherited from the machine would otherwise lead the program to real settings,
        // caches or state.
        Environment.Set("WINEPREFIX", Root / "prefix");
        Environment.Set("XDG_CONFIG_HOME", Root / "config");
        Environment.Set("HOME", Root / "home");
        Environment.Set("XDG_DATA_HOME", Root / "home/.local/share");
        Environment.Set("XDG_CACHE_HOME", Root / "home/.cache");
        Environment.Set("XDG_STATE_HOME", Root / "home/.local/state");
#endif
    }

#ifndef _WIN32
    // Writes the whole registry file anew. A caller that needs several sections must pass them
    // together, or the code page set by the constructor is lost.
    void WriteMachineRegistry(const std::string& lines) const
    {
        Root.Write("prefix/system.reg", "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n" + lines);
    }
#endif

    std::string Folder() const { return Root / "addons"; }

    // Without bytes the file is empty, which is enough for commands that go by name and size;
    // tests that read configs pass an archive.
    void Write(const std::string& name, const std::string& bytes = {}) const { Root.Write("addons/" + name, bytes); }
    void WriteAll(const Files& names) const
    {
        for (const auto& name : names)
            Write(name);
    }

    // Returns the name of whatever lies in the folder, not just addons. Comment files, locks and
    // odd entries show up too, so a comparison with an exact set also notices stray files.
    Files Addons() const
    {
        Files names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder()))
            names.insert(entry.path().filename().string());
        return names;
    }

    // brimvale-cli with the arguments, then "--folder" and the test's folder.
    ProgramRun Cli(Arguments arguments) const
    {
        // The folder goes last and is added to whatever the case gives. Tests that need another
        // folder, or none, call Run directly.
        arguments.insert(arguments.end(), {"--folder", Folder()});
        return Run(std::move(arguments));
    }

    static ProgramRun Run(const Arguments& arguments)
    {
        return testing_support::RunProgram(testing_support::ProgramBeside("brimvale-cli"), arguments);
    }

    // Destroyed after Environment, which is declared below it and holds paths into this folder.
    testing_support::TempFolder Root;
#ifndef _WIN32
    testing_support::ScopedEnvironment Environment;
#endif
};

std::string BrimvaleComments(const comments::CommentList& entries)
{
    return comments::FormatComments(entries, comments::CommentStyle::Brimvale);
}

TEST_F(CommandLine, ListsTheAddonsInCaptionOrderWithSizesAndTheFirstLineOfEachComment)
{
    // Sizes and names are chosen for the listing: 2048 bytes show as 2KB and 10 bytes as 10B, and
    // a.pbx comes before B.pbo because the order ignores letter case.
    Write("B.pbo", std::string(2048, 'x'));
    Write("a.pbx", std::string(10, 'x'));
    Write("c.pbo");
    // An entry is the name, a NUL and the text. The s suffix is needed: a plain literal would end
    // at the NUL when made into a string. The bytes are in code page 1252 and come out as UTF-8.
    Write("comments.dat", BrimvaleComments({"B\0first\r\nsecond"s, "c\0\xE9t\xE9"s}));
    struct Case {
        Arguments Line;
        std::string Out;
        std::string Err;
    };
    // Rows go to standard output and the counts to standard error, so a script can read the rows
    // alone. An addon without a comment still gets its last tab, which keeps the number of columns
    // the same.
    const std::vector<Case> cases = {
        {{"list", "--style", "brimvale"},
         "hidden\t10B\ta.pbx\t\nactive\t2KB\tB.pbo\tfirst\nactive\t0B\tc.pbo\t\u00E9t\u00E9\n",
         "Active: 2 files\nHidden: 1 file\n"},
        {{"list", "--style", "brimvale", "--active"}, "active\t2KB\tB.pbo\tfirst\nactive\t0B\tc.pbo\t\u00E9t\u00E9\n",
         "Active: 2 files\n"},
        {{"list", "--style", "brimvale", "--hidden"}, "hidden\t10B\ta.pbx\t\n", "Hidden: 1 file\n"},
        // Each style keeps its own file, and a folder without a DKM-Mod file has no comments yet.
        {{"list", "--style", "dkm"}, "hidden\t10B\ta.pbx\t\nactive\t2KB\tB.pbo\t\nactive\t0B\tc.pbo\t\n",
         "Active: 2 files\nHidden: 1 file\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line.back());
        const auto run = Cli(c.Line);
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Out, c.Out);
        EXPECT_EQ(run.Err, c.Err);
    }
}

// The window's find, on the command line: a name or a comment that holds the text, in any case.
TEST_F(CommandLine, ListsWithAFindOnlyTheAddonsWhoseNameOrCommentHoldsTheText)
{
    Write("Tanks.pbo");
    Write("Jeeps.pbo");
    Write("Boats.pbx");
    // The comment has a capital letter with an umlaut where the search text has the small one, so
    // the match must fold letters beyond ASCII too.
    Write("comments.dat", BrimvaleComments({"Jeeps\0f\xFCr die W\xDCste"s, "Boats\0naval"s}));
    struct Case {
        Arguments Line;
        std::string Out;
        std::string Err;
    };
#ifdef _WIN32
    // A command line on Windows is in the system's code page, as file names are.
    const std::string typed = "w\xFCste";
#else
    const std::string typed = "w\u00FCste";
#endif
    // With a search the counts read "1 of 2", the matches out of those in that state. The search
    // for "s" would match all three names, but --hidden leaves Boats.pbx alone.
    const std::vector<Case> cases = {
        {{"list", "--find", "TANK"}, "active\t0B\tTanks.pbo\t\n", "Active: 1 of 2 files\nHidden: 0 of 1 file\n"},
        {{"list", "--find", typed}, "active\t0B\tJeeps.pbo\tf\u00FCr die W\u00DCste\n",
         "Active: 1 of 2 files\nHidden: 0 of 1 file\n"},
        {{"list", "--find", "s", "--hidden"}, "hidden\t0B\tBoats.pbx\tnaval\n", "Hidden: 1 of 1 file\n"},
        {{"list", "--find", "nothing"}, "", "Active: 0 of 2 files\nHidden: 0 of 1 file\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line[2]);
        const auto run = Cli(c.Line);
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Out, c.Out);
        EXPECT_EQ(run.Err, c.Err);
    }
    // The search filters the JSON in the same way, here by comment: "naval" is in no name.
    const auto json = nlohmann::json::parse(Cli({"list", "--find", "naval", "--json"}).Out);
    ASSERT_EQ(json.size(), 1u);
    EXPECT_EQ(json[0]["name"], "Boats.pbx");
}

TEST_F(CommandLine, ListsAsJsonWithTheWholeCommentInUtf8)
{
    Write("B.pbo", std::string(2048, 'x'));
    Write("a.pbx");
    Write("comments.dat", BrimvaleComments({"B\0first\r\n\xE9t\xE9 \"quoted\""s}));
    const auto run = Cli({"list", "--json", "--style", "brimvale"});
    EXPECT_EQ(run.Status, 0);
    // Comparing parsed values leaves spacing and the order of keys free. The CR LF of the stored
    // comment is a single line feed in the JSON.
    const auto expected = nlohmann::json::parse(R"([
        {"name": "a.pbx", "state": "hidden", "size_bytes": 0, "comment": ""},
        {"name": "B.pbo", "state": "active", "size_bytes": 2048, "comment": "first\n\u00e9t\u00e9 \"quoted\""}])");
    EXPECT_EQ(nlohmann::json::parse(run.Out), expected);
}

#ifndef _WIN32
// A Linux file name need not be UTF-8; the JSON stays valid and shows what it cannot name.
TEST_F(CommandLine, ListsAsValidJsonAFileNameThatIsNotUtf8)
{
    // The literal is split because a hex escape takes in every hex digit that follows: the letters
    // b, a and d would become part of the number.
    Write("\xFF" "bad.pbo");
    const auto run = Cli({"list", "--json", "--style", "brimvale"});
    EXPECT_EQ(run.Status, 0);
    // The byte that is not UTF-8 is shown as U+FFFD, the replacement character.
    EXPECT_EQ(nlohmann::json::parse(run.Out)[0]["name"], "\uFFFD" "bad.pbo");
}
#endif

TEST_F(CommandLine, HidesAndUnhidesAsTheWindowDoes)
{
    // After is compared with the full content of the folder, so a row also proves that the addons
    // it does not name stayed as they were.
    struct Case {
        const char* Name;
        Files Before;
        Arguments Line;
        Files After;
        int Status;
        std::string Out;
        std::string Err; // the start of standard error
    };
    // A failure for one name does not stop the others: with "Jeep", "Gone" and "Tanks" both
    // existing addons are hidden, and the status of 1 reports the unknown one. Asking for the
    // state an addon already has is a success, and so is naming the same addon twice.
    std::vector<Case> cases = {
        {"a name without extension, in another case", {"Tanks.pbo", "Jeep.pbo"}, {"hide", "tanks"},
         {"Tanks.pbx", "Jeep.pbo"}, 0, "", ""},
        {"a name with its extension", {"Tanks.pbo", "Jeep.pbo"}, {"hide", "TANKS.PBO"}, {"Tanks.pbx", "Jeep.pbo"}, 0, "", ""},
        {"an unknown name fails and the rest is done", {"Tanks.pbo", "Jeep.pbo"}, {"hide", "Jeep", "Gone", "Tanks"},
         {"Tanks.pbx", "Jeep.pbx"}, 1, "", "These files were not renamed:\nGone: no addon of that name\n"},
        {"a file of the new name is never replaced", {"Tanks.pbo", "Tanks.pbx"}, {"hide", "Tanks"},
         {"Tanks.pbo", "Tanks.pbx"}, 1, "", "These files were not renamed:\nTanks.pbo: "},
        {"a hidden addon is already as asked", {"Tanks.pbx"}, {"hide", "Tanks"}, {"Tanks.pbx"}, 0, "", ""},
        {"a name given twice is hidden once", {"Tanks.pbo"}, {"hide", "Tanks", "tanks.pbo"}, {"Tanks.pbx"}, 0, "", ""},
        {"verbose names each file", {"Tanks.pbo", "Jeep.pbo"}, {"hide", "--verbose", "Tanks", "Jeep"},
         {"Tanks.pbx", "Jeep.pbx"}, 0, "Tanks.pbo -> Tanks.pbx\nJeep.pbo -> Jeep.pbx\n", ""},
        {"hide all", {"a.pbo", "b.pbx", "c.pbo"}, {"hide", "--all"}, {"a.pbx", "b.pbx", "c.pbx"}, 0, "", ""},
        {"unhide all", {"a.pbx", "b.pbx", "c.pbo"}, {"unhide", "--all"}, {"a.pbo", "b.pbo", "c.pbo"}, 0, "", ""},
        {"unhide one", {"a.pbx", "b.pbx"}, {"unhide", "B"}, {"a.pbx", "b.pbo"}, 0, "", ""},
    };
#ifndef _WIN32
    // Only a file system that tells letter case apart holds names that differ in it alone.
    cases.insert(cases.end(), {
        {"the name typed exactly wins", {"tanks.pbo", "Tanks.pbo"}, {"hide", "Tanks"}, {"tanks.pbo", "Tanks.pbx"}, 0, "", ""},
        {"names that differ only in case are not guessed", {"tanks.pbo", "Tanks.pbo"}, {"hide", "TANKS"},
         {"tanks.pbo", "Tanks.pbo"}, 1, "", "These files were not renamed:\nTANKS: several addons"},
    });
#endif
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Addons() returns a copy of the names, so files can be removed while the loop runs over
        // them.
        for (const auto& name : Addons())
            std::filesystem::remove(Root / ("addons/" + name));
        WriteAll(c.Before);
        const auto run = Cli(c.Line);
        EXPECT_EQ(Addons(), c.After);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_EQ(run.Out, c.Out);
        EXPECT_EQ(run.Err.substr(0, c.Err.size()), c.Err) << run.Err;
        // The comparison above looks at the start of standard error and would accept any text for
        // a row that expects none. This one closes that gap by asking that both be empty or
        // neither.
        EXPECT_EQ(c.Err.empty(), run.Err.empty()) << run.Err;
    }
}

TEST_F(CommandLine, RefusesAWrongCommandLineWithOneLineAndChangesNothing)
{
    WriteAll({"Tanks.pbo", "Jeep.pbx"});
    // A file outside the addon folder that a name as a path would reach.
    Root.Write("Outside.pbo", "");
    // Names that hold a path are refused even where the path would lead back to a real addon, as
    // "../addons/Tanks" does. Both kinds of slash, the lone ".." and a drive letter count as
    // paths. The other rows are unknown commands and values, missing arguments and options that
    // exclude one another.
    const std::vector<Arguments> cases = {
        {},
        {"bogus"},
        {"hide"},
        {"hide", "--all", "Tanks"},
        {"hide", "../Outside"},
        {"hide", "../addons/Tanks"},
        {"hide", "sub/Tanks"},
        {"hide", "sub\\Tanks"},
        {"hide", ".."},
        {"hide", "C:Tanks"},
        {"comment", "../Outside", "--set", "x"},
        {"info", "../Outside"},
        {"list", "--active", "--hidden"},
        {"list", "--style", "other"},
        {"list", "--game", "other"},
        {"list", "--game", "res", "--folder", "x"},
        {"comment", "Tanks", "--set", "x", "--clear"},
        {"apply"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        // The empty line must be run as it is: Cli would add --folder, and the program would then
        // get arguments after all.
        const auto run = arguments.empty() ? Run({}) : Cli(arguments);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Out, "");
        // One line feed means that the error is one line and that no help text follows it.
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
        EXPECT_TRUE(run.Err.ends_with(" (see brimvale-cli --help)\n")) << run.Err;
        EXPECT_EQ(Addons(), (Files{"Tanks.pbo", "Jeep.pbx"}));
        EXPECT_TRUE(Root.Exists("Outside.pbo"));
    }
    // The word that was not understood is quoted back to the user.
    EXPECT_EQ(Cli({"bogus"}).Err, "brimvale-cli: no command named \"bogus\" (see brimvale-cli --help)\n");
}

TEST_F(CommandLine, FailsOnAFolderThatIsNotThere)
{
    // Reading, renaming and saving are tried, since each would go wrong in its own way: an empty
    // list, a silent success, or a configuration without addons written to x.fac.
    for (const Arguments& line : {Arguments{"list"}, Arguments{"hide", "--all"}, Arguments{"save", Root / "x.fac"}}) {
        SCOPED_TRACE(line.front());
        Arguments arguments = line;
        arguments.insert(arguments.end(), {"--folder", Root / "missing"});
        const auto run = Run(arguments);
        EXPECT_EQ(run.Status, 1);
        // The slash binds tighter than the plus, so the path is put together first and then joined
        // to the text.
        EXPECT_EQ(run.Err, "Not a folder: " + Root / "missing" + ".\n");
        EXPECT_FALSE(Root.Exists("x.fac"));
    }
}

#ifdef BRIMVALE_READDIR_FAULT
// A listing that fails half-way leaves a folder that looks smaller than it is; nothing may be
// done or written from it, and no report may pass it for the whole folder.
TEST_F(CommandLine, RefusesEveryCommandOnAFolderWhoseListingFailsHalfWay)
{
    // Active and hidden addons are mixed so that a partial listing could lose some of either kind.
    WriteAll({"a.pbo", "b.pbo", "c.pbo", "d.pbx", "e.pbx"});
    // The good configuration is what the save command would overwrite. The one in other.fac asks
    // for d to be shown and a to be hidden, so applying it would change names if the program went
    // ahead.
    const std::string goodConfiguration = config::FormatConfiguration({"a.pbo", "b.pbo", "c.pbo"}, {"d.pbx", "e.pbx"});
    Root.Write("coop.fac", goodConfiguration);
    Root.Write("other.fac", config::FormatConfiguration({"d.pbo"}, {"a.pbx"}));
    Environment.Set("LD_PRELOAD", BRIMVALE_READDIR_FAULT);
    // AddressSanitizer normally insists on being the first library loaded; with another one
    // preloaded, a program built with it would stop at its start unless this check is turned off.
    Environment.Set("ASAN_OPTIONS", "verify_asan_link_order=0");
    const std::vector<Arguments> lines = {
        {"list"},           {"list", "--json"},     {"hide", "--all"},         {"unhide", "d"},
        {"save", Root / "coop.fac"}, {"apply", Root / "other.fac"}, {"check"}, {"info", "a"},
        {"comment", "a", "--set", "x", "--style", "brimvale"},
    };
    // Failing at a name in the middle and at every name reaches both a partial and an empty listing.
    for (const char* failAt : {"c.pbo", "a.pbo", "e.pbx"}) {
        // The preloaded library reads the name from this variable, which the program started by
        // Cli inherits. Changing it between runs moves the point of failure without touching the
        // folder.
        Environment.Set("BRIMVALE_TEST_READDIR_FAIL_AT", failAt);
        for (const auto& line : lines) {
            SCOPED_TRACE(std::string(failAt) + " " + line.front());
            const auto run = Cli(line);
            EXPECT_EQ(run.Status, 1);
            EXPECT_EQ(run.Out, "");
            EXPECT_TRUE(run.Err.starts_with("Cannot read folder " + Folder())) << run.Err;
            // The message must carry the system's own reason, the text for EIO, and not just that
            // the folder could not be read.
            EXPECT_NE(run.Err.find(std::strerror(EIO)), std::string::npos) << run.Err;
            EXPECT_EQ(Addons(), (Files{"a.pbo", "b.pbo", "c.pbo", "d.pbx", "e.pbx"}));
            EXPECT_EQ(Root.Read("coop.fac"), goodConfiguration);
        }
    }
    // No entry has this name, so the listing reaches its end with the library still loaded. That
    // the save works now shows that the refusals above came from the failed listing and not from
    // the preloading.
    Environment.Set("BRIMVALE_TEST_READDIR_FAIL_AT", "no such name");
    EXPECT_EQ(Cli({"save", Root / "coop.fac"}).Status, 0);
    EXPECT_EQ(Root.Read("coop.fac"), goodConfiguration);
}

// Without a folder of the game's config, its classes would be reported as found nowhere.
TEST_F(CommandLine, TheCheckSaysWhichFolderOfTheGamesConfigCouldNotBeListed)
{
    WriteAll({"a.pbo"});
    // The folder dta lies beside addons, where the game keeps its own data, so the listing that
    // fails is this one and not that of the addons.
    std::filesystem::create_directory(Root / "dta");
    Root.Write("dta/fail.pbo", "");
    Environment.Set("LD_PRELOAD", BRIMVALE_READDIR_FAULT);
    Environment.Set("ASAN_OPTIONS", "verify_asan_link_order=0");
    Environment.Set("BRIMVALE_TEST_READDIR_FAIL_AT", "fail.pbo");
    const auto run = Cli({"check"});
    // The failure is told in the report itself, on standard output, with the folder and the
    // reason.
    EXPECT_NE(run.Out.find("could not be read (" + Root / "dta/: " + std::strerror(EIO) + ")"), std::string::npos)
        << run.Out;
}
#endif

#ifndef _WIN32
// Opening a pipe waits for a writer; one taken for an addon hung the check.
TEST_F(CommandLine, TakesOnlyRegularFilesForAddons)
{
    WriteAll({"a.pbo", "b.pbx"});
    // With nobody writing to the pipe, a program that opened it for reading would block and the
    // test would not end.
    ASSERT_EQ(::mkfifo((Folder() + "/pipe.pbo").c_str(), 0600), 0);
    // Folders that carry the extensions of addons are tried in both states, so that hiding and
    // unhiding could each take one up by mistake.
    std::filesystem::create_directory(Folder() + "/folder.pbo");
    std::filesystem::create_directory(Folder() + "/folder.pbx");
    const Files others = {"pipe.pbo", "folder.pbo", "folder.pbx"};

    const auto listed = Cli({"list"});
    EXPECT_EQ(listed.Status, 0);
    EXPECT_EQ(listed.Out, "active\t0B\ta.pbo\t\nhidden\t0B\tb.pbx\t\n");
    const auto checked = Cli({"check"});
    EXPECT_EQ(checked.Out.find("pipe.pbo"), std::string::npos) << checked.Out;
    // Leaving out the last letter covers folder.pbo and folder.pbx with one search.
    EXPECT_EQ(checked.Out.find("folder.pb"), std::string::npos) << checked.Out;
    EXPECT_EQ(Cli({"hide", "--all"}).Status, 0);
    EXPECT_EQ(Cli({"unhide", "--all"}).Status, 0);
    // Hiding all and then unhiding all leaves both addons active, so b, which began hidden, ends
    // as b.pbo. The pipe and the folders keep their names through both renames.
    Files expected = {"a.pbo", "b.pbo"};
    expected.insert(others.begin(), others.end());
    EXPECT_EQ(Addons(), expected);
    for (const char* name : {"pipe", "folder"}) {
        SCOPED_TRACE(name);
        const auto hidden = Cli({"hide", name});
        EXPECT_EQ(hidden.Status, 1);
        EXPECT_NE(hidden.Err.find("no addon of that name"), std::string::npos) << hidden.Err;
    }
    EXPECT_EQ(Addons(), expected);
}

// Names that are not UTF-8 are printed with a stand-in character, which no command could take back.
TEST_F(CommandLine, GivesTheBytesOfANameThatIsNotUtf8AndTakesThemBack)
{
    // Neither of the first two bytes can stand in UTF-8 in this place, so the name cannot be shown
    // as it is, while the extension still marks the file as an addon.
    const std::string odd = "\xFF\xED.pbo";
    WriteAll({odd, "plain.pbo"});
    const auto listed = Cli({"list", "--json"});
    ASSERT_EQ(listed.Status, 0);
    const auto json = nlohmann::json::parse(listed.Out);
    ASSERT_EQ(json.size(), 2U);
    std::string bytesOfOdd;
    for (const auto& row : json) {
        // The extra key appears just for names that UTF-8 cannot hold; a plain name needs no
        // second form.
        if (row["name"] == "plain.pbo") {
            EXPECT_FALSE(row.contains("name_bytes"));
            continue;
        }
        bytesOfOdd = row.at("name_bytes");
    }
    // The base64 form of the six bytes of odd, extension included: six bytes make eight characters
    // with no padding.
    EXPECT_EQ(bytesOfOdd, "/+0ucGJv");

    // The encoded form is decoded to the exact name, so the rename keeps the odd bytes and changes
    // the extension alone.
    EXPECT_EQ(Cli({"hide", "base64:" + bytesOfOdd}).Status, 0);
    EXPECT_EQ(Addons(), (Files{"\xFF\xED.pbx", "plain.pbo"}));
    // Without its extension, as other names may be typed.
    EXPECT_EQ(Cli({"comment", "base64:/+0=", "--set", "odd one", "--style", "brimvale"}).Status, 0);
    // The addon is now hidden, so the full name given here ends in .pbx. The comment set under the
    // bare name is found all the same, because comments belong to the name without its extension.
    EXPECT_EQ(Cli({"comment", "base64:/+0ucGJ4", "--style", "brimvale"}).Out, "odd one\n");
    EXPECT_EQ(Cli({"unhide", "base64:/+0ucGJ4"}).Status, 0);
    // The comment command leaves its file and the lock beside it in the addon folder, so both
    // belong to the expected names.
    EXPECT_EQ(Addons(), (Files{odd, "plain.pbo", "comments.dat", "comments.dat.lock"}));

    // Text that is not proper base64, or does not give a usable addon name, is a wrong command
    // line with status 2, and not an unknown addon with status 1.
    for (const char* wrong : {"base64:/+0", "base64:*+0=", "base64:/=0=", "base64:", "base64:Li4="}) {
        SCOPED_TRACE(wrong);
        const auto run = Cli({"hide", wrong});
        EXPECT_EQ(run.Status, 2) << run.Err;
    }
}

// Windows keeps whole paths within 260 characters, which such a name under a temporary folder passes.
TEST_F(CommandLine, SavesAConfigurationWhoseNameReachesTheSystemsLimit)
{
    WriteAll({"a.pbo", "b.pbx"});
    // The length counts the four characters of ".fac". Where names end at 255 bytes, the longer
    // one leaves no room for another name made by adding to it, so saving must work without one.
    for (const std::size_t length : {249u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'c') + ".fac";
        const auto run = Cli({"save", Root / name});
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(Root.Read(name), config::FormatConfiguration({"a.pbo"}, {"b.pbx"}));
    }
}
#endif

TEST_F(CommandLine, ExplainsItselfAndItsCommands)
{
    struct Case {
        Arguments Line;
        std::vector<std::string> Shown;
    };
    // Help and version are asked for without a folder, through Run, since they must work where no
    // game is found.
    const std::vector<Case> cases = {
        {{"--help"}, {"list", "hide", "unhide", "save", "apply", "info", "comment", "check", "check-mission", "folders"}},
        {{"hide", "--help"}, {"--all", "--verbose", "--folder", "--game"}},
        {{"apply", "--help"}, {"--dry-run"}},
        {{"--version"}, {"brimvale-cli 0.1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line.front());
        const auto run = Run(c.Line);
        EXPECT_EQ(run.Status, 0);
        for (const auto& text : c.Shown)
            EXPECT_NE(run.Out.find(text), std::string::npos) << text;
    }
}

TEST_F(CommandLine, AppliesWhatSaveKeptAndShowsItFirstOnADryRun)
{
    // The capital C comes after a in the saved list, which shows that the order ignores letter
    // case, as in the listing.
    WriteAll({"C.pbo", "a.pbo", "b.pbx"});
    ASSERT_EQ(Cli({"save", Root / "state.txt"}).Status, 0);
    // The window's lists, in caption order, under the name with its extension made ".fac".
    EXPECT_EQ(Root.Read("state.fac"), config::FormatConfiguration({"a.pbo", "C.pbo"}, {"b.pbx"}));
    ASSERT_EQ(Cli({"hide", "--all"}).Status, 0);

    // The dry run prints the renames that would be done and leaves out b, which is hidden already,
    // as the configuration asks.
    const auto dryRun = Cli({"apply", Root / "state.fac", "--dry-run"});
    EXPECT_EQ(dryRun.Status, 0);
    EXPECT_EQ(dryRun.Out, "a.pbx -> a.pbo\nC.pbx -> C.pbo\n");
    EXPECT_EQ(Addons(), (Files{"a.pbx", "b.pbx", "C.pbx"}));

    const auto applied = Cli({"apply", Root / "state.fac"});
    EXPECT_EQ(applied.Status, 0);
    // Without --verbose a successful apply prints nothing on either stream.
    EXPECT_EQ(applied.Out + applied.Err, "");
    EXPECT_EQ(Addons(), (Files{"a.pbo", "b.pbx", "C.pbo"}));
}

TEST_F(CommandLine, AppliesWhatItCanAndReportsTheRest)
{
    // Each row starts from a.pbx and b.pbo. Where the configuration can be read, a is made active
    // in spite of the missing names, and b, which is in neither list, stays as it is. Where it
    // cannot be read, nothing is renamed.
    struct Case {
        const char* Name;
        std::string File; // bytes of the configuration file; none for a file that is not there
        Files After;
        std::string Err;
    };
    const std::vector<Case> cases = {
        {"a missing addon", config::FormatConfiguration({"Gone.pbo", "a.pbo"}, {}), {"a.pbo", "b.pbo"},
         "File Gone.pbo not found in this folder!\n"},
        {"several missing addons", config::FormatConfiguration({"a.pbo"}, {"X.pbx", "Y.pbx"}), {"a.pbo", "b.pbo"},
         "These files were not found in this folder:\nX.pbx\nY.pbx\n"},
        {"not a configuration", "not one", {"a.pbx", "b.pbo"}, "Error:invalid file format"},
        {"no file", "", {"a.pbx", "b.pbo"}, "Cannot read file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const auto& name : Addons())
            std::filesystem::remove(Root / ("addons/" + name));
        WriteAll({"a.pbx", "b.pbo"});
        // The file of the row before would otherwise still be there for the row that wants none.
        std::filesystem::remove(Root / "c.fac");
        if (!c.File.empty())
            Root.Write("c.fac", c.File);
        const auto run = Cli({"apply", Root / "c.fac"});
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err.substr(0, c.Err.size()), c.Err) << run.Err;
        EXPECT_EQ(Addons(), c.After);
    }
}

TEST_F(CommandLine, ShowsWhatAnAddonIsAndItsConfig)
{
    // The version comes from the archive's header and the author from the config inside, so the
    // output shows that both sources are joined. The author's name is stored in code page 1252 and
    // printed as UTF-8.
    Write("Tanks.pbx", archive_testing::PboWriter()
                           .ProductHeader({"version", "2.1"})
                           .Member("config.cpp", "class CfgPatches\r\n{\r\n\tclass Tanks_T72\r\n\t{\r\n"
                                                 "\t\tauthor = \"J\xFCrgen\";\r\n\t\trequiredVersion = 1.85;\r\n\t};\r\n};")
                           .Bytes());
    // The config cannot be read, but the header can, so the author is still shown beside the
    // error.
    Write("Locked.pbo", archive_testing::PboWriter()
                            .ProductHeader({"author", "Crew"})
                            .Member("config.cpp", "class CfgPatches {};", archive_testing::EncryptedMethod)
                            .Bytes());
    Write("Empty.pbo");
    const std::string jeep =
        archive_testing::PboWriter().Member("Config.cpp", "class CfgPatches { class Jeep { requiredVersion = 1.96; }; };").Bytes();
    // Takes the last five bytes off a good archive, so that the table of members can still be read
    // while the data it promises are not all there.
    Write("Cut.pbo", jeep.substr(0, jeep.size() - 5));
    struct Case {
        Arguments Line;
        int Status;
        std::string Out;
        std::string Err;
    };
    // A name with its extension must match the state too: Tanks.pbo is unknown while the file is
    // Tanks.pbx. With --config the CR LF ends become plain line feeds and the last line gets one.
    // Where the config cannot be had, --config prints nothing on standard output, while plain info
    // still prints its fields.
    const std::vector<Case> cases = {
        {{"info", "tanks"}, 0,
         "File: Tanks.pbx\nName: Tanks_T72\nAuthor: J\u00FCrgen\nVersion: 2.1\nRequired version: 1.85\n", ""},
        {{"info", "Tanks.pbx", "--config"}, 0,
         "class CfgPatches\n{\n\tclass Tanks_T72\n\t{\n\t\tauthor = \"J\u00FCrgen\";\n\t\trequiredVersion = 1.85;\n\t};\n};\n",
         ""},
        {{"info", "Tanks.pbo"}, 1, "", "Tanks.pbo: no addon of that name\n"},
        // What can be read is shown, and why the rest cannot.
        {{"info", "locked"}, 1, "File: Locked.pbo\nName: \nAuthor: Crew\nVersion: \nRequired version: \n",
         "Locked.pbo: config.cpp is encrypted and cannot be shown\n"},
        {{"info", "locked", "--config"}, 1, "", "Locked.pbo: config.cpp is encrypted and cannot be shown\n"},
        {{"info", "empty", "--config"}, 1, "",
         "Empty.pbo: the archive cannot be read: it is not a PBO archive, or its table of members is cut short\n"},
        {{"info", "cut"}, 1, "File: Cut.pbo\nName: \nAuthor: \nVersion: \nRequired version: \n",
         "Cut.pbo: the archive is cut short: its members' data run past the end of the file\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Line));
        const auto run = Cli(c.Line);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_EQ(run.Out, c.Out);
        EXPECT_EQ(run.Err, c.Err);
    }
}

TEST_F(CommandLine, ChangesACommentThroughTheSameSave)
{
    // One addon is active and one hidden, and both can have their comments read and changed.
    WriteAll({"Tanks.pbo", "Jeep.pbx"});
    Write("comments.dat", BrimvaleComments({"Jeep\0fast"s}));
#ifdef _WIN32
    // A command line on Windows is in the system's code page, as file names are.
    const std::string typed = "green\n\xE9t\xE9";
#else
    const std::string typed = "green\n\u00E9t\u00E9";
#endif
    const auto set = Cli({"comment", "tanks", "--set", typed, "--style", "brimvale"});
    EXPECT_EQ(set.Status, 0) << set.Err;
    // The line feed typed by the user is stored as CR LF and the accented letters as code page
    // 1252. The new entry goes after the one that was there.
    EXPECT_EQ(Root.Read("addons/comments.dat"), BrimvaleComments({"Jeep\0fast"s, "Tanks\0green\r\n\xE9t\xE9"s}));
    // Reading turns both back, so what was typed comes out again with a line feed at its end.
    EXPECT_EQ(Cli({"comment", "Tanks", "--style", "brimvale"}).Out, "green\n\u00E9t\u00E9\n");
    EXPECT_EQ(Cli({"comment", "Jeep.pbx", "--style", "brimvale"}).Out, "fast\n");

    EXPECT_EQ(Cli({"comment", "Jeep", "--clear", "--style", "brimvale"}).Status, 0);
    // Clearing leaves an entry with the name, the NUL and no text, and the entry just changed has
    // moved to the end of the file.
    EXPECT_EQ(Root.Read("addons/comments.dat"), BrimvaleComments({"Tanks\0green\r\n\xE9t\xE9"s, "Jeep\0"s}));
}

// A "/" that meets another, in the comment or before the next entry's mark, would split the
// DKM-Mod file there; so would a NUL either file, and the code page holds only its own letters.
TEST_F(CommandLine, SavesACommentThatTheFileCannotHoldOnlyWithLeaveToChangeIt)
{
    WriteAll({"JAM_Core.pbo", "FFUR_T80.pbo"});
    // In this format the name is followed directly by the text with nothing between them, so
    // "FFUR_T80old" is the addon FFUR_T80 with the comment "old".
    const std::string before = comments::FormatComments({"FFUR_T80old"}, comments::CommentStyle::DkmMod);
    const std::string slashes = "The DKM-Mod comment file cannot hold // inside a comment; it would be split there. "
                                "It was not saved; give --replace-slashes to save it with \"/ /\" instead.\n";
    const std::string unstorable = "The comment holds characters that code page 1252 cannot store; it was not saved. "
                                   "Give --replace-unstorable to save it with them replaced by \"?\".\n";
    // Err is compared whole, so a row that expects an empty one also proves that no warning was
    // printed.
    struct Case {
        Arguments Line;
        int Status;
        std::string Err;
        std::string Written; // the new entry of JAM_Core; nothing when the file stays as it was
    };
    // Stored as typed, "needs //FFUR_T80 too" would end at the slashes, and the rest would be read
    // as a comment of FFUR_T80. A space is put between two slashes and after one that ends the
    // comment, so "///" becomes "/ / / ". A slash on its own, even at the start, needs no leave.
    // Lone CR and lone LF both become CR LF.
    std::vector<Case> cases = {
        {{"--set", "needs //FFUR_T80 too"}, 1, slashes, {}},
        {{"--set", "needs //FFUR_T80 too", "--replace-slashes"}, 0, "", "JAM_Coreneeds / /FFUR_T80 too"},
        {{"--set", "see http://x.org/a", "--replace-slashes"}, 0, "", "JAM_Coresee http:/ /x.org/a"},
        {{"--set", "///", "--replace-slashes"}, 0, "", "JAM_Core/ / / "},
        {{"--set", "ends in C:/games/"}, 1, slashes, {}},
        {{"--set", "ends in C:/games/", "--replace-slashes"}, 0, "", "JAM_Coreends in C:/games/ "},
        {{"--set", "/starts/with/one"}, 0, "", "JAM_Core/starts/with/one"},
        {{"--set", "line\none\rtwo\r\n"}, 0, "", "JAM_Coreline\r\none\r\ntwo\r\n"},
    };
#ifndef _WIN32
    // A command line on Windows is in the system's code page, which holds all that it can hold.
    cases.insert(cases.end(), {
        {{"--set", "\u0416 //"}, 1, unstorable + slashes, {}},
        {{"--set", "\u0416 //", "--replace-unstorable", "--replace-slashes"}, 0, "", "JAM_Core? / / "},
    });
#endif
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Line));
        // Written anew for each row, because a row that succeeds adds an entry to the file.
        Write("comments.txt", before);
        Arguments line{"comment", "jam_core", "--style", "dkm"};
        line.insert(line.end(), c.Line.begin(), c.Line.end());
        const auto run = Cli(line);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_EQ(run.Err, c.Err);
        // The last entry read from a file comes back ended by CR LF.
        EXPECT_EQ(Root.Read("addons/comments.txt"), c.Written.empty() ? before : before + "\r\n//" + c.Written);
        // The comment of the other addon must read as before, whether or not the new entry was
        // saved, which shows that the new text did not spill into it.
        EXPECT_EQ(Cli({"comment", "FFUR_T80", "--style", "dkm"}).Out, "old\n");
    }
    // Leave to replace slashes makes no sense without a text to set, so it counts as a wrong
    // command line.
    EXPECT_EQ(Cli({"comment", "jam_core", "--replace-slashes", "--style", "dkm"}).Status, 2);

    // The Brimvale file holds "//" as it is.
    EXPECT_EQ(Cli({"comment", "JAM_Core", "--set", "http://x", "--style", "brimvale"}).Status, 0);
    EXPECT_EQ(Root.Read("addons/comments.dat"), BrimvaleComments({"JAM_Core\0http://x"s}));
}

TEST_F(CommandLine, KeepsADamagedCommentFileBeforeSavingOverIt)
{
    WriteAll({"Tanks.pbo"});
    // The entry in front is whole and the bytes behind it belong to nothing, so the file can be
    // read in part.
    const std::string damaged = BrimvaleComments({"Jeep\0fast"s}) + "trailing bytes";
    Write("comments.dat", damaged);
    // The save succeeds, and standard error tells the user where the old file went.
    const auto run = Cli({"comment", "Tanks", "--set", "green", "--style", "brimvale"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_NE(run.Err.find("comments.dat.damaged"), std::string::npos) << run.Err;
    // The copy holds the old bytes unchanged, while the new file keeps the entry that could be
    // read and adds the new one.
    EXPECT_EQ(Root.Read("addons/comments.dat.damaged"), damaged);
    EXPECT_EQ(Root.Read("addons/comments.dat"), BrimvaleComments({"Jeep\0fast"s, "Tanks\0green"s}));
}

// Two scripts that set comments in one folder at once: each save reads the file anew under the
// lock, so no save drops what the other one saved meanwhile.
TEST_F(CommandLine, TwoProgramsSettingCommentsAtOnceKeepEveryComment)
{
#ifdef _WIN32
    // A program takes most of a second to start under Wine.
    constexpr int PerProgram = 10;
#else
    constexpr int PerProgram = 20;
#endif
    // The folder is made anew for each style, so the second round does not start with the files of
    // the first.
    for (const auto* style : {"dkm", "brimvale"}) {
        SCOPED_TRACE(style);
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directory(Folder());
        // Each program works on names of its own, A00 and on or B00 and on, so a lost entry is due
        // to the other program's save and not to two comments for one addon.
        std::array<std::vector<std::string>, 2> names;
        std::set<std::string> expected;
        for (std::size_t program = 0; program < names.size(); ++program) {
            for (int i = 0; i < PerProgram; ++i) {
                // Of one length, so that no name begins another in the DKM-Mod file.
                std::string name = std::string(1, static_cast<char>('A' + program)) + (i < 10 ? "0" : "")
                                   + std::to_string(i);
                Write(name + ".pbo");
                // The expected entry in the file's own form: name and text joined directly for one
                // style, with a NUL between them for the other.
                expected.insert(name + (style == "dkm"s ? "" : "\0"s) + "note of " + name);
                names[program].push_back(std::move(name));
            }
        }
        std::array<std::vector<ProgramRun>, 2> runs;
        std::vector<std::thread> programs;
        for (std::size_t program = 0; program < names.size(); ++program) {
            // The index is captured by value because the loop changes it while the thread runs.
            // The rest is captured by reference, which holds because the threads are joined before
            // those variables go away. Each thread adds to its own element of runs, so they need
            // no lock.
            programs.emplace_back([&, program] {
                for (const auto& name : names[program])
                    runs[program].push_back(Cli({"comment", name, "--set", "note of " + name, "--style", style}));
            });
        }
        // Joining comes before the results are read; until then the threads may still be adding to
        // them.
        for (auto& program : programs)
            program.join();

        for (const auto& run : runs[0]) {
            EXPECT_EQ(run.Status, 0) << run.Err;
        }
        for (const auto& run : runs[1]) {
            EXPECT_EQ(run.Status, 0) << run.Err;
        }
        // The comparison with a string object compares the characters; two plain pointers would be
        // compared by address.
        const std::string bytes = Root.Read(style == "dkm"s ? "addons/comments.txt" : "addons/comments.dat");
        const auto entries = style == "dkm"s ? comments::ParseDkmComments(bytes) : comments::ParseBrimvaleComments(bytes);
        std::set<std::string> kept;
        for (std::string_view entry : entries) {
            // The DKM-Mod reader ends the last entry with a line end, which the next save keeps.
            if (style == "dkm"s && entry.ends_with("\r\n"))
                entry.remove_suffix(2);
            kept.emplace(entry);
        }
        // Compared as sets, because the order depends on which program got the lock first.
        EXPECT_EQ(kept, expected);
        // A set would hide an entry that was saved twice, so the number is compared as well.
        EXPECT_EQ(entries.size(), expected.size());
    }
}

TEST_F(CommandLine, RefusesACommentThatWouldBeReadAsAnotherAddons)
{
    // Name and text are stored without a separator: "Tanks" with "Desert camo" gives "TanksDesert
    // camo", which reads as the addon TanksDesert with the comment " camo".
    WriteAll({"Tanks.pbo", "TanksDesert.pbo"});
    const auto run = Cli({"comment", "Tanks", "--set", "Desert camo", "--style", "dkm"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find("comment of TanksDesert"), std::string::npos) << run.Err;
    // The refusal comes before anything is written, so no comment file appears.
    EXPECT_FALSE(Root.Exists("addons/comments.txt"));

    const auto unknown = Cli({"comment", "Gone", "--set", "x", "--style", "dkm"});
    EXPECT_EQ(unknown.Status, 1);
    EXPECT_EQ(unknown.Err, "Gone: no addon of that name\n");
}

#ifndef _WIN32

// The game installed in the test's Wine prefix, as the window's tests install it.
class InstalledGame : public CommandLine {
protected:
    InstalledGame()
    {
        // The base class has made the prefix and its drive link by now; this adds the game on
        // drive C.
        std::filesystem::create_directories(Root / "prefix/drive_c/Games/OFP/AddOns");
        // This replaces the registry file of the base class, so the section for the code page has
        // to be given again beside that of the game.
        WriteMachineRegistry("[Software\\\\Codemasters\\\\Operation Flashpoint] 1600000000\n"
                             "\"main\"=\"C:\\\\Games\\\\OFP\"\n"
                             "[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\CodePage] 1600000000\n"
                             "\"ACP\"=\"1252\"\n");
        Root.Write("prefix/drive_c/Games/OFP/AddOns/Tanks.pbo", "");
    }

    // Goes through the drive link and not straight to drive_c, because the program prints the path
    // in that form.
    std::string GameFolder() const { return Root / "prefix/dosdevices/c:/Games/OFP/AddOns/"; }
};

// Wine keeps names as UTF-8; a typed name matches in any letter case that the game's code page
// has, and a name that the code page cannot hold only as its bytes.
TEST_F(CommandLine, FindsNamesTypedInAnyCaseOfTheCodePagesLetters)
{
    // The info command needs an archive it can read to end with status 0, so each file gets this
    // small one and not an empty file.
    const std::string pbo = archive_testing::PboWriter().Member("config.cpp", "class CfgPatches {};").Bytes();
    struct Case {
        const char* CodePage;
        std::string File;
        std::string Typed;
        int Status;
        std::string Out;
    };
    // The rows pair a code page with letters that it has: Cyrillic for 1251, German for 1252,
    // Polish for 1250. Each typed name differs from the file's in case, except in the last row,
    // where the Cyrillic name is outside 1252 and typed exactly.
    const std::vector<Case> cases = {
        {"1251", "\u0422\u0410\u041D\u041A_\u042234.pbo", "\u0442\u0430\u043D\u043A_\u044234", 0,
         "File: \u0422\u0410\u041D\u041A_\u042234.pbo\n"},
        {"1252", "\u00FC" "berjeep.pbx", "\u00DC" "BERJEEP", 0, "File: \u00FC" "berjeep.pbx\n"},
        {"1250", "\u0141\u00F3d\u017A.pbo", "\u0142\u00D3D\u0179.PBO", 0, "File: \u0141\u00F3d\u017A.pbo\n"},
        {"1252", "Tanks.pbo", "TANKS", 0, "File: Tanks.pbo\n"},
        // No Cyrillic in 1252: the name matches only as it is.
        {"1252", "\u0422\u0410\u041D\u041A.pbo", "\u0442\u0430\u043D\u043A", 1, ""},
        {"1252", "\u0422\u0410\u041D\u041A.pbo", "\u0422\u0410\u041D\u041A", 0,
         "File: \u0422\u0410\u041D\u041A.pbo\n"},
    };
    for (const auto& c : cases) {
        // The brackets make a string out of the right side first; two plain character pointers
        // cannot be added.
        SCOPED_TRACE(c.CodePage + (" " + c.Typed));
        WriteMachineRegistry("[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\CodePage] 1600000000\n"
                             "\"ACP\"=\""s + c.CodePage + "\"\n");
        for (const auto& name : Addons())
            std::filesystem::remove(Root / ("addons/" + name));
        Write(c.File, pbo);
        const auto run = Cli({"info", c.Typed});
        EXPECT_EQ(run.Status, c.Status) << run.Err;
        // Compares the first line alone. For empty output find gives npos, adding 1 wraps to 0,
        // and the result is the empty string that the failing row expects.
        EXPECT_EQ(run.Out.substr(0, run.Out.find('\n') + 1), c.Out);
    }
}

TEST_F(CommandLine, TakesTheCommentStyleOfTheWindowsSettingsUnlessGivenOne)
{
    WriteAll({"Tanks.pbo"});
    // The same addon has a different text in each comment file, so the output tells which file was
    // read.
    Write("comments.txt", comments::FormatComments({"Tanksdkm"}, comments::CommentStyle::DkmMod));
    Write("comments.dat", BrimvaleComments({"Tanks\0own"s}));
    std::filesystem::create_directories(Root / "config/Dunmarrow");
    struct Case {
        const char* Setting;
        Arguments Line;
        std::string Out;
    };
    // With no value stored, the style is the same as for 0. A style on the command line wins over
    // the stored one.
    const std::vector<Case> cases = {
        {"\"DKMStyle\"=dword:00000001\n", {"comment", "Tanks"}, "dkm\n"},
        {"\"DKMStyle\"=dword:00000000\n", {"comment", "Tanks"}, "own\n"},
        {"", {"comment", "Tanks"}, "own\n"},
        {"\"DKMStyle\"=dword:00000001\n", {"comment", "Tanks", "--style", "brimvale"}, "own\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Setting + testing::PrintToString(c.Line));
        // The settings file is looked for below XDG_CONFIG_HOME, which the fixture points at this
        // folder.
        Root.Write("config/Dunmarrow/Brimvale.reg",
                   "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Dunmarrow\\Brimvale]\n"s + c.Setting);
        EXPECT_EQ(Cli(c.Line).Out, c.Out);
    }
}

TEST_F(CommandLine, SaysWhenTheGameIsNotFound)
{
    // Asking where the games are is answered even when neither is found, so the status is 0. A
    // command that needs the folder fails with 1 and not 2, since its command line was right.
    const auto folders = Run({"folders"});
    EXPECT_EQ(folders.Status, 0);
    EXPECT_EQ(folders.Out, "ofp\tnot found\nres\tnot found\n");
    const auto list = Run({"list", "--game", "res"});
    EXPECT_EQ(list.Status, 1);
    EXPECT_EQ(list.Err, "The addon folder of res was not found; give it with --folder.\n");
}

TEST_F(InstalledGame, FindsTheGameAsTheWindowDoes)
{
    const auto folders = Run({"folders"});
    EXPECT_EQ(folders.Status, 0);
    // The row has two forms of the folder: the path to use on this system, and the path as Windows
    // programs see it, with the prefix it belongs to.
    EXPECT_EQ(folders.Out, "ofp\t" + GameFolder() + "\tC:\\Games\\OFP\\addons\\ (Wine prefix " + Root / "prefix"
                               + ")\nres\tnot found\n");

    // No folder and no game is named here, so the command must work in the folder that the search
    // found.
    EXPECT_EQ(Run({"hide", "Tanks"}).Status, 0);
    EXPECT_TRUE(std::filesystem::exists(GameFolder() + "Tanks.pbx"));
}

// The window's program runs a command before any window exists, so it needs no display.
TEST_F(InstalledGame, TheWindowProgramRunsCommandsWithoutADisplay)
{
#ifndef BRIMVALE_TEST_WINDOW_PROGRAM
    // GTEST_SKIP returns from the test, so the lines below are compiled but not run in such a
    // build.
    GTEST_SKIP() << "built without the window";
#endif
    // The program inherits the environment, so a display of the machine running the tests would
    // hide a need for one.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        Environment.Unset(name);
    const auto brimvale = [](const Arguments& arguments) {
        return testing_support::RunProgram(testing_support::ProgramBeside("brimvale"), arguments);
    };
    struct Case {
        Arguments Line;
        int Status;
        std::string Out;
        std::string ErrEnd;
    };
    // The rows build on one another: the third lists as hidden what the second hid, so their order
    // matters. The hint in the refused row names this program and not brimvale-cli.
    const std::vector<Case> cases = {
        {{"list"}, 0, "active\t0B\tTanks.pbo\t\n", "Hidden: 0 files\n"},
        {{"hide", "tanks"}, 0, "", ""},
        {{"list", "--hidden", "--json"}, 0, R"([{"name":"Tanks.pbx","state":"hidden","size_bytes":0,"comment":""}])" "\n",
         "Hidden: 1 file\n"},
        {{"hide", "../Tanks"}, 2, "", "(see brimvale --help)\n"},
        {{"--version"}, 0, "brimvale 0.1\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Line));
        const auto run = brimvale(c.Line);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_EQ(run.Out, c.Out);
        EXPECT_TRUE(run.Err.ends_with(c.ErrEnd)) << run.Err;
    }
}

// Without a display the window's program says so and where the commands are, rather than
// letting Qt abort with its hint to reinstall.
TEST_F(CommandLine, TheWindowProgramSaysWhenThereIsNoDisplay)
{
#ifndef BRIMVALE_TEST_WINDOW_PROGRAM
    GTEST_SKIP() << "built without the window";
#endif
    // A null pointer means that the variable is removed, which differs from setting it to an empty
    // text.
    struct Case {
        const char* Name;
        const char* Display; // nullptr: not set
        const char* Platform;
        const char* Said;
    };
    const std::vector<Case> cases = {
        {"NoneNamed", nullptr, nullptr, "brimvale: no display was found"},
        {"X11AskedForNoneNamed", nullptr, "xcb", "brimvale: no display was found"},
        // No X server answers on this one.
        {"NamedButNotThere", ":7319", "xcb", "brimvale: the display could not be opened"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set for each row, as the machine may have a Wayland display that would let the window
        // open in spite of the other settings.
        Environment.Unset("WAYLAND_DISPLAY");
        c.Display != nullptr ? Environment.Set("DISPLAY", c.Display) : Environment.Unset("DISPLAY");
        c.Platform != nullptr ? Environment.Set("QT_QPA_PLATFORM", c.Platform) : Environment.Unset("QT_QPA_PLATFORM");

        const auto run = testing_support::RunProgram(testing_support::ProgramBeside("brimvale"), {});

        EXPECT_EQ(run.Status, 1);
        // Compared whole, so that no message from Qt may stand beside the program's own.
        EXPECT_EQ(run.Err, std::string(c.Said) + "; the commands run without one (see brimvale --help)\n");
        EXPECT_EQ(run.Out, "");
    }
}

#endif

// An archive whose config declares the class, needing the others.
std::string ArchiveOf(const std::string& patchClass, const std::string& required = {})
{
    // The required classes are pasted into the array as they are and must come quoted, for example
    // "\"B\""; the default leaves the array empty.
    return archive_testing::PboWriter()
        .Member("config.cpp", "class CfgPatches { class " + patchClass + " { requiredAddons[] = {" + required + "}; }; };")
        .Bytes();
}

TEST_F(CommandLine, ChecksTheFolderAndAMissionAndUnhidesWhatTheMissionNeeds)
{
    // A is active and needs B, which is hidden. X is hidden too, but no addon needs it, so
    // checking the folder must not offer x.pbx.
    Write("a.pbo", ArchiveOf("A", "\"B\""));
    Write("b.pbx", ArchiveOf("B"));
    Write("x.pbx", ArchiveOf("X"));
    std::filesystem::create_directory(Root / "Hold.Intro");
    // Names A outright and X through the automatic list, in lower case. Through A the mission also
    // depends on B, though it does not mention it.
    Root.Write("Hold.Intro/mission.sqm", "class Mission { addOns[] = {\"A\"}; addOnsAuto[] = {\"x\"}; };");
    const std::string missing = "a.pbo (A) needs B, which the hidden addon b.pbx provides";

    const auto folderCheck = Cli({"check"});
    EXPECT_EQ(folderCheck.Status, 1);
    EXPECT_NE(folderCheck.Out.find("\nMissing\n  " + missing + "\n"), std::string::npos) << folderCheck.Out;
    EXPECT_NE(folderCheck.Out.find("\nUnhiding these addons provides what is missing: b.pbx\n"), std::string::npos);
    EXPECT_EQ(folderCheck.Err, "");

    const auto json = nlohmann::json::parse(Cli({"check", "--json"}).Out);
    EXPECT_EQ(json["findings"][0]["kind"], "missing");
    EXPECT_EQ(json["findings"][0]["text"], missing);
    // The archives of a finding begin with the one in need, followed by the one that could meet
    // it.
    EXPECT_EQ(json["findings"][0]["archives"], nlohmann::json({"a.pbo", "b.pbx"}));
    EXPECT_EQ(json["unhide"], nlohmann::json({"b.pbx"}));
    EXPECT_TRUE(json["game_version"].is_null());

    const auto missionCheck = Cli({"check-mission", Root / "Hold.Intro", "--json"});
    EXPECT_EQ(missionCheck.Status, 1);
    // More than for the folder: b.pbx for the need of A and x.pbx for the mission's own entry.
    EXPECT_EQ(nlohmann::json::parse(missionCheck.Out)["unhide"], nlohmann::json({"b.pbx", "x.pbx"}));
    // Checking without --unhide must leave the names as they were.
    EXPECT_EQ(Addons(), (Files{"a.pbo", "b.pbx", "x.pbx"}));

    // The mission may be given as its folder, as above, or as the mission.sqm inside it. The
    // status is that of the state after the renames, so it is 0 here.
    const auto fixed = Cli({"check-mission", Root / "Hold.Intro/mission.sqm", "--unhide", "--verbose"});
    EXPECT_EQ(fixed.Status, 0) << fixed.Err;
    EXPECT_NE(fixed.Out.find("b.pbx -> b.pbo\nx.pbx -> x.pbo\n"), std::string::npos) << fixed.Out;
    EXPECT_NE(fixed.Out.find("\nNothing is missing.\n"), std::string::npos) << fixed.Out;
    EXPECT_EQ(Addons(), (Files{"a.pbo", "b.pbo", "x.pbo"}));
    // The folder check that failed at the start passes now, as B has become active.
    EXPECT_EQ(Cli({"check"}).Status, 0);
}

TEST_F(CommandLine, ChecksEveryMissionAndUnhidesWhatThoseThatCanBePlayedNeed)
{
    Write("a.pbo", ArchiveOf("A"));
    Write("b.pbx", ArchiveOf("B"));
    // The game's own config, without which a class found nowhere is only not known.
    std::filesystem::create_directories(Root / "bin");
    Root.Write("bin/config.cpp", "class CfgPatches { class BIS_Resistance {}; };");
    // Puts a mission into the folder where the game looks for them. The addons are pasted into the
    // array and must come quoted.
    const auto mission = [&](const std::string& name, const std::string& addons) {
        std::filesystem::create_directories(Root / ("MPMissions/" + name));
        Root.Write("MPMissions/" + name + "/mission.sqm", "class Mission { addOns[] = {" + addons + "}; };");
    };
    // The three missions cover the three outcomes: A is active, B is in a hidden archive, and Gone
    // is declared nowhere. The small "a" must still match A.
    mission("Hold.Intro", "\"A\"");
    mission("Need.Intro", "\"a\", \"B\"");
    mission("Gone.Noe", "\"Gone\"");

    const auto listed = Cli({"check-missions"});
    EXPECT_EQ(listed.Status, 1);
    // The rows are searched for one by one, so their order is left open. The last column is empty
    // for a playable mission and otherwise says what stands in the way.
    for (const char* line : {"playable\tHold.Intro\tMPMissions\t\n", "needs hidden addons\tNeed.Intro\tMPMissions\tB (unhide b.pbx)\n",
                             "needs classes found nowhere\tGone.Noe\tMPMissions\tGone\n"})
        EXPECT_NE(listed.Out.find(line), std::string::npos) << line << listed.Out;

    const auto json = nlohmann::json::parse(Cli({"check-missions", "--json"}).Out);
    ASSERT_EQ(json["missions"].size(), 3u);
    for (const auto& entry : json["missions"]) {
        // The entry is picked by name, since its place in the list is not part of what is tested.
        if (entry["name"] == "Need.Intro") {
            EXPECT_EQ(entry["status"], "needs-hidden");
            EXPECT_EQ(entry["unhide"], nlohmann::json({"b.pbx"}));
            EXPECT_EQ(entry["island"], "Intro");
        }
    }

    // What can be made playable is; the mission that needs what is nowhere keeps the status at 1.
    EXPECT_EQ(Cli({"check-missions", "--unhide"}).Status, 1);
    EXPECT_EQ(Addons(), (Files{"a.pbo", "b.pbo"}));
    // With the one mission gone that could not be helped, the status drops to 0, which shows that
    // the other two are playable now.
    std::filesystem::remove_all(Root / "MPMissions/Gone.Noe");
    EXPECT_EQ(Cli({"check-missions"}).Status, 0);
}

// The game's own config as it ships, binarized, declaring the classes under CfgPatches.
std::string GameConfigOf(const std::vector<std::string>& classes)
{
    namespace config = archive_testing;
    // A class CfgPatches with one subclass for each name, each holding an empty units array,
    // placed below a nameless root.
    config::ConfigClass patches{"CfgPatches", "", {}};
    for (const std::string& name : classes)
        patches.Entries.push_back(config::Class({name, "", {config::Array("units", {})}}));
    return config::TableLayoutBytes({"", "", {config::Class(patches)}}, 2);
}

TEST_F(CommandLine, ChecksARealInstallCleanSaveForItsRealProblems)
{
    for (const char* folder : {"Game/BIN", "Game/dta", "Game/AddOns", "Game/Res/bin", "Game/Res/AddOns"})
        std::filesystem::create_directories(Root / folder);
    // The program file is there but too short to hold a version, so the report has to say that it
    // leaves out the comparison of versions.
    Root.Write("Game/ColdWarAssault.exe", "MZ");
    // The folder is BIN here and bin under Res, so the config must be found whatever the letter
    // case.
    Root.Write("Game/BIN/config.bin", GameConfigOf({"BIS_WeaponPack"}));
    Root.Write("Game/Res/bin/config.bin", GameConfigOf({"BIS_Resistance"}));
    Root.Write("Game/dta/Data.pbo", archive_testing::PboWriter().Member("config.cpp", "class CfgPatches { class BIS_Dta {}; };").Bytes());
    // Its three needs are met in three places: the config under Res, the one in BIN, and the
    // archive in dta, with the last one typed in small letters. Missing one of these places would
    // give a false finding for this addon.
    Root.Write("Game/AddOns/a.pbo", ArchiveOf("A", "\"BIS_Resistance\", \"BIS_WeaponPack\", \"bis_dta\""));
    Root.Write("Game/AddOns/b.pbo", ArchiveOf("B", "\"BIS_Resistance\", \"C\""));
    Root.Write("Game/AddOns/c.pbx", ArchiveOf("C", "\"BIS_Resistance\""));
    Root.Write("Game/Res/AddOns/r.pbo", ArchiveOf("R", "\"BIS_Resistance\", \"BIS_Dta\""));
    const auto check = [&](Arguments line) {
        line.insert(line.end(), {"--folder", Root / "Game/AddOns"});
        return Run(line);
    };

    const auto first = check({"check"});
    EXPECT_EQ(first.Status, 1);
    // The hidden c.pbx counts among the 3 archives. C is the one real gap, so no other finding may
    // appear.
    EXPECT_EQ(first.Out, "Checked 3 archives; \"Too new\" is left out: ColdWarAssault.exe: no version in its resources.\n"
                         "\nMissing\n  b.pbo (B) needs C, which the hidden addon c.pbx provides\n"
                         "\nUnhiding these addons provides what is missing: c.pbx\n");
    // The addon of the expansion needs BIS_Dta, which is declared in the dta of the base game, so
    // that folder must be counted here too.
    EXPECT_EQ(Run({"check", "--folder", Root / "Game/Res/AddOns"}).Status, 0);

    const auto fixed = check({"check", "--unhide", "--verbose"});
    EXPECT_EQ(fixed.Status, 0) << fixed.Out << fixed.Err;
    // The renames are printed before the report, and the report describes the folder as it is
    // after them.
    EXPECT_TRUE(fixed.Out.starts_with("c.pbx -> c.pbo\nChecked 3 archives")) << fixed.Out;
    EXPECT_NE(fixed.Out.find("\nNothing is missing.\n"), std::string::npos) << fixed.Out;
    EXPECT_TRUE(Root.Exists("Game/AddOns/c.pbo"));

    // Without the game's own config, what only it declares is not known, and not missing.
    std::filesystem::rename(Root / "Game/BIN", Root / "Game/bin.old");
    // The folders are renamed and not removed; under their new names they must no longer be taken
    // for the game's.
    std::filesystem::rename(Root / "Game/dta", Root / "Game/dta.old");
    std::filesystem::rename(Root / "Game/Res", Root / "Game/Res.old");
    const auto unknown = check({"check", "--json"});
    EXPECT_EQ(unknown.Status, 0) << unknown.Out;
    const auto json = nlohmann::json::parse(unknown.Out);
    EXPECT_EQ(json["game_config_note"], "The game's own config was not found in " + Root / "Game/"
                                            + ", so what no addon declares is not known.");
    // Three from a.pbo, whose three needs are all met by the game alone, and one each from b.pbo
    // and c.pbo for BIS_Resistance. The need of b.pbo for C is met, since c.pbo has been active
    // from the step before.
    EXPECT_EQ(json["findings"].size(), 5u);
    for (const auto& finding : json["findings"])
        EXPECT_EQ(finding["kind"], "not-known") << finding["text"];
}

TEST_F(CommandLine, TakesTheGamesVersionWhereItsProgramHasNone)
{
    std::filesystem::create_directories(Root / "Game/AddOns");
    std::filesystem::create_directories(Root / "Game/bin");
    Root.Write("Game/flashpoint.exe", "MZ");
    Root.Write("Game/bin/config.cpp", "class CfgPatches { class BIS_Resistance {}; };");
    // Needs 1.99, which lies between the two versions tried below: too new for 1.96 and fine for
    // 2.01.
    Root.Write("Game/AddOns/new.pbo", archive_testing::PboWriter()
                                          .Member("config.cpp", "class CfgPatches { class New { requiredVersion = 1.99; }; };")
                                          .Bytes());
    struct Case {
        Arguments Line;
        int Status;
        std::string Out; // the start of it
        std::string Err; // the end of it
    };
    // An addon that is too new is reported but does not count as missing, so the status stays 0. A
    // version that is not a number is refused with 2 before the mission is looked for; the file
    // named in the last row does not exist, which by itself would give 1.
    const std::vector<Case> cases = {
        {{"check"}, 0, "Checked 1 archive; \"Too new\" is left out: flashpoint.exe: no version in its resources.\n", ""},
        {{"check", "--game-version", "1.96"}, 0,
         "Checked 1 archive; the game is version 1.96.\nNothing is missing.\n\nToo new\n"
         "  new.pbo (New) requires version 1.99 or higher; the game is 1.96\n",
         ""},
        {{"check", "--game-version", "2.01"}, 0, "Checked 1 archive; the game is version 2.01.\nNothing is missing.\n", ""},
        {{"check", "--game-version", "one"}, 2, "",
         "--game-version: the version given, \"one\", is not a number such as 1.96 (see brimvale-cli --help)\n"},
        {{"check-mission", Root / "nowhere.sqm", "--game-version", "1.9x"}, 2, "", "(see brimvale-cli --help)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Line));
        Arguments line = c.Line;
        line.insert(line.end(), {"--folder", Root / "Game/AddOns"});
        const auto run = Run(line);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_TRUE(run.Out.starts_with(c.Out)) << run.Out;
        EXPECT_TRUE(run.Err.ends_with(c.Err)) << run.Err;
    }
}

TEST_F(CommandLine, SaysWhyAMissionCannotBeChecked)
{
    // A proper archive, so the complaint must be about the missing mission.sqm and not about the
    // archive.
    Root.Write("empty.pbo", archive_testing::PboWriter().Member("readme.txt", "").Bytes());
    // A text file of another kind that has no class Mission, to show that the content is judged
    // and not just whether it can be opened.
    Root.Write("system.reg", "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n[Software\\\\Wine] 1\n");
    struct Case {
        std::string Mission;
        std::string Err;
    };
    const std::vector<Case> cases = {
        {Root / "nowhere.sqm", ": there is no such file or folder\n"},
        {Root / "empty.pbo", ": no mission.sqm in the archive\n"},
        {Root / "system.reg", "system.reg: not a mission: it has no class Mission\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Mission);
        const auto run = Cli({"check-mission", c.Mission});
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Out, "");
        EXPECT_TRUE(run.Err.ends_with(c.Err)) << run.Err;
    }
}

#ifndef _WIN32

// Every file under the folder, by its path below it.
Files FilesUnder(const std::string& folder)
{
    Files found;
    // The iterator does not go into links to folders, and is_directory follows a link, so the
    // drive link of the prefix is neither entered nor listed.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_directory())
            found.insert(std::filesystem::relative(entry.path(), folder).string());
    }
    return found;
}

// A file that root may not open cannot be made by its permissions alone: the check runs as
// "nobody" then, in a test folder that it may enter and write.
ProgramRun RunAsNobody(const std::string& root, const Arguments& arguments)
{
    // Root passes over file permissions, so the refusal under test arises for another user alone.
    // Anyone else can run the program as it is.
    if (::geteuid() != 0)
        return testing_support::RunProgram(testing_support::ProgramBeside("brimvale-cli"), arguments);
    // Permissions are opened for folders and not for files, so the archive that the test has
    // closed stays closed. They are added to what is there and not put in its place.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_directory())
            std::filesystem::permissions(entry.path(), std::filesystem::perms::all, std::filesystem::perm_options::add);
    }
    // The loop above visits what lies below the folder and not the folder itself.
    std::filesystem::permissions(root, std::filesystem::perms::all, std::filesystem::perm_options::add);
    // Drops the extra groups along with the user and group, since one of those could still grant
    // access.
    Arguments asNobody{"--reuid=65534", "--regid=65534", "--clear-groups", testing_support::ProgramBeside("brimvale-cli")};
    asNobody.insert(asNobody.end(), arguments.begin(), arguments.end());
    return testing_support::RunProgram("/usr/bin/setpriv", asNobody);
}

TEST_F(CommandLine, ForgetsAnArchiveThatCouldNotBeOpenedOnceItCanBe)
{
    // The fourth character of the name becomes the end of the class name, so a002.pbo declares
    // C_2, the class that needs.pbo asks for.
    for (const char* name : {"a001.pbo", "a002.pbo", "a003.pbo"})
        Write(name, ArchiveOf(std::string("C_") + name[3]));
    Write("needs.pbo", ArchiveOf("N", "\"C_2\""));
    const Arguments check{"check", "--folder", Folder()};

    std::filesystem::permissions(Root / "addons/a002.pbo", std::filesystem::perms::none);
    const auto refused = RunAsNobody(Root.Path(), check);
    // Changing permissions touches neither the size nor the modification time. A failure kept in
    // the cache under those two would still look current, so the second check can succeed only if
    // the archive is tried again.
    std::filesystem::permissions(Root / "addons/a002.pbo", std::filesystem::perms::owner_read
                                                               | std::filesystem::perms::owner_write
                                                               | std::filesystem::perms::group_read
                                                               | std::filesystem::perms::others_read);
    // Without this the test could pass although the first check had never met the closed file.
    ASSERT_NE(refused.Out.find("a002.pbo"), std::string::npos) << refused.Out << refused.Err;

    const auto again = RunAsNobody(Root.Path(), check);
    EXPECT_EQ(again.Status, 0) << again.Out << again.Err;
    EXPECT_NE(again.Out.find("Nothing is missing."), std::string::npos) << again.Out;
    EXPECT_EQ(again.Out.find("a002.pbo"), std::string::npos) << again.Out;
}

TEST_F(CommandLine, TakesACacheFileThatNeverEndsAsDamagedAndReplacesIt)
{
    Write("a.pbo", ArchiveOf("A"));
    // The path is worked out in the test's own process, which has the same cache variable as the
    // program it starts. The folder is given with its last separator because the cache is named
    // after the exact bytes of the path.
    const std::string cache = check::IndexCachePath(Folder() + "/");
    ASSERT_FALSE(cache.empty());
    std::filesystem::create_directories(std::filesystem::path(cache).parent_path());
    // Reading this link to its end would go on for ever, so the test ends only if the program
    // limits how much it reads.
    std::filesystem::create_symlink("/dev/zero", cache);

    const auto run = Cli({"check"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("Nothing is missing."), std::string::npos) << run.Out;
    EXPECT_EQ(run.Err, "");
    // symlink_status looks at the link itself and does not follow it. A regular file here shows
    // that the link was replaced and not written through.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(cache)));
    EXPECT_EQ(Cli({"check"}).Status, 0);
}

// Past the file-size limit the program is not ended by the signal: it says why its write failed
// and leaves no temporary file behind. The test's child gets the signal at its default.
TEST_F(CommandLine, ReportsAWritePastTheFileSizeLimitAndLeavesNoTemporaryFile)
{
    // The names of twelve such addons alone take more than 1400 bytes, so the cache and the saved
    // configuration both outgrow a limit of one block, be it of 512 or 1024 bytes.
    const std::string longName(120, 'n');
    for (int i = 0; i < 12; ++i)
        Write(longName + std::to_string(i) + ".pbo", ArchiveOf("Class" + std::to_string(i) + std::string(60, 'x')));
    // A short name for the comment, so that its journal's plan fits below the limit and the comment
    // file is the write that fails.
    Write("short.pbo", ArchiveOf("Short"));
    Root.Write("addons/comments.txt", "");
    const struct {
        const char* Name;
        Arguments Line;
        const char* Out; // what is printed all the same
        const char* Err;
        int Status; // the check's report stands without its cache
    } cases[] = {
        {"check", {"check"}, "Nothing is missing.", "File too large", 0},
        {"comment", {"comment", "short", "--set", std::string(2000, 'c'), "--style", "dkm"}, "", "Cannot create file", 1},
        {"save", {"save", Root / "out.fac"}, "", "File too large", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Taken anew for each row, so files that an earlier row left on purpose do not count
        // against a later one.
        const Files before = FilesUnder(Root.Path());
        // The shell sets the limit and then becomes the program through exec, so the status is the
        // program's own. After -c and the script, the first argument is $0, here the program, and
        // the rest are its arguments.
        Arguments line{"-c", "ulimit -f 1 && exec \"$0\" \"$@\"", testing_support::ProgramBeside("brimvale-cli")};
        line.insert(line.end(), c.Line.begin(), c.Line.end());
        line.insert(line.end(), {"--folder", Folder()});
        const auto run = testing_support::RunProgram("/bin/sh", line);
        // The status by which a shell reports a process ended by this signal.
        EXPECT_NE(run.Status, 128 + SIGXFSZ);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_NE(run.Err.find(c.Err), std::string::npos) << run.Err;
        EXPECT_NE(run.Out.find(c.Out), std::string::npos) << run.Out;
        Files after = FilesUnder(Root.Path());
        // The comment file's lock is left on purpose, for the next writer to wait on.
        std::erase_if(after, [&](const std::string& name) { return before.contains(name) || name.ends_with(".lock"); });
        EXPECT_EQ(after, Files{}) << "left behind";
    }
}

#endif


// A game with three mods: @A and @B both hold tanks.pbo, @C holds a hidden archive that @A's needs.
class ModCommands : public CommandLine {
protected:
    ModCommands()
    {
        // The folder for addons is spelled in two ways among the mods, and the output below keeps
        // the spelling found on disk.
        for (const char* folder : {"Game/bin", "Game/AddOns", "Game/@A/addons", "Game/@B/AddOns", "Game/@C/addons"})
            std::filesystem::create_directories(Root / folder);
        Root.Write("Game/flashpoint.exe", "MZ");
        Root.Write("Game/bin/config.cpp", "class CfgPatches { class BIS_Resistance {}; };");
        Root.Write("Game/AddOns/base.pbo", ArchiveOf("Base"));
        // Needs a class from the hidden archive of another mod and one from the base game, so
        // whether the first is met depends on which mods are in the set.
        Root.Write("Game/@A/addons/tanks.pbo", ArchiveOf("ATanks", "\"Helper\", \"Base\""));
        Root.Write("Game/@B/AddOns/tanks.pbo", ArchiveOf("BTanks", "\"Gone\""));
        Root.Write("Game/@C/addons/helper.pbx", ArchiveOf("Helper"));
    }

    // The program file holds no version, so one is given; the first line of the report then has
    // the same text in each run.
    ProgramRun Game(Arguments line) const
    {
        line.insert(line.end(), {"--folder", Root / "Game/AddOns", "--game-version", "1.96"});
        return Run(line);
    }
    ProgramRun Load(Arguments line) const
    {
        line.insert(line.end(), {"--folder", Root / "Game/AddOns"});
        return Run(line);
    }
};

TEST_F(ModCommands, ListsTheModsAndWhatTheGameLoadsAndSkips)
{
    const auto listed = Load({"mods", "--json"});
    EXPECT_EQ(listed.Status, 0) << listed.Err;
    const auto mods = nlohmann::json::parse(listed.Out);
    ASSERT_EQ(mods.size(), 3u);
    // The mods are listed by name, so the third is @C, whose one archive is hidden.
    EXPECT_EQ(mods[2]["name"], "@C");
    EXPECT_EQ(mods[2]["hidden"], 1);

    // The last mod of the line comes first in the game's order, so @A keeps its tanks.pbo and that
    // of @B is skipped. The base game's folder comes last.
    const auto loaded = Load({"load", "--mods", "@B;@A"});
    EXPECT_EQ(loaded.Status, 0) << loaded.Err;
    EXPECT_EQ(loaded.Out, "Mod line: -mod=@B;@A\n"
                          "\nNot loaded (1)\n  @B\\AddOns\\tanks.pbo is not loaded: @A\\addons\\tanks.pbo has the same "
                          "name and loads first.\n"
                          "\nLoaded, in order (2)\n  @A\\addons\\tanks.pbo\n  AddOns\\base.pbo\n");
    // The other order turns the result round, which shows that the line decides and not the names
    // of the mods.
    const auto json = nlohmann::json::parse(Load({"load", "--mods", "@A;@B", "--json"}).Out);
    EXPECT_EQ(json["skipped"][0]["loaded_instead"], "@B\\AddOns\\tanks.pbo");

    // A mod that is not installed is a fault of the installation and gives 1. A name that leads
    // out of the folder is a wrong command line and gives 2.
    const auto missing = Load({"load", "--mods", "@A;@Gone"});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_NE(missing.Out.find("The mod @Gone is in none of"), std::string::npos) << missing.Out;
    const auto outside = Load({"load", "--mods", "@A;..\\Windows"});
    EXPECT_EQ(outside.Status, 2);
    EXPECT_NE(outside.Err.find("leads out of the folder it is looked up in"), std::string::npos) << outside.Err;
}

TEST_F(ModCommands, ChecksAllThatLoadsAndUnhidesWhereTheArchiveLies)
{
    const auto first = Game({"check", "--mods", "@C;@B;@A"});
    EXPECT_EQ(first.Status, 1);
    // The folders stand in load order, the reverse of the mod line. The three archives are the
    // tanks.pbo of @A, the hidden helper.pbx and base.pbo; that of @B is skipped, so its unmet
    // need for Gone does not show.
    EXPECT_EQ(first.Out, "Checked 3 archives in @A\\addons, @B\\AddOns, @C\\addons, AddOns; the game is version 1.96.\n"
                         "\nMissing\n  @A\\addons\\tanks.pbo (ATanks) needs Helper, which the hidden addon "
                         "@C\\addons\\helper.pbx provides\n"
                         "\nUnhiding these addons provides what is missing: @C\\addons\\helper.pbx\n");
    // The archive to unhide lies in the folder of @C and not in the one given with --folder, so
    // the rename has to follow the archive.
    const auto fixed = Game({"check", "--mods", "@C;@B;@A", "--unhide"});
    EXPECT_EQ(fixed.Status, 0) << fixed.Out << fixed.Err;
    EXPECT_TRUE(Root.Exists("Game/@C/addons/helper.pbo"));
    // The other order loads @B's tanks, whose need nothing meets.
    const auto other = Game({"check", "--mods", "@A;@B"});
    EXPECT_EQ(other.Status, 1);
    EXPECT_NE(other.Out.find("@B\\AddOns\\tanks.pbo (BTanks) needs Gone, which nothing that the game loads provides"),
              std::string::npos)
        << other.Out;
}

#ifndef _WIN32
TEST_F(ModCommands, KeepsNamedSetsAndSharesThemAsFiles)
{
    // The set keeps the order of its mods, which decides what loads.
    EXPECT_EQ(Run({"modset", "save", "Coop", "--mods", "@C;@A"}).Status, 0);
    EXPECT_EQ(Run({"modset", "list"}).Out, "Coop\t@C;@A\n");
    // Sets are found in any letter case; show prints one mod to a line.
    EXPECT_EQ(Run({"modset", "show", "coop"}).Out, "@C\n@A\n");
    // The status of 1 comes from the hidden helper.pbx that @A needs, which shows that the mods of
    // the named set were really used.
    EXPECT_EQ(Game({"check", "--modset", "Coop"}).Status, 1);
    EXPECT_EQ(Run({"modset", "export", "Coop", Root / "coop.modset"}).Status, 0);
    // The set is deleted so that the import below has to bring it back from the file.
    EXPECT_EQ(Run({"modset", "delete", "Coop"}).Status, 0);
    EXPECT_EQ(Run({"modset", "show", "Coop"}).Status, 1);

    EXPECT_EQ(Run({"modset", "import", Root / "coop.modset"}).Status, 0);
    // The imported set takes its name from the file, coop.modset, so it comes back with a small c
    // and with its mods in the same order.
    EXPECT_EQ(Run({"modset", "list"}).Out, "coop\t@C;@A\n");
    // The first line is good and the second is not, so a reader that stopped at the fault could
    // still have kept half a set.
    Root.Write("bad.modset", "@A\n@B;@C\n");
    const auto bad = Run({"modset", "import", Root / "bad.modset"});
    EXPECT_EQ(bad.Status, 1);
    EXPECT_EQ(bad.Err, Root / "bad.modset" + " is not a mod set: line 2: The mod name \"@B;@C\" holds a \";\", where "
                                             "the game splits its mod line.\n");
    // The refused file must leave no set behind, not even one holding its good first line.
    EXPECT_EQ(Run({"modset", "list"}).Out, "coop\t@C;@A\n");
    // A name that a set cannot have, and modset without an action, are both wrong command lines.
    EXPECT_EQ(Run({"modset", "save", "a|b", "--mods", "@A"}).Status, 2);
    EXPECT_EQ(Run({"modset"}).Status, 2);
}
#endif

} // namespace
