#include "journal/step_runner.h"

#include "platform/file_system.h"
#include "platform/replacement_file.h"
#include "platform/trash.h"

#include <fstream>

namespace journal {

namespace {

// Comment files are capped so; the journal keeps no larger content.
constexpr std::size_t MaxKeptBytes = 64 * platform::MiB;

// The reason keeps its kind, so that the window words a refusal of our own in its language.
platform::Status Failed(Batch& batch, platform::Reason reason)
{
    batch.Failed();
    return reason;
}

// A refusal of our own that names nothing.
platform::Status Failed(Batch& batch, platform::ReasonKind kind, std::string text)
{
    return Failed(batch, platform::Reason{kind, std::move(text)});
}

platform::Status Ended(Batch& batch, const platform::Status& result)
{
    if (!result)
        return Failed(batch, result.error());
    batch.Done();
    return platform::Success();
}

// The rename itself refuses a file that is gone or a name that is taken, so an undo of 10,000
// renames asks the system nothing more.
platform::Status RunRename(Batch& batch, const Step& step)
{
    return Ended(batch, platform::RenameNoReplace(step.Path, step.Other));
}

platform::Status RunTrash(Batch& batch, const Step& step)
{
    if (!platform::IsFile(step.Path))
        return Failed(batch, platform::ReasonKind::Gone, "it is no longer there");
    auto place = platform::TakeTrashPlace(step.Path);
    if (!place)
        return Failed(batch, place.error());
    batch.Intend(place->File, place->Info);
    if (auto moved = platform::MoveIntoTrash(step.Path, *place); !moved)
        return Failed(batch, moved.error());
    batch.Done();
    return platform::Success();
}

platform::Status RunRestore(Batch& batch, const Step& step)
{
    const platform::TrashPlace place{step.Other, step.Extra};
    if (!platform::IsInTrash(place))
        return Failed(batch, platform::ReasonKind::NotInTrash, "it is no longer in the trash");
    if (platform::IsFile(step.Path))
        return Failed(batch, platform::ReasonKind::NameTaken, "a file of that name already exists");
    if (auto restored = platform::RestoreFromTrash(place, step.Path); !restored)
        return Failed(batch, restored.error());
    batch.Done();
    return platform::Success();
}

platform::Status RunReplace(const Journal& journal, Batch& batch, const Step& step)
{
    if (!step.Extra.empty() && HashOfFile(step.Path) != step.Extra)
        return Failed(batch, platform::ReasonKind::ChangedSince, "it was changed since");
    if (step.Other.empty())
        return Failed(batch, platform::ReasonKind::ContentNotKept, "its new content was not kept");
    std::string content;
    if (step.Other != NoFile) {
        auto bytes = platform::ReadFileBytes(step.Other, MaxKeptBytes);
        if (!bytes)
            return Failed(batch, platform::Reason{platform::ReasonKind::KeptContentUnreadable,
                                                  "its kept content cannot be read: " + bytes.error().Text, {}, {bytes.error()}});
        content = std::move(*bytes);
    }
    auto kept = journal.KeepCopy(step.Path);
    if (!kept)
        return Failed(batch, kept.error());
    batch.Intend(*kept, {});
    const auto written = step.Other == NoFile ? (platform::IsFile(step.Path) ? platform::RemoveFile(step.Path)
                                                                             : platform::Success())
                                              : platform::ReplaceFileContents(step.Path, content);
    if (!written)
        return Failed(batch, written.error());
    batch.DoneLeaving(step.Other == NoFile ? std::string(NoFile) : ContentHash(content));
    return platform::Success();
}

} // namespace

std::string HashOfFile(const std::string& path)
{
    if (!platform::IsFile(path))
        return std::string(NoFile);
    // Read in pieces, so that a large comment file is never held twice.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return "unreadable";
    ContentHasher hasher;
    std::string piece(1 << 16, '\0');
    while (file.read(piece.data(), static_cast<std::streamsize>(piece.size())) || file.gcount() > 0)
        hasher.Add(std::string_view(piece.data(), static_cast<std::size_t>(file.gcount())));
    return hasher.Text();
}

platform::Status RunStep(const Journal& journal, Batch& batch, const Step& step)
{
    switch (step.Kind) {
    case StepKind::Rename:
        return RunRename(batch, step);
    case StepKind::Trash:
        return RunTrash(batch, step);
    case StepKind::Restore:
        return RunRestore(batch, step);
    case StepKind::Create:
        if (!platform::IsFile(step.Other))
            return Failed(batch, platform::Reason{platform::ReasonKind::SourceGone,
                                                  "its source " + step.Other + " is no longer there", {step.Other}});
        return Ended(batch, platform::CopyOver(step.Other, step.Path));
    case StepKind::Erase:
        return Ended(batch, platform::RemoveFile(step.Path));
    case StepKind::Replace:
        return RunReplace(journal, batch, step);
    case StepKind::Place:
        if (!platform::IsFile(step.Other))
            return Failed(batch, platform::ReasonKind::NewContentGone, "its new content is no longer there");
        return Ended(batch, platform::RenameNoReplace(step.Other, step.Path));
    case StepKind::MakeFolder:
        return Ended(batch, platform::CreateFolder(step.Path));
    case StepKind::RemoveFolder:
        if (!platform::IsFolder(step.Path))
            return Failed(batch, platform::ReasonKind::Gone, "it is no longer there");
        return Ended(batch, platform::RemoveEmptyFolder(step.Path));
    }
    return Failed(batch, platform::Failure("an unknown step"));
}

bool WasDone(const Step& step, const StepState& state)
{
    switch (step.Kind) {
    case StepKind::Rename:
        return !platform::IsFile(step.Path) && platform::IsFile(step.Other);
    case StepKind::Trash:
        return state.Intended && platform::IsInTrash({state.Place, state.Note}) && !platform::IsFile(step.Path);
    case StepKind::Restore:
        return platform::IsFile(step.Path) && !platform::IsInTrash({step.Other, step.Extra});
    case StepKind::Create:
        return platform::IsFile(step.Path);
    case StepKind::Erase:
        return !platform::IsFile(step.Path);
    case StepKind::Replace:
        // The content is replaced in one rename: it is the old one or the new one.
        return state.Intended && HashOfFile(step.Path) != HashOfFile(state.Place.empty() ? std::string(NoFile) : state.Place);
    case StepKind::Place:
        return platform::IsFile(step.Path) && !platform::IsFile(step.Other);
    case StepKind::MakeFolder:
        return platform::IsFolder(step.Path);
    case StepKind::RemoveFolder:
        return !platform::IsFolder(step.Path);
    }
    return false;
}

std::optional<Step> Inverse(const Step& step, const StepState& state)
{
    switch (step.Kind) {
    case StepKind::Rename:
        return Step{StepKind::Rename, step.Other, step.Path, {}};
    case StepKind::Trash:
        return Step{StepKind::Restore, step.Path, state.Place, state.Note};
    case StepKind::Restore:
    case StepKind::Create:
    case StepKind::Place:
        return Step{StepKind::Trash, step.Path, {}, {}};
    case StepKind::MakeFolder:
        return Step{StepKind::RemoveFolder, step.Path, {}, {}};
    case StepKind::RemoveFolder:
        return Step{StepKind::MakeFolder, step.Path, {}, {}};
    case StepKind::Erase:
        return std::nullopt;
    case StepKind::Replace:
        return Step{StepKind::Replace, step.Path, state.Place.empty() ? std::string(NoFile) : state.Place, state.Note};
    }
    return std::nullopt;
}

} // namespace journal
