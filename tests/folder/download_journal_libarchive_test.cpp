#include "folder/installation.h"

#include "download/download_writer.h"
#include "journal/history.h"
#include "journal/reversal.h"
#include "platform/names_in.h"
#include "platform/scoped_environment.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace download_testing;
using testing_support::NamesIn;
using Tree = std::set<std::string>;

const std::string AddonPbo = "addon bytes";

// A game whose "AddOns" holds old.pbo, a download that brings a mod folder and a new old.pbo,
// and a plain archive; a trash and a journal of the test's own.
class DownloadJournal : public testing::Test {
protected:
    DownloadJournal()
    {
        Environment.Set("XDG_DATA_HOME", Root / "share");
        std::filesystem::create_directories(Root / "Game/AddOns");
        std::filesystem::create_directories(Root / "downloads");
        Root.Write("Game/AddOns/old.pbo", "old");
        Root.Write("downloads/Jeep.pbo", "jeep");
        Root.Write("downloads/ECP_1.085.zip",
                   WriteDownload(Format::Zip, {File("@ECP/addons/ecp_a.pbo", AddonPbo), File("@ECP/addons/ecp_b.pbo", AddonPbo),
                                               File("@ECP/bin/config.bin", "raP"), File("old.pbo", "new old"),
                                               File("Readme.txt", "Enhanced Configuration Project\r\n")}));
    }

    // The download first, so that the plain archive's copy comes after every step of the download.
    folder::InstalledFiles Install(const folder::InstallProgress& progress = {}) const
    {
        const auto plan =
            folder::PlanInstall(Root / "Game/AddOns/", {Root / "downloads/ECP_1.085.zip", Root / "downloads/Jeep.pbo"}, Reading);
        return folder::InstallAddons(plan.Candidates, Reading, progress, {}, Journal);
    }

    // Every file and folder below the game's folder, with "/" after a folder.
    Tree GameTree() const
    {
        Tree tree;
        const std::filesystem::path game = Root / "Game";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(game))
            tree.insert(entry.path().lexically_relative(game).generic_string() + (entry.is_directory() ? "/" : ""));
        return tree;
    }

    const Tree Before{"AddOns/", "AddOns/old.pbo"};
    const Tree Installed{"AddOns/", "AddOns/old.pbo", "AddOns/Jeep.pbo", "@ECP/", "@ECP/addons/", "@ECP/addons/ecp_a.pbo",
                         "@ECP/addons/ecp_b.pbo", "@ECP/bin/", "@ECP/bin/config.bin"};

    testing_support::TempFolder Root;
    testing_support::ScopedEnvironment Environment;
    journal::Journal Journal{Root / "state/journal/"};
    platform::CodePageCodec Codec{1252};
    folder::DownloadReading Reading{Codec, {}};
};

TEST_F(DownloadJournal, UndoTakesAwayEveryFileAndFolderOfTheInstallAndBringsBackWhatItReplaced)
{
    const auto installed = Install();
    ASSERT_TRUE(installed.Failures.empty());
    EXPECT_EQ(GameTree(), Installed);
    EXPECT_EQ(Root.Read("Game/AddOns/old.pbo"), "new old");
    EXPECT_EQ(Root.Read("share/Trash/files/old.pbo"), "old");
    // The download and the plain archive are one change.
    EXPECT_EQ(journal::NextUndo(Journal)->What, "install of 2 addons, 1 mod folder");
    // The window words the batch from what it counts.
    EXPECT_EQ(journal::NextUndo(Journal)->Action, (journal::BatchAction{journal::ActionKind::Install, 2, 1, 0}));
    EXPECT_EQ(journal::ReadHistory(Journal).Batches.size(), 1u);

    const auto undone = journal::UndoLast(Journal);
    ASSERT_TRUE(undone);
    EXPECT_TRUE(undone->Failures.empty());
    EXPECT_EQ(GameTree(), Before);
    EXPECT_EQ(Root.Read("Game/AddOns/old.pbo"), "old");

    const auto redone = journal::RedoLast(Journal);
    ASSERT_TRUE(redone);
    EXPECT_TRUE(redone->Failures.empty());
    EXPECT_EQ(GameTree(), Installed);
    EXPECT_EQ(Root.Read("Game/AddOns/old.pbo"), "new old");
    EXPECT_EQ(Root.Read("Game/@ECP/addons/ecp_b.pbo"), AddonPbo);
}

// A file the player put into a folder of the install since stays, and so does its folder.
TEST_F(DownloadJournal, UndoLeavesAFolderThatHoldsAFileOfThePlayers)
{
    ASSERT_TRUE(Install().Failures.empty());
    Root.Write("Game/@ECP/bin/mine.txt", "mine");

    const auto undone = journal::UndoLast(Journal);
    ASSERT_TRUE(undone);
    ASSERT_EQ(undone->Failures.size(), 2u);
    EXPECT_EQ(GameTree(), (Tree{"AddOns/", "AddOns/old.pbo", "@ECP/", "@ECP/bin/", "@ECP/bin/mine.txt"}));
    EXPECT_EQ(journal::DescribeStep(undone->Failures[0].What, undone->Folder), "@ECP/bin/ removed as an empty folder");
}

// Two downloads of one install that hold the same addon: the later one wins, as its plan said,
// and an undo leaves neither.
TEST_F(DownloadJournal, ALaterDownloadReplacesTheFileOfAnEarlierOneAndUndoTakesBoth)
{
    Root.Write("downloads/One.zip", WriteDownload(Format::Zip, {File("t72.pbo", "one")}));
    Root.Write("downloads/Two.zip", WriteDownload(Format::Zip, {File("t72.pbo", "two")}));
    const auto plan =
        folder::PlanInstall(Root / "Game/AddOns/", {Root / "downloads/One.zip", Root / "downloads/Two.zip"}, Reading);
    ASSERT_EQ(folder::ReplaceQuestions(plan).size(), 1u);

    const auto installed = folder::InstallAddons(plan.Candidates, Reading, {}, {}, Journal);

    EXPECT_TRUE(installed.Failures.empty());
    EXPECT_EQ(Root.Read("Game/AddOns/t72.pbo"), "two");
    ASSERT_TRUE(journal::UndoLast(Journal));
    EXPECT_EQ(GameTree(), Before);
}

class DownloadJournalCut : public DownloadJournal, public testing::WithParamInterface<journal::Recovery> {};

// The program is killed as the plain archive's copy begins, after every step of the download and
// before the marks of their ends were written: the files tell the recovery what was done.
TEST_P(DownloadJournalCut, ARecoveryFinishesOrUndoesAnInstallKilledBetweenItsSteps)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        (void)Install([](const std::string& name, std::uint64_t, std::uint64_t) {
            if (name == "Jeep.pbo")
                ::_exit(0);
        });
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(GameTree(), (Tree{"AddOns/", "AddOns/old.pbo", "@ECP/", "@ECP/addons/", "@ECP/addons/ecp_a.pbo",
                                "@ECP/addons/ecp_b.pbo", "@ECP/bin/", "@ECP/bin/config.bin"}));

    const auto unfinished = journal::ReadUnfinished(Journal);
    ASSERT_EQ(unfinished.Batches.size(), 1u);
    EXPECT_EQ(journal::StoppedText(unfinished.Batches[0].Record),
              "Brimvale stopped while installing 2 addons, 1 mod folder into " + Root / "Game/" + " (6 of 9 changes done).");
    const auto recovered = journal::Recover(Journal, unfinished.Batches[0], GetParam());
    ASSERT_TRUE(recovered);
    EXPECT_TRUE(recovered->Failures.empty());
    EXPECT_TRUE(journal::ReadUnfinished(Journal).Batches.empty());
    if (GetParam() == journal::Recovery::Finish) {
        EXPECT_EQ(GameTree(), Installed);
        EXPECT_EQ(Root.Read("Game/AddOns/Jeep.pbo"), "jeep");
        EXPECT_EQ(Root.Read("Game/AddOns/old.pbo"), "new old");
    } else {
        EXPECT_EQ(GameTree(), Before);
        EXPECT_EQ(Root.Read("Game/AddOns/old.pbo"), "old");
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, DownloadJournalCut, testing::Values(journal::Recovery::Finish, journal::Recovery::Undo),
                         [](const testing::TestParamInfo<journal::Recovery>& info) {
                             return info.param == journal::Recovery::Finish ? "Finish" : "Undo";
                         });

} // namespace
