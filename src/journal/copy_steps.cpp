#include "journal/copy_steps.h"

#include "journal/step_runner.h"
#include "platform/file_names.h"
#include "platform/file_system.h"
#include "platform/trash.h"

#include <optional>

namespace journal {

void AddCopySteps(std::vector<Step>& steps, const std::string& source, const std::string& target)
{
    // A file copied onto itself is refused by the copy, and must not go to the trash before.
    if (platform::IsFile(target) && !platform::IsSameFile(source, target))
        steps.push_back({StepKind::Trash, target, {}, {}});
    steps.push_back({StepKind::Create, target, source, {}});
}

platform::FileResult RunCopySteps(Batch& batch, std::size_t& at, const Copier& copy)
{
    const auto& steps = batch.Steps();
    std::optional<platform::TrashPlace> trashed;
    if (steps[at].Kind == StepKind::Trash) {
        const std::string& target = steps[at].Path;
        // Where the trash takes no file (none on the volume, or no room for its note), the copy
        // replaces the old file in place, which the user agreed to, and which never leaves it half.
        auto place = platform::TakeTrashPlace(target);
        if (place) {
            batch.Intend(place->File, place->Info);
            if (auto moved = platform::MoveIntoTrash(target, *place); !moved) {
                batch.Failed();
                batch.Failed();
                at += 2;
                return platform::FileResult::Failure(moved.error().Text);
            }
            batch.Done();
            trashed = std::move(*place);
        } else {
            batch.Failed();
        }
        ++at;
    }
    auto copied = copy();
    const std::string& target = steps[at].Path;
    ++at;
    if (copied) {
        batch.Done();
        return copied;
    }
    batch.Failed();
    if (trashed && platform::RestoreFromTrash(*trashed, target))
        batch.Reverted();
    return copied;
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
