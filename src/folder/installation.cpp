#include "folder/installation.h"

#include "platform/file_names.h"
#include "platform/file_system.h"

#include <unordered_set>

namespace folder {

bool IsPboPath(const std::string& path)
{
    return platform::FileExtension(path) == ".pbo";
}

std::vector<InstallCandidate> PlanInstall(const std::string& folder, const std::vector<std::string>& paths)
{
    std::vector<InstallCandidate> candidates;
    // An earlier file of the same name will stand in the folder by the time this one is copied,
    // whether it was kept or, being a replacement itself, the folder held its name already.
    std::unordered_set<std::string> names;
    for (const auto& path : paths) {
        if (!IsPboPath(path))
            continue;
        std::string name(platform::FileNameOf(path));
        const bool replaces = names.contains(name) || platform::IsFile(folder + name);
        names.insert(std::move(name));
        candidates.push_back({path, replaces});
    }
    return candidates;
}

FileChanges InstallAddons(const std::string& folder, const std::vector<std::string>& files,
                          const InstallProgress& progress, std::stop_token stop)
{
    FileChanges changes;
    for (const auto& file : files) {
        std::string name(platform::FileNameOf(file));
        const auto told = [&](std::uint64_t copied, std::uint64_t inAll) {
            if (progress)
                progress(name, copied, inAll);
        };
        told(0, 0);
        auto copied = platform::CopyOver(file, folder + name, told, stop);
        if (copied.Cancelled) {
            changes.Stopped = true;
            break;
        }
        if (!copied) {
            changes.Failures.push_back({file, std::move(copied.Reason)});
            continue;
        }
        changes.Changed.push_back(std::move(name));
    }
    return changes;
}

} // namespace folder
