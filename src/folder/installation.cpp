#include "folder/installation.h"

#include "folder/addon_names.h"
#include "journal/copy_steps.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <unordered_set>

namespace folder {

bool IsPboPath(const std::string& path)
{
    // Only the exact extension, as a drop has always been taken.
    return platform::FileExtension(path) == ActiveExtension;
}

std::vector<InstallCandidate> PlanInstall(const std::string& folder, const std::vector<std::string>& paths)
{
    std::vector<InstallCandidate> candidates;
    // An earlier file of the same name will stand in the folder by the time this one is copied,
    // whether it was kept or, being a replacement itself, the folder held its name already.
    std::unordered_set<std::string> activeNames;
    for (const auto& path : paths) {
        if (!IsPboPath(path))
            continue;
        const std::string name(platform::FileNameOf(path));
        const std::string hiddenName = NameInState(name, AddonState::Hidden);
        if (activeNames.contains(name) || platform::IsFile(folder + name))
            candidates.push_back({path, name, InstallKind::ReplacesActive});
        else if (platform::IsFile(folder + hiddenName))
            candidates.push_back({path, hiddenName, InstallKind::ReplacesHidden});
        else
            candidates.push_back({path, name, InstallKind::New});
        if (candidates.back().Kind != InstallKind::ReplacesHidden)
            activeNames.insert(name);
    }
    return candidates;
}

FileChanges InstallAddons(const std::string& folder, const std::vector<InstallCandidate>& candidates,
                          const InstallProgress& progress, std::stop_token stop, const journal::Journal& journal)
{
    FileChanges changes;
    std::vector<journal::Step> steps;
    for (const auto& candidate : candidates)
        journal::AddCopySteps(steps, candidate.Path, folder + candidate.TargetName);
    journal::BatchHeader header;
    header.What = "install of " + Counted(candidates.size(), "addon", "addons");
    header.Doing = "installing " + Counted(candidates.size(), "addon", "addons") + " into";
    header.Folder = folder;
    auto batch = journal.Begin(std::move(header), std::move(steps));
    if (!batch) {
        for (const auto& candidate : candidates)
            changes.Failures.push_back({candidate.Path, batch.error()});
        return changes;
    }
    std::size_t at = 0;
    for (const auto& candidate : candidates) {
        const auto told = [&](std::uint64_t copied, std::uint64_t inAll) {
            if (progress)
                progress(candidate.TargetName, copied, inAll);
        };
        told(0, 0);
        auto copied = journal::RunCopySteps(*batch, at, [&](const std::string& destination) {
            return platform::CopyOver(candidate.Path, destination, told, stop);
        });
        if (!copied && copied.error().Kind == platform::ReasonKind::Cancelled) {
            changes.Stopped = true;
            break;
        }
        if (!copied) {
            changes.Failures.push_back({candidate.Path, std::move(copied).error()});
            continue;
        }
        changes.Changed.push_back(candidate.TargetName);
    }
    (void)batch->Finish();
    return changes;
}

} // namespace folder
