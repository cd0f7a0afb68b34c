#include "cli/program_run.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include "platform/scoped_environment.h"

#include <csignal>
#include <random>
#include <sched.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

extern char** environ;
#endif

namespace {

using testing_support::ProgramRun;
using Arguments = std::vector<std::string>;
using Files = std::set<std::string>;

// A made-up addon folder, and on Linux a home, settings, trash and journal of the test's own.
class JournalCommands : public testing::Test {
protected:
    JournalCommands()
    {
        std::filesystem::create_directories(Root / "addons");
#ifndef _WIN32
        std::filesystem::create_directories(Root / "home");
        Environment.Set("WINEPREFIX", Root / "prefix");
        Environment.Set("XDG_CONFIG_HOME", Root / "config");
        Environment.Set("HOME", Root / "home");
        Environment.Set("XDG_DATA_HOME", Root / "home/.local/share");
        Environment.Set("XDG_CACHE_HOME", Root / "home/.cache");
        Environment.Set("XDG_STATE_HOME", Root / "home/.local/state");
#endif
    }

    std::string Folder() const { return Root / "addons"; }
    std::string Addon(const std::string& name) const { return Root / ("addons/" + name); }

    Files Addons() const
    {
        Files names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder()))
            names.insert(entry.path().filename().string());
        return names;
    }

    // The batches of this test's folder: on Windows every test's journal is the prefix's one.
    nlohmann::json Batches() const
    {
        nlohmann::json ours = nlohmann::json::array();
        for (const auto& batch : nlohmann::json::parse(Cli({"history", "--json"}, false).Out)) {
            if (batch["folder"].get<std::string>().starts_with(Folder()))
                ours.push_back(batch);
        }
        return ours;
    }

    ProgramRun Cli(Arguments arguments, bool inFolder = true) const
    {
        if (inFolder)
            arguments.insert(arguments.end(), {"--folder", Folder()});
        return testing_support::RunProgram(testing_support::ProgramBeside("brimvale-cli"), arguments);
    }

    testing_support::TempFolder Root;
#ifndef _WIN32
    testing_support::ScopedEnvironment Environment;
#endif
};

TEST_F(JournalCommands, UndoAndRedoTheLastCommandAndListTheHistory)
{
    Root.Write("addons/A.pbo", "a");
    Root.Write("addons/B.pbo", "b");
    ASSERT_EQ(Cli({"hide", "A", "B"}).Status, 0);
    ASSERT_EQ(Cli({"comment", "A", "--set", "desert", "--style", "brimvale"}).Status, 0);
    const std::string comments = Root.Read("addons/comments.dat");

    EXPECT_EQ(Cli({"history"}, false).Status, 0);
    const auto batches = Batches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0]["what"], "hide of 2 addons");
    EXPECT_EQ(batches[0]["done"], 2);
    EXPECT_EQ(batches[1]["what"], "comment of A");
    EXPECT_EQ(batches[1]["next"], "undo");

    // The comment file goes back to what it was: there was none. The lock file of every save stays.
    ASSERT_EQ(Cli({"undo"}, false).Status, 0);
    EXPECT_EQ(Addons(), (Files{"A.pbx", "B.pbx", "comments.dat.lock"}));
    const auto dry = Cli({"undo", "--dry-run"}, false);
    EXPECT_EQ(dry.Status, 0);
    EXPECT_EQ(dry.Out, "B.pbx -> B.pbo\nA.pbx -> A.pbo\n");
    EXPECT_EQ(Addons(), (Files{"A.pbx", "B.pbx", "comments.dat.lock"}));
    const auto undone = Cli({"undo"}, false);
    EXPECT_EQ(undone.Status, 0);
    EXPECT_NE(undone.Err.find("Undone: hide of 2 addons"), std::string::npos) << undone.Err;
    EXPECT_EQ(Addons(), (Files{"A.pbo", "B.pbo", "comments.dat.lock"}));

    ASSERT_EQ(Cli({"redo"}, false).Status, 0);
    ASSERT_EQ(Cli({"redo"}, false).Status, 0);
    EXPECT_EQ(Addons(), (Files{"A.pbx", "B.pbx", "comments.dat", "comments.dat.lock"}));
    EXPECT_EQ(Root.Read("addons/comments.dat"), comments);
    const auto nothing = Cli({"redo"}, false);
    EXPECT_EQ(nothing.Status, 1);
    EXPECT_EQ(nothing.Err, "Nothing was redone: there is nothing to redo\n");
}

// Two commands at once on one folder: each is a batch of its own, and an undo reverses only its own.
TEST_F(JournalCommands, TwoCommandsAtOnceAreUndoneEachOnItsOwn)
{
    Arguments first{"hide"};
    Arguments second{"hide"};
    for (int i = 0; i < 200; ++i) {
        Root.Write("addons/a" + std::to_string(i) + ".pbo", "");
        Root.Write("addons/b" + std::to_string(i) + ".pbo", "");
        first.push_back("a" + std::to_string(i));
        second.push_back("b" + std::to_string(i));
    }
    ProgramRun one;
    ProgramRun other;
    std::thread alongside([&] { other = Cli(second); });
    one = Cli(first);
    alongside.join();
    ASSERT_EQ(one.Status, 0) << one.Err;
    ASSERT_EQ(other.Status, 0) << other.Err;

    ASSERT_EQ(Batches().size(), 2u);
    ASSERT_EQ(Cli({"undo"}, false).Status, 0);
    std::size_t active = 0;
    std::set<char> undoneGroups;
    for (const auto& name : Addons()) {
        if (name.ends_with(".pbo")) {
            ++active;
            undoneGroups.insert(name[0]);
        }
    }
    EXPECT_EQ(active, 200u);
    EXPECT_EQ(undoneGroups.size(), 1u);
    ASSERT_EQ(Cli({"undo"}, false).Status, 0);
    for (const auto& name : Addons())
        EXPECT_TRUE(name.ends_with(".pbo")) << name;
}

#ifndef _WIN32
TEST_F(JournalCommands, ADamagedJournalFileIsToldAndSetAsideAndTheCommandGoesOn)
{
    Root.Write("addons/A.pbo", "a");
    std::filesystem::create_directories(Root / "home/.local/state/Brimvale/journal");
    Root.Write("home/.local/state/Brimvale/journal/00000000000000001-1-0.bvj", "BVJ1\nHC3:x");
    const auto listed = Cli({"list"});
    EXPECT_EQ(listed.Status, 0);
    EXPECT_NE(listed.Err.find("could not be read"), std::string::npos) << listed.Err;
    EXPECT_TRUE(Root.Exists("home/.local/state/Brimvale/journal/damaged/00000000000000001-1-0.bvj"));
    EXPECT_EQ(Addons(), (Files{"A.pbo"}));
    EXPECT_EQ(Cli({"list"}).Err.find("could not be read"), std::string::npos);
}

// The command line killed at a random step of an apply of 10,000 renames, 20 times; after each,
// recovery (finish or undo, in turn) leaves every addon exactly once, in the state the choice says.
// It takes a few seconds by nature: 20 applies and recoveries of 10,000 renames each, run as
// processes, in a temporary folder so that nothing else slows the renames.
TEST_F(JournalCommands, AnApplyKilledAtAnyStepIsRecoveredWithEveryAddonOnce)
{
    constexpr int Addons = 10000;
    for (int i = 0; i < Addons; ++i)
        Root.Write("addons/addon" + std::to_string(i) + ".pbo", "");
    ASSERT_EQ(Cli({"save", Root / "active.fac"}).Status, 0);
    ASSERT_EQ(Cli({"hide", "--all"}).Status, 0);
    ASSERT_EQ(Cli({"save", Root / "hidden.fac"}).Status, 0);
    const std::string journalFolder = Root / "home/.local/state/Brimvale/journal";

    const auto countState = [&](const char* extension) {
        std::size_t count = 0;
        std::set<std::string> bases;
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(bases.insert(name.substr(0, name.size() - 4)).second) << name << " twice";
            count += name.ends_with(extension);
        }
        EXPECT_EQ(bases.size(), std::size_t{Addons});
        return count;
    };

    std::mt19937 random(20270102);
    bool hidden = true;
    int killed = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const std::string config = Root / (hidden ? "active.fac" : "hidden.fac");
        const std::size_t atStep = std::uniform_int_distribution<std::size_t>(0, 9000)(random);
        std::set<std::string> before;
        for (const auto& entry : std::filesystem::directory_iterator(journalFolder))
            before.insert(entry.path().string());

        const std::string program = testing_support::ProgramBeside("brimvale-cli");
        std::vector<std::string> line{program, "apply", config, "--folder", Folder()};
        std::vector<char*> argv;
        for (auto& argument : line)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        ASSERT_EQ(::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);

        // The batch's file appears with its plan; each mark after it is one byte.
        std::string batchFile;
        off_t planSize = -1;
        int status = 0;
        while (::waitpid(child, &status, WNOHANG) == 0) {
            if (batchFile.empty()) {
                for (const auto& entry : std::filesystem::directory_iterator(journalFolder)) {
                    const std::string path = entry.path().string();
                    if (path.ends_with(".bvj") && !before.contains(path))
                        batchFile = path;
                }
            }
            struct stat file {};
            if (!batchFile.empty() && ::stat(batchFile.c_str(), &file) == 0) {
                if (planSize < 0)
                    planSize = file.st_size;
                if (file.st_size >= planSize + static_cast<off_t>(atStep)) {
                    ::kill(child, SIGKILL);
                    ::waitpid(child, &status, 0);
                    break;
                }
            }
            ::sched_yield();
        }
        const bool wasKilled = WIFSIGNALED(status);
        killed += wasKilled;
        const bool finish = round % 2 == 0;
        if (wasKilled) {
            if (round == 0) {
                const auto told = Cli({"list", "--active"});
                EXPECT_EQ(told.Status, 0);
                EXPECT_NE(told.Err.find("awaits recovery"), std::string::npos) << told.Err;
            }
            const auto recovered = Cli({"recover", finish ? "--finish" : "--undo"}, false);
            ASSERT_EQ(recovered.Status, 0) << recovered.Err;
        }
        if (!wasKilled || finish)
            hidden = !hidden;
        EXPECT_EQ(countState(hidden ? ".pbx" : ".pbo"), std::size_t{Addons});
    }
    EXPECT_GE(killed, 15);
}
#endif

} // namespace
