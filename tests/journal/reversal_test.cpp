/*
 * Checks undoing, redoing and recovering journalled file changes against real files in a temporary
 * folder. Change runs a batch of steps through the journal; the tests then call the undo, redo or
 * recovery functions and compare the names and contents that are left. A batch that Change cuts
 * short has no end mark, and the recovery tests read it back. Journal and addons live in separate
 * folders, so a listing of the addons shows none of the journal's own files.
 */
#include "journal/reversal.h"

#include "journal/history.h"
#include "journal/step_runner.h"
#include "platform/file_system.h"
#include "platform/names_in.h"
#include "platform/replacement_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using journal::Step;
using journal::StepKind;
using testing_support::NamesIn;
using Names = std::set<std::string>;

class Reversal : public testing::Test {
protected:
    Reversal()
    {
        for (const char* name : {"A.pbo", "B.pbo", "C.pbo"})
            Addons.Write(name, name);
    }

    std::string At(const std::string& name) const { return Addons / name; }

    // Builds one rename per name without touching a file: Hides({"A"}) gives the step A.pbo ->
    // A.pbx in full paths. The order of the names is the order of the steps.
    std::vector<Step> Hides(const std::vector<std::string>& names) const
    {
        std::vector<Step> steps;
        for (const auto& name : names)
            steps.push_back({StepKind::Rename, At(name + ".pbo"), At(name + ".pbx"), {}});
        return steps;
    }

    // Carries out a batch as the operations do; stopAfter steps, when given, it ends as a killed
    // program would: without its end mark.
    void Change(const std::string& what, std::vector<Step> steps, std::size_t stopAfter = SIZE_MAX) const
    {
        journal::BatchHeader header;
        header.What = what;
        header.Doing = "changing";
        // The steps are counted here because they are moved into Begin below; after that only the
        // batch's own list may be read.
        header.Action = {journal::ActionKind::Hide, steps.size()};
        header.Folder = Addons.Path();
        auto batch = Journal.Begin(header, std::move(steps));
        ASSERT_TRUE(batch) << batch.error().Text;
        for (std::size_t i = 0; i < batch->Steps().size() && i < stopAfter; ++i)
            ASSERT_TRUE(journal::RunStep(Journal, *batch, batch->Steps()[i]));
        // Only the default ends the batch. Any given stopAfter, even one as large as the number of
        // steps, leaves it unfinished, and the batch object is gone once Change returns.
        if (stopAfter == SIZE_MAX) {
            ASSERT_TRUE(batch->Finish());
        }
    }

    testing_support::TempFolder Addons;
    testing_support::TempFolder State;
    journal::Journal Journal{State.Path()};
};

TEST_F(Reversal, UndoAndRedoActOnTheLastBatchAndANewChangeEndsTheRedo)
{
    Change("hide of 2 addons", Hides({"A", "B"}));
    Change("hide of 1 addon", Hides({"C"}));
    EXPECT_EQ(journal::NextUndo(Journal)->What, "hide of 1 addon");
    EXPECT_EQ(journal::NextRedo(Journal), std::nullopt);

    // A dry run reports the steps an undo would take, here with source and target swapped, but
    // moves nothing.
    const auto dry = journal::UndoLast(Journal, journal::Run::Dry);
    ASSERT_TRUE(dry);
    EXPECT_EQ(journal::DescribeStep(dry->Steps.at(0), Addons.Path()), "C.pbx -> C.pbo");
    EXPECT_EQ(NamesIn(Addons.Path()), (Names{"A.pbx", "B.pbx", "C.pbx"}));

    ASSERT_TRUE(journal::UndoLast(Journal));
    EXPECT_EQ(NamesIn(Addons.Path()), (Names{"A.pbx", "B.pbx", "C.pbo"}));
    // The first undo has used up the C batch, so this one reaches the older batch. A third finds
    // nothing left.
    const auto second = journal::UndoLast(Journal);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->What, "hide of 2 addons");
    EXPECT_EQ(second->Done, 2u);
    EXPECT_EQ(NamesIn(Addons.Path()), (Names{"A.pbo", "B.pbo", "C.pbo"}));
    EXPECT_EQ(journal::UndoLast(Journal).error().Kind, platform::ReasonKind::NotFound);

    // Redo goes forward in the order the undos went back.
    // A redo names the change it makes again, by its words and by its action.
    EXPECT_EQ(journal::NextRedo(Journal)->What, "hide of 2 addons");
    EXPECT_EQ(journal::NextRedo(Journal)->Action, (journal::BatchAction{journal::ActionKind::Hide, 2}));
    ASSERT_TRUE(journal::RedoLast(Journal));
    EXPECT_EQ(NamesIn(Addons.Path()), (Names{"A.pbx", "B.pbx", "C.pbo"}));
    // A redone batch is undone like any other.
    EXPECT_EQ(journal::NextUndo(Journal)->What, "hide of 2 addons");

    // The earlier hide of C is still waiting to be redone here. The new batch ends that, even
    // though it makes the same change.
    Change("hide of 1 addon", Hides({"C"}));
    EXPECT_EQ(journal::NextRedo(Journal), std::nullopt);
    EXPECT_EQ(journal::RedoLast(Journal).error().Kind, platform::ReasonKind::NotFound);
}

// A file renamed again, replaced or gone since is not forced back; the others are.
TEST_F(Reversal, UndoLeavesAFileThatChangedSinceAndGoesOn)
{
    Change("hide of 3 addons", Hides({"A", "B", "C"}));
    // A.pbx loses the name the undo looks for, and the new B.pbo takes the name B.pbx would go
    // back to. Only C can still be reversed.
    ASSERT_TRUE(platform::RenameNoReplace(At("A.pbx"), At("A-renamed.pbx")));
    Addons.Write("B.pbo", "another B");
    const auto undone = journal::UndoLast(Journal);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->Done, 1u);
    // Steps are undone last to first: C succeeds, then B fails, then A, so B is Failures[0].
    // UndoLast itself still succeeds; files it had to leave are only listed.
    ASSERT_EQ(undone->Failures.size(), 2u);
    EXPECT_EQ(undone->Failures[0].What.Path, At("B.pbx"));
    EXPECT_EQ(undone->Failures[0].Reason.Text, "a file of that name already exists");
    EXPECT_FALSE(undone->Failures[1].Reason.Text.empty());
    EXPECT_EQ(NamesIn(Addons.Path()), (Names{"A-renamed.pbx", "B.pbo", "B.pbx", "C.pbo"}));
    EXPECT_EQ(Addons.Read("B.pbo"), "another B");
}

TEST_F(Reversal, AReplacedFileGetsItsOldContentBackAndAgain)
{
    const std::string file = At("comments.txt");
    Addons.Write("comments.txt", "old");
    // The copy has to be kept while the file still holds "old". It is not handed to the step
    // below, so the undo has to find it through the journal.
    const auto kept = Journal.KeepCopy(file);
    ASSERT_TRUE(kept);
    Addons.Write("new-content", "new");
    Change("comment of A", {{StepKind::Replace, file, At("new-content"), {}}});
    EXPECT_EQ(Addons.Read("comments.txt"), "new");

    ASSERT_TRUE(journal::UndoLast(Journal));
    EXPECT_EQ(Addons.Read("comments.txt"), "old");
    ASSERT_TRUE(journal::RedoLast(Journal));
    EXPECT_EQ(Addons.Read("comments.txt"), "new");

    // Another program's save since is not overwritten by an undo.
    Addons.Write("comments.txt", "theirs");
    // The redo left "new" in the file, so "theirs" no longer matches what the batch wrote, and the
    // step is listed as a failure.
    const auto undone = journal::UndoLast(Journal);
    ASSERT_TRUE(undone);
    ASSERT_EQ(undone->Failures.size(), 1u);
    EXPECT_EQ(undone->Failures[0].Reason.Text, "it was changed since");
    EXPECT_EQ(Addons.Read("comments.txt"), "theirs");
}

// The program stopped after two of three renames: recovery finds it, and finishing or undoing
// leaves every addon once, in the state the choice says.
TEST_F(Reversal, RecoveryFinishesOrUndoesABatchThatStoppedHalfWay)
{
    // One fixture serves all three choices, so each pass must leave three .pbo files and no
    // unfinished batch, or the next pass would start wrong.
    for (const auto choice : {journal::Recovery::Finish, journal::Recovery::Undo, journal::Recovery::Leave}) {
        SCOPED_TRACE(static_cast<int>(choice));
        Change("hide of 3 addons", Hides({"A", "B", "C"}), 2);
        const auto unfinished = journal::ReadUnfinished(Journal);
        ASSERT_EQ(unfinished.Batches.size(), 1u);
        EXPECT_EQ(journal::StoppedText(unfinished.Batches[0].Record),
                  "Brimvale stopped while changing " + Addons.Path() + " (2 of 3 renames done).");
        ASSERT_TRUE(journal::Recover(Journal, unfinished.Batches[0], choice));
        // Each choice settles the batch, Leave included: it changes no file, yet the batch is not
        // offered again.
        EXPECT_TRUE(journal::ReadUnfinished(Journal).Batches.empty());
        const Names expected = choice == journal::Recovery::Finish ? Names{"A.pbx", "B.pbx", "C.pbx"}
                               : choice == journal::Recovery::Undo ? Names{"A.pbo", "B.pbo", "C.pbo"}
                                                                   : Names{"A.pbx", "B.pbx", "C.pbo"};
        EXPECT_EQ(NamesIn(Addons.Path()), expected);
        // Brings back what the choice left hidden: three files after Finish, none after Undo, two
        // after Leave. These renames bypass the journal.
        for (const std::string name : {"A", "B", "C"}) {
            if (platform::IsFile(At(name + ".pbx"))) {
                ASSERT_TRUE(platform::RenameNoReplace(At(name + ".pbx"), At(name + ".pbo")));
            }
        }
    }
}

// A rename made just before the program was killed, with no mark yet, is known by the files.
TEST_F(Reversal, RecoveryKnowsAStepDoneWithoutItsMark)
{
    Change("hide of 3 addons", Hides({"A", "B", "C"}), 1);
    // A is renamed and marked, B is renamed here without a mark, and C was not begun. The undo
    // must restore A and B and not count the untouched C as a failure.
    ASSERT_TRUE(platform::RenameNoReplace(At("B.pbo"), At("B.pbx")));
    auto unfinished = journal::ReadUnfinished(Journal);
    ASSERT_EQ(unfinished.Batches.size(), 1u);
    const auto undone = journal::Recover(Journal, unfinished.Batches[0], journal::Recovery::Undo);
    ASSERT_TRUE(undone);
    EXPECT_TRUE(undone->Failures.empty());
    EXPECT_EQ(NamesIn(Addons.Path()), (Names{"A.pbo", "B.pbo", "C.pbo"}));
}

TEST_F(Reversal, ABatchUnderWayIsNoneToRecover)
{
    journal::BatchHeader header;
    header.Folder = Addons.Path();
    // Keep running in scope through the checks. A batch dropped by Change without its end mark
    // counts as unfinished; this one is still held and is listed as Live instead.
    auto running = Journal.Begin(header, Hides({"A"}));
    ASSERT_TRUE(running);
    EXPECT_TRUE(journal::ReadUnfinished(Journal).Batches.empty());
    EXPECT_TRUE(journal::ReadUnfinished(Journal).Damaged.empty());
    const auto history = journal::ReadHistory(Journal);
    ASSERT_EQ(history.Batches.size(), 1u);
    EXPECT_TRUE(history.Batches[0].Live);
}

// A damaged or cut file is set aside and said, and no file is changed on its word.
TEST_F(Reversal, ADamagedJournalFileIsSetAsideAndNothingIsDoneOnItsWord)
{
    Change("hide of 3 addons", Hides({"A", "B", "C"}), 2);
    const auto files = Journal.BatchFiles();
    ASSERT_EQ(files.size(), 1u);
    const std::string bytes = platform::ReadFileBytes(files[0], 1 << 20).value();
    // Each cut is taken from the saved bytes, so the second pass does not depend on what the first
    // left.
    for (const std::size_t cut : {std::size_t{3}, bytes.size() / 2}) {
        SCOPED_TRACE(cut);
        ASSERT_TRUE(platform::ReplaceFileContents(files[0], bytes.substr(0, cut)));
        const auto unfinished = journal::ReadUnfinished(Journal);
        EXPECT_TRUE(unfinished.Batches.empty());
        ASSERT_EQ(unfinished.Damaged.size(), 1u);
        EXPECT_NE(journal::DamagedText(unfinished.Damaged[0]).find("could not be read"), std::string::npos);
        EXPECT_TRUE(platform::IsFile(unfinished.Damaged[0].KeptAs));
        EXPECT_TRUE(Journal.BatchFiles().empty());
        EXPECT_EQ(NamesIn(Addons.Path()), (Names{"A.pbx", "B.pbx", "C.pbo"}));
        // Moves the file back to its journal name, so the next pass can cut it and again finds
        // just one damaged file.
        ASSERT_TRUE(platform::RenameNoReplace(unfinished.Damaged[0].KeptAs, files[0]));
    }
}

TEST_F(Reversal, TheJournalKeepsTheLastBatchesAndNeverOneThatAwaitsRecovery)
{
    Change("hide of 1 addon", Hides({"A"}), 0);
    for (std::size_t i = 0; i < journal::KeptBatches + 5; ++i) {
        // Renames B back and forth so that each step finds its source: i = 0 makes B.pbx, i = 1
        // makes B.pbo again.
        const bool hide = i % 2 == 0;
        Change("change", {{StepKind::Rename, At(hide ? "B.pbo" : "B.pbx"), At(hide ? "B.pbx" : "B.pbo"), {}}});
    }
    const auto files = Journal.BatchFiles();
    // KeptBatches + 6 batches were begun, so six finished ones have gone. The waiting one is the
    // oldest, yet it stays and counts towards the limit.
    EXPECT_EQ(files.size(), journal::KeptBatches);
    EXPECT_EQ(journal::ReadUnfinished(Journal).Batches.size(), 1u);
}

} // namespace
