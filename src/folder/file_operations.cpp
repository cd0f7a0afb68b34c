#include "folder/file_operations.h"

#include "journal/copy_steps.h"
#include "journal/step_runner.h"
#include "platform/file_names.h"
#include "platform/trash.h"

namespace folder {

platform::Status TrashUsable(const std::string& folder)
{
    // The folder is on the volume of every addon in it.
    return platform::TrashReaches(folder);
}

FileChanges DeleteAddons(const std::string& folder, const std::vector<std::string>& names,
                         const journal::Journal& journal, Deletion deletion)
{
    FileChanges changes;
    const bool toTrash = deletion == Deletion::ToTrash;
    std::vector<journal::Step> steps;
    for (const auto& name : names)
        steps.push_back({toTrash ? journal::StepKind::Trash : journal::StepKind::Erase, folder + name, {}, {}});
    journal::BatchHeader header;
    const std::string files = Counted(names.size(), "file", "files");
    header.What = "delete of " + files;
    header.Action = {journal::ActionKind::Delete, names.size()};
    header.Doing = "deleting " + files + " in";
    header.Folder = folder;
    auto batch = journal.Begin(std::move(header), std::move(steps));
    if (!batch) {
        for (const auto& name : names)
            changes.Failures.push_back({name, batch.error()});
        return changes;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (auto removed = journal::RunStep(journal, *batch, batch->Steps()[i]); !removed) {
            changes.Failures.push_back({names[i], std::move(removed).error()});
            continue;
        }
        changes.Changed.push_back(names[i]);
    }
    (void)batch->Finish();
    return changes;
}

platform::Status CheckTarget(const std::string& target)
{
    if (target.empty())
        return platform::Reason{platform::ReasonKind::NoTarget, "no target path was given"};
    return platform::Success();
}

std::string TargetFile(const std::string& target, const std::string& name)
{
    if (!platform::IsFolder(target))
        return target;
    return platform::WithTrailingSeparator(target) + name;
}

FileChanges TransferAddon(const std::string& folder, const std::string& name, const std::string& target,
                          Transfer transfer, const platform::CopyProgress& progress, std::stop_token stop,
                          const journal::Journal& journal)
{
    FileChanges changes;
    if (auto checked = CheckTarget(target); !checked) {
        changes.Failures.push_back({name, std::move(checked).error()});
        return changes;
    }
    const std::string source = folder + name;
    const std::string file = TargetFile(target, name);
    // A rename confirmed without a change asks for nothing to be done.
    if (transfer == Transfer::Move && file == source)
        return changes;
    if (progress)
        progress(0, 0);
    std::vector<journal::Step> steps;
    if (transfer == Transfer::Copy)
        journal::AddCopySteps(steps, source, file);
    else
        steps.push_back({journal::StepKind::Rename, source, file, {}});
    journal::BatchHeader header;
    header.What = (transfer == Transfer::Copy ? "copy of " : "move of ") + name;
    header.Action = {transfer == Transfer::Copy ? journal::ActionKind::Copy : journal::ActionKind::Move, 0, 0, 0, name};
    header.Doing = (transfer == Transfer::Copy ? "copying " : "moving ") + name + " from";
    header.Folder = folder;
    auto batch = journal.Begin(std::move(header), std::move(steps));
    if (!batch) {
        changes.Failures.push_back({name, batch.error()});
        return changes;
    }
    platform::Status done;
    if (transfer == Transfer::Copy) {
        std::size_t at = 0;
        done = journal::RunCopySteps(*batch, at, [&](const std::string& destination) {
            return platform::CopyOver(source, destination, progress, stop);
        });
    } else {
        done = platform::RenameNoReplace(source, file, progress, std::move(stop));
        done ? batch->Done() : batch->Failed();
    }
    (void)batch->Finish();
    if (done)
        changes.Changed.push_back(name);
    else if (done.error().Kind == platform::ReasonKind::Cancelled)
        changes.Stopped = true;
    else
        changes.Failures.push_back({name, std::move(done).error()});
    return changes;
}

} // namespace folder
