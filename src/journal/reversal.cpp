#include "journal/reversal.h"

#include "journal/journal_refusals.h"
#include "journal/step_runner.h"
#include "platform/file_lock.h"
#include "platform/file_system.h"
#include "platform/trash.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace journal {

namespace {

// Only one program reverses a batch at a time, so that two undos never reverse the same one.
constexpr auto LockPatience = std::chrono::seconds(10);

platform::Status LockReversals(const Journal& journal, platform::FileLock& lock)
{
    if (!journal.IsOn())
        return platform::NotFound("no journal is kept");
    if (auto made = platform::CreateFolders(journal.Folder()); !made)
        return Unwritable(journal.Folder(), std::move(made).error());
    if (auto locked = lock.Acquire(journal.Folder() + "reversal.lock", LockPatience); !locked)
        return Unlocked(journal.Folder(), std::move(locked).error());
    return platform::Success();
}

// The steps that reverse the done steps of a batch, last first; a file deleted for good cannot
// come back and is reported.
std::vector<Step> ReversingSteps(const BatchRecord& record, std::vector<StepFailure>& failures)
{
    std::vector<Step> steps;
    for (std::size_t i = record.Steps.size(); i-- > 0;) {
        if (record.States[i].Result != Outcome::Done)
            continue;
        if (auto inverse = Inverse(record.Steps[i], record.States[i]))
            steps.push_back(std::move(*inverse));
        else
            failures.push_back({record.Steps[i], platform::Reason{platform::ReasonKind::DeletedForGood,
                                                                  "it was deleted for good, as its volume has no trash"}});
    }
    return steps;
}

platform::Result<Reversal> RunBatch(const Journal& journal, BatchHeader header, std::vector<Step> steps,
                                    Reversal reversal, Run run)
{
    reversal.What = header.What;
    reversal.Folder = header.Folder;
    reversal.Steps = steps;
    if (run == Run::Dry)
        return reversal;
    auto batch = journal.Begin(std::move(header), std::move(steps));
    if (!batch)
        return std::move(batch).error();
    for (const auto& step : batch->Steps()) {
        if (auto ran = RunStep(journal, *batch, step); !ran)
            reversal.Failures.push_back({step, ran.error()});
        else
            ++reversal.Done;
    }
    if (auto ended = batch->Finish(); !ended)
        return std::move(ended).error();
    return reversal;
}

platform::Result<Reversal> Reverse(const Journal& journal, const BatchFile& target, BatchKind kind, Run run)
{
    Reversal reversal;
    auto steps = ReversingSteps(target.Record, reversal.Failures);
    const auto& reversed = target.Record.Header;
    BatchHeader header;
    header.Kind = kind;
    header.What = reversed.What;
    header.Action = reversed.Action;
    header.Doing = (kind == BatchKind::Undo ? "undoing " : "redoing ") + reversed.What + " in";
    header.Folder = reversed.Folder;
    header.Reverses = reversed.Id;
    return RunBatch(journal, std::move(header), std::move(steps), std::move(reversal), run);
}

const BatchFile* LastOf(const std::vector<const BatchFile*>& stack)
{
    return stack.empty() ? nullptr : stack.back();
}

bool ReplacedBy(const Step& trash, const StepState& state, const Step& next)
{
    return trash.Kind == StepKind::Trash && state.Intended && (next.Kind == StepKind::Place || next.Kind == StepKind::Create)
           && next.Path == trash.Path && platform::IsInTrash({state.Place, state.Note});
}

// Marks the steps that the program may have ended without their marks written, as the files
// tell: no more than the marks that wait to be written together, after the last one written. A
// step among them that is not done failed, or was not reached when it is after the last done one.
void SettleUnmarked(Batch& resumed, BatchRecord& record)
{
    const auto first = std::find_if(record.States.begin(), record.States.end(),
                                    [](const StepState& state) { return state.Result == Outcome::NotRun; });
    const std::size_t from = static_cast<std::size_t>(first - record.States.begin());
    const std::size_t to = std::min(record.Steps.size(), from + MarksPerWrite + 1);
    std::vector<bool> done(to - from);
    std::size_t reached = from;
    for (std::size_t i = from; i < to; ++i) {
        done[i - from] = WasDone(record.Steps[i], record.States[i]);
        // A file that went to the trash for a new one to take its name is known by the new one,
        // which the trash's step alone would take for the old file still there.
        if (done[i - from] && i > from && ReplacedBy(record.Steps[i - 1], record.States[i - 1], record.Steps[i]))
            done[i - 1 - from] = true;
        if (done[i - from])
            reached = i + 1;
    }
    for (std::size_t i = from; i < to; ++i) {
        StepState& state = record.States[i];
        const Step& step = record.Steps[i];
        if (!done[i - from] && state.Intended && step.Kind == StepKind::Trash)
            platform::ReleaseTrashPlace({state.Place, state.Note});
        if (i >= reached)
            continue;
        if (!done[i - from]) {
            resumed.Failed();
            state.Result = Outcome::Failed;
        } else if (step.Kind == StepKind::Replace) {
            resumed.DoneLeaving(state.Note = HashOfFile(step.Path));
            state.Result = Outcome::Done;
        } else {
            resumed.Done();
            state.Result = Outcome::Done;
        }
    }
}

// The new files that a stopped batch made whole beside their targets and never put in place are
// its own, not the user's: an undo takes them away, so that the folders it made are left empty.
void RemoveUnplaced(const BatchRecord& record)
{
    for (std::size_t i = 0; i < record.Steps.size(); ++i) {
        const Step& step = record.Steps[i];
        if (step.Kind == StepKind::Place && record.States[i].Result != Outcome::Done && platform::IsFile(step.Other))
            (void)platform::RemoveFile(step.Other);
    }
}

} // namespace

std::string NameWithin(const std::string& path, const std::string& folder)
{
    return path.starts_with(folder) && path.size() > folder.size() ? path.substr(folder.size()) : path;
}

std::string DescribeStep(const Step& step, const std::string& folder)
{
    const std::string file = NameWithin(step.Path, folder);
    switch (step.Kind) {
    case StepKind::Rename:
        return file + " -> " + NameWithin(step.Other, folder);
    case StepKind::Trash:
        return file + " to the trash";
    case StepKind::Restore:
        return file + " back from the trash";
    case StepKind::Create:
        return file + " copied from " + step.Other;
    case StepKind::Erase:
        return file + " deleted for good";
    case StepKind::Replace:
        return file + " as it was before";
    case StepKind::Place:
        return file + " put in place";
    case StepKind::MakeFolder:
        return file + " made as a folder";
    case StepKind::RemoveFolder:
        return file + " removed as an empty folder";
    }
    return file;
}

std::optional<BatchHeader> NextUndo(const Journal& journal)
{
    const History history = ReadHistory(journal);
    const auto* last = LastOf(StacksOf(history).Undoable);
    return last ? std::optional(last->Record.Header) : std::nullopt;
}

std::optional<BatchHeader> NextRedo(const Journal& journal)
{
    const History history = ReadHistory(journal);
    const auto* last = LastOf(StacksOf(history).Redoable);
    return last ? std::optional(last->Record.Header) : std::nullopt;
}

platform::Result<Reversal> UndoLast(const Journal& journal, Run run)
{
    platform::FileLock lock;
    if (auto locked = LockReversals(journal, lock); !locked)
        return std::move(locked).error();
    const History history = ReadHistory(journal);
    const auto* last = LastOf(StacksOf(history).Undoable);
    if (last == nullptr)
        return platform::NotFound("there is nothing to undo");
    return Reverse(journal, *last, BatchKind::Undo, run);
}

platform::Result<Reversal> RedoLast(const Journal& journal, Run run)
{
    platform::FileLock lock;
    if (auto locked = LockReversals(journal, lock); !locked)
        return std::move(locked).error();
    const History history = ReadHistory(journal);
    const auto* last = LastOf(StacksOf(history).Redoable);
    if (last == nullptr)
        return platform::NotFound("there is nothing to redo");
    return Reverse(journal, *last, BatchKind::Redo, run);
}

platform::Result<Reversal> Recover(const Journal& journal, const BatchFile& batch, Recovery choice)
{
    platform::FileLock lock;
    if (auto locked = LockReversals(journal, lock); !locked)
        return std::move(locked).error();
    auto resumed = journal.Resume(batch.Path, batch.Record);
    if (!resumed)
        return std::move(resumed).error();
    BatchRecord record = batch.Record;
    SettleUnmarked(*resumed, record);
    Reversal reversal;
    reversal.What = record.Header.What;
    reversal.Folder = record.Header.Folder;
    if (choice == Recovery::Finish) {
        for (std::size_t i = 0; i < record.Steps.size(); ++i) {
            if (record.States[i].Result != Outcome::NotRun)
                continue;
            reversal.Steps.push_back(record.Steps[i]);
            if (auto ran = RunStep(journal, *resumed, record.Steps[i]); !ran)
                reversal.Failures.push_back({record.Steps[i], ran.error()});
            else
                ++reversal.Done;
        }
    }
    if (auto ended = resumed->Finish(); !ended)
        return std::move(ended).error();
    if (choice != Recovery::Undo)
        return reversal;
    RemoveUnplaced(record);
    BatchFile settled{batch.Path, std::move(record), false};
    return Reverse(journal, settled, BatchKind::Undo, Run::Real);
}

} // namespace journal
