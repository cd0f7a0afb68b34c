#include "journal/history.h"

#include "platform/appending_file.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <algorithm>

namespace journal {

namespace {

// The journal keeps below a few MB; a larger file is no batch of ours.
constexpr std::size_t MaxBatchBytes = 256 * platform::MiB;

DamagedFile SetAside(const Journal& journal, const std::string& path, std::string reason,
                     std::optional<JournalDamage> damage = {})
{
    DamagedFile damaged{path, {}, std::move(reason), std::move(damage)};
    const std::string folder = journal.DamagedFolder();
    if (!platform::CreateFolders(folder))
        return damaged;
    const std::string target = folder + std::string(platform::FileNameOf(path));
    if (platform::RenameNoReplace(path, target))
        damaged.KeptAs = target;
    return damaged;
}

void ReadInto(const Journal& journal, const std::string& path, bool live, History& history)
{
    const auto bytes = platform::ReadFileBytes(path, MaxBatchBytes);
    if (!bytes) {
        // A file that went meanwhile was pruned or taken over by another program.
        if (platform::IsFile(path))
            history.Damaged.push_back(SetAside(journal, path, bytes.error().Text));
        return;
    }
    auto record = DecodeBatch(*bytes);
    if (!record) {
        // A batch still being written is read again when it has ended.
        if (!live)
            history.Damaged.push_back(SetAside(journal, path, record.error().Text, record.error()));
        return;
    }
    history.Batches.push_back({path, std::move(*record), live});
}

} // namespace

History ReadHistory(const Journal& journal)
{
    History history;
    for (const auto& path : journal.BatchFiles()) {
        const bool live = !BatchFileHasEnded(path) && platform::IsBeingAppended(path);
        ReadInto(journal, path, live, history);
    }
    return history;
}

History ReadUnfinished(const Journal& journal)
{
    History history;
    for (const auto& path : journal.BatchFiles()) {
        if (BatchFileHasEnded(path) || platform::IsBeingAppended(path))
            continue;
        ReadInto(journal, path, false, history);
    }
    return history;
}

Stacks StacksOf(const History& history)
{
    Stacks stacks;
    const auto removeFrom = [](std::vector<const BatchFile*>& stack, const std::string& id) {
        std::erase_if(stack, [&](const BatchFile* batch) { return batch->Record.Header.Id == id; });
    };
    for (const auto& batch : history.Batches) {
        if (!batch.Record.Ended)
            continue;
        const auto& header = batch.Record.Header;
        switch (header.Kind) {
        case BatchKind::Change:
            stacks.Redoable.clear();
            stacks.Undoable.push_back(&batch);
            break;
        case BatchKind::Redo:
            removeFrom(stacks.Redoable, header.Reverses);
            stacks.Undoable.push_back(&batch);
            break;
        case BatchKind::Undo:
            removeFrom(stacks.Undoable, header.Reverses);
            stacks.Redoable.push_back(&batch);
            break;
        }
    }
    return stacks;
}

std::size_t DoneSteps(const BatchRecord& record)
{
    return static_cast<std::size_t>(std::ranges::count_if(record.States, [](const StepState& state) {
        return state.Result == Outcome::Done;
    }));
}

bool AllRenames(const BatchRecord& record)
{
    return std::ranges::all_of(record.Steps, [](const Step& step) { return step.Kind == StepKind::Rename; });
}

std::string Grouped(std::size_t count)
{
    std::string digits = std::to_string(count);
    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

std::string StoppedText(const BatchRecord& record)
{
    const auto& header = record.Header;
    return "Brimvale stopped while " + header.Doing + " " + header.Folder + " (" + Grouped(DoneSteps(record)) + " of "
           + Grouped(record.Steps.size()) + (AllRenames(record) ? " renames" : " changes") + " done).";
}

std::string DamagedText(const DamagedFile& damaged)
{
    std::string text = "The journal file " + damaged.Path + " could not be read (" + damaged.Reason + ")";
    if (!damaged.KeptAs.empty())
        text += "; it was kept as " + damaged.KeptAs;
    return text + ". Nothing was changed on its word.";
}

} // namespace journal
