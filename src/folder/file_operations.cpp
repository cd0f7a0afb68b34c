#include "folder/file_operations.h"

#include "platform/file_names.h"

namespace folder {

FileChanges DeleteAddons(const std::string& folder, const std::vector<std::string>& names)
{
    FileChanges changes;
    for (const auto& name : names) {
        if (auto removed = platform::RemoveFile(folder + name); !removed) {
            changes.Failures.push_back({name, std::move(removed).error()});
            continue;
        }
        changes.Changed.push_back(name);
    }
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
                          Transfer transfer, const platform::CopyProgress& progress, std::stop_token stop)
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
    const auto change = transfer == Transfer::Copy ? &platform::CopyOver : &platform::RenameNoReplace;
    auto done = change(source, file, progress, std::move(stop));
    if (done)
        changes.Changed.push_back(name);
    else if (done.error().Kind == platform::ReasonKind::Cancelled)
        changes.Stopped = true;
    else
        changes.Failures.push_back({name, std::move(done).error()});
    return changes;
}

} // namespace folder
