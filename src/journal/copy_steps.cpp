#include "journal/copy_steps.h"

#include "journal/step_runner.h"
#include "platform/file_names.h"
#include "platform/file_system.h"
#include "platform/trash.h"


namespace journal {

void AddCopySteps(std::vector<Step>& steps, const std::string& source, const std::string& target)
{
    // A file copied onto itself is refused by the copy, and must not go to the trash before.
    if (platform::IsFile(target) && !platform::IsSameFile(source, target))
        steps.push_back({StepKind::Trash, target, {}, {}});
    steps.push_back({StepKind::Create, target, source, {}});
}

namespace {

void FailedTwice(Batch& batch)
{
    batch.Failed();
    batch.Failed();
}

// The old file to the trash, then the new one, which stands whole beside it, into its name; where
// the new one cannot take it after all, the old one comes back. `discard` removes the new one.
platform::Status TrashThenPlace(Batch& batch, const std::string& target, const std::function<platform::Status()>& place,
                                const std::function<void()>& discard)
{
    auto trashPlace = platform::TakeTrashPlace(target);
    if (!trashPlace) {
        discard();
        FailedTwice(batch);
        return std::move(trashPlace).error();
    }
    batch.Intend(trashPlace->File, trashPlace->Info);
    if (auto moved = platform::MoveIntoTrash(target, *trashPlace); !moved) {
        discard();
        FailedTwice(batch);
        return moved;
    }
    batch.Done();
    auto placed = place();
    if (placed) {
        batch.Done();
        return placed;
    }
    // Another program made a file of the name meanwhile: the old one comes back where it can.
    discard();
    batch.Failed();
    if (platform::RestoreFromTrash(*trashPlace, target))
        batch.Reverted();
    return placed;
}

// Without a journal no undo could bring the old file back, and where the trash does not reach the
// volume the new file replaces the old one in place, as the user agreed.
bool ReplacesInPlace(const Batch& batch, const std::string& target)
{
    return !batch.IsRecorded() || !platform::TrashReaches(target);
}

} // namespace

platform::Status RunCopySteps(Batch& batch, std::size_t& at, const Copier& copy)
{
    const auto& steps = batch.Steps();
    const std::string target = steps[at].Path;
    const bool replaces = steps[at].Kind == StepKind::Trash;
    // A copy never leaves the old file half-written.
    if (!replaces || ReplacesInPlace(batch, target)) {
        if (replaces) {
            batch.Failed();
            ++at;
        }
        auto copied = copy(target);
        copied ? batch.Done() : batch.Failed();
        ++at;
        return copied;
    }
    // The new file is made whole beside the old one first, so that a failed or stopped copy leaves
    // the old one where it is, and the old one goes to the trash only once the new one can take
    // its place.
    const std::string staged = target + ".brimvale-new";
    at += 2;
    if (auto copied = copy(staged); !copied) {
        (void)platform::RemoveFile(staged);
        FailedTwice(batch);
        return copied;
    }
    return TrashThenPlace(
        batch, target, [&] { return platform::RenameNoReplace(staged, target); },
        [&] { (void)platform::RemoveFile(staged); });
}

void AddPlaceSteps(std::vector<Step>& steps, const std::string& target, const std::string& sealed)
{
    if (platform::IsFile(target))
        steps.push_back({StepKind::Trash, target, {}, {}});
    steps.push_back({StepKind::Place, target, sealed, {}});
}

platform::Status RunPlaceSteps(Batch& batch, std::size_t& at, platform::ReplacementFile& file)
{
    const auto& steps = batch.Steps();
    const std::string target = steps[at].Path;
    if (steps[at].Kind != StepKind::Trash) {
        ++at;
        auto placed = file.CommitNew();
        placed ? batch.Done() : batch.Failed();
        return placed;
    }
    at += 2;
    if (ReplacesInPlace(batch, target)) {
        batch.Failed();
        auto placed = file.Commit({});
        placed ? batch.Done() : batch.Failed();
        return placed;
    }
    // The sealed file goes with the file object, which removes it when it is not placed.
    return TrashThenPlace(batch, target, [&] { return file.CommitNew(); }, [] {});
}

} // namespace journal
