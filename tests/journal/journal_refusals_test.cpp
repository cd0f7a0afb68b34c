#include "journal/journal_refusals.h"

#include "journal/reversal.h"
#include "journal/step_runner.h"
#include "platform/file_system.h"
#include "support/temp_folder.h"

#ifndef _WIN32
#include "support/file_size_limit.h"
#endif

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::ReasonKind;
using testing_support::TempFolder;

// What the window words: the kind, what it names and the kind of the reason it rests on; the
// text is the command line's English, which stays as it was.
struct Refusal {
    ReasonKind Kind;
    std::vector<std::string> Names;
    ReasonKind Grounds;
    std::string Text;
};

Refusal Of(const platform::Reason& reason)
{
    return {reason.Kind, reason.Names, reason.Grounds.empty() ? ReasonKind::Failed : reason.Grounds.front().Kind, reason.Text};
}

std::string GroundsText(const platform::Reason& reason)
{
    return reason.Grounds.empty() ? std::string("(none)") : reason.Grounds.front().Text;
}

class JournalRefusals : public testing::Test {
protected:
    JournalRefusals() { Addons.Write("comments.txt", "old"); }

    journal::BatchHeader Header() const
    {
        journal::BatchHeader header;
        header.What = "hide of 1 addon";
        header.Doing = "hiding 1 addon in";
        header.Action = {journal::ActionKind::Hide, 1};
        header.Folder = Addons.Path();
        return header;
    }

    std::vector<journal::Step> Hide() const
    {
        return {{journal::StepKind::Rename, Addons / "A.pbo", Addons / "A.pbx", {}}};
    }

    TempFolder Addons;
    TempFolder State;
};

// A journal whose folder cannot be made, as a file stands in its way: the batch, the copy of a
// file's content and an undo are all refused with the folder and the system's words.
TEST_F(JournalRefusals, AJournalFolderThatCannotBeMadeRefusesEveryBatch)
{
    State.Write("blocked", "a file, not a folder");
    const std::string folder = State / "blocked/journal/";
    const journal::Journal journal(folder);

    const auto begun = journal.Begin(Header(), Hide());
    const auto kept = journal.KeepCopy(Addons / "comments.txt");
    const auto undone = journal::UndoLast(journal);
    for (const platform::Reason* refused : {&begun.error(), &kept.error(), &undone.error()}) {
        const Refusal refusal = Of(*refused);
        EXPECT_EQ(refusal.Kind, ReasonKind::JournalUnwritable) << refusal.Text;
        EXPECT_EQ(refusal.Names, std::vector<std::string>{folder});
        EXPECT_EQ(refusal.Grounds, ReasonKind::Failed);
        EXPECT_FALSE(GroundsText(*refused).empty());
        EXPECT_EQ(refusal.Text, "Cannot write the journal in " + folder + ": " + GroundsText(*refused));
    }
}

TEST_F(JournalRefusals, ABatchStillBeingWrittenCannotBeTakenOver)
{
    const journal::Journal journal(State.Path());
    auto begun = journal.Begin(Header(), Hide());
    ASSERT_TRUE(begun);
    const std::string path = journal.BatchFiles().at(0);

    const auto resumed = journal.Resume(path, {});
    ASSERT_FALSE(resumed);
    const Refusal refusal = Of(resumed.error());
    EXPECT_EQ(refusal.Kind, ReasonKind::JournalFileUnwritable);
    EXPECT_EQ(refusal.Names, std::vector<std::string>{path});
    EXPECT_EQ(refusal.Text, "Cannot write the journal file " + path + ": " + GroundsText(resumed.error()));
#ifndef _WIN32
    // Windows refuses a second writer's handle before its lock is reached, in its own words.
    EXPECT_EQ(refusal.Grounds, ReasonKind::WrittenByAnother);
#endif
    begun->Abandon();
}

// The lock of reversals is a file of the journal's folder; a folder of that name stops it at once.
TEST_F(JournalRefusals, AnUndoThatCannotLockTheJournalSaysWhy)
{
    ASSERT_TRUE(platform::CreateFolder(State / "reversal.lock"));
    const journal::Journal journal(State.Path());
    const auto undone = journal::UndoLast(journal);
    ASSERT_FALSE(undone);
    const Refusal refusal = Of(undone.error());
    EXPECT_EQ(refusal.Kind, ReasonKind::JournalUnlocked);
    EXPECT_EQ(refusal.Names, std::vector<std::string>{State.Path()});
    EXPECT_EQ(refusal.Text, "Cannot lock the journal: " + GroundsText(undone.error()));
}

#ifndef _WIN32
// A copy that the disk refuses half-way, which no permission can give to root.
TEST_F(JournalRefusals, ACopyThatCannotBeKeptNamesTheFileAndTheFolder)
{
    Addons.Write("comments.txt", std::string(4096, 'c'));
    const journal::Journal journal(State.Path());
    const testing_support::FileSizeLimit limit(1024);
    ASSERT_TRUE(limit.Active);
    const auto kept = journal.KeepCopy(Addons / "comments.txt");
    ASSERT_FALSE(kept);
    const Refusal refusal = Of(kept.error());
    EXPECT_EQ(refusal.Kind, ReasonKind::CopyNotKept);
    EXPECT_EQ(refusal.Names, (std::vector<std::string>{Addons / "comments.txt", State.Path()}));
    EXPECT_EQ(refusal.Text, "Cannot keep a copy of " + Addons / "comments.txt" + " in " + State.Path() + ": " +
                                GroundsText(kept.error()));
}
#endif

struct StepCase {
    const char* Name;
    journal::Step Step; // paths within the addon folder
    ReasonKind Kind;
    bool NamesOther;
    std::string Text; // "{other}" for the step's Other, "{why}" for the system's words
};

std::string Expanded(std::string text, const std::string& placeholder, const std::string& by)
{
    if (const auto at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), by);
    return text;
}

class StepRefusals : public JournalRefusals, public testing::WithParamInterface<StepCase> {};

// A step whose files no longer stand as it expects is left undone with its own kind.
TEST_P(StepRefusals, AStepLeftUndoneSaysWhyByItsKind)
{
    const StepCase& test = GetParam();
    ASSERT_TRUE(platform::CreateFolder(Addons / "folder"));
    journal::Step step = test.Step;
    step.Path = Addons / step.Path;
    if (!step.Other.empty() && step.Other != journal::NoFile)
        step.Other = Addons / step.Other;
    auto batch = journal::Journal::Off().Begin(Header(), {step});
    ASSERT_TRUE(batch);
    const auto ran = journal::RunStep(journal::Journal::Off(), *batch, step);
    ASSERT_FALSE(ran);
    EXPECT_EQ(ran.error().Kind, test.Kind);
    EXPECT_EQ(ran.error().Names, test.NamesOther ? std::vector<std::string>{step.Other} : std::vector<std::string>{});
    EXPECT_EQ(ran.error().Text, Expanded(Expanded(test.Text, "{other}", step.Other), "{why}", GroundsText(ran.error())));
}

std::vector<StepCase> StepCases()
{
    return {
#ifndef _WIN32
        // Windows finds a file in its Recycle Bin only by restoring it, and says so in its words.
        StepCase{"NotInTrash", {journal::StepKind::Restore, "A.pbo", "trash/A.pbo", "A.pbo.trashinfo"},
                 ReasonKind::NotInTrash, false, "it is no longer in the trash"},
#endif
        StepCase{"ChangedSince", {journal::StepKind::Replace, "comments.txt", "new", "0123"}, ReasonKind::ChangedSince,
                 false, "it was changed since"},
        StepCase{"ContentNotKept", {journal::StepKind::Replace, "comments.txt", {}, {}}, ReasonKind::ContentNotKept,
                 false, "its new content was not kept"},
        StepCase{"KeptContentUnreadable", {journal::StepKind::Replace, "comments.txt", "folder", {}},
                 ReasonKind::KeptContentUnreadable, false, "its kept content cannot be read: {why}"},
        StepCase{"NewContentGone", {journal::StepKind::Place, "A.pbo", "A.pbo.new", {}}, ReasonKind::NewContentGone,
                 false, "its new content is no longer there"},
        StepCase{"SourceGone", {journal::StepKind::Create, "A.pbo", "gone.pbo", {}}, ReasonKind::SourceGone, true,
                 "its source {other} is no longer there"},
    };
}

INSTANTIATE_TEST_SUITE_P(Steps, StepRefusals, testing::ValuesIn(StepCases()),
                         [](const testing::TestParamInfo<StepCase>& info) { return info.param.Name; });

} // namespace
