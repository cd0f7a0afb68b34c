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

platform::Status RunCopySteps(Batch& batch, std::size_t& at, const Copier& copy)
{
    const auto& steps = batch.Steps();
    const std::string target = steps[at].Path;
    const bool replaces = steps[at].Kind == StepKind::Trash;
    // Without a journal no undo could bring the old file back, and where the trash does not reach
    // the volume, the copy replaces the old file in place, as the user agreed; a copy never leaves
    // it half-written.
    if (!replaces || !batch.IsRecorded() || !platform::TrashReaches(target)) {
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
    auto copied = copy(staged);
    if (!copied) {
        (void)platform::RemoveFile(staged);
        batch.Failed();
        batch.Failed();
        return copied;
    }
    auto place = platform::TakeTrashPlace(target);
    if (!place) {
        (void)platform::RemoveFile(staged);
        batch.Failed();
        batch.Failed();
        return std::move(place).error();
    }
    batch.Intend(place->File, place->Info);
    if (auto moved = platform::MoveIntoTrash(target, *place); !moved) {
        (void)platform::RemoveFile(staged);
        batch.Failed();
        batch.Failed();
        return moved;
    }
    batch.Done();
    auto placed = platform::RenameNoReplace(staged, target);
    if (placed) {
        batch.Done();
        return placed;
    }
    // Another program made a file of the name meanwhile: the old one comes back where it can.
    (void)platform::RemoveFile(staged);
    batch.Failed();
    if (platform::RestoreFromTrash(*place, target))
        batch.Reverted();
    return placed;
}

platform::Status MoveToTrash(const Journal& journal, const std::string& path, const std::string& what)
{
    auto place = platform::TakeTrashPlace(path);
    if (!place)
        return std::move(place).error();
    platform::ReleaseTrashPlace(*place);
    BatchHeader header;
    header.What = what;
    header.Doing = "replacing " + std::string(platform::FileNameOf(path)) + " in";
    header.Folder = path.substr(0, path.size() - platform::FileNameOf(path).size());
    auto batch = journal.Begin(std::move(header), {{StepKind::Trash, path, {}, {}}});
    if (!batch)
        return std::move(batch).error();
    auto moved = RunStep(journal, *batch, batch->Steps().front());
    (void)batch->Finish();
    return moved;
}

} // namespace journal
