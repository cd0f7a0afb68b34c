#include "folder/installation.h"

#include "platform/file_names.h"
#include "platform/file_system.h"

#include <unordered_set>

namespace folder {

bool IsPboPath(const std::string& path)
{
    return platform::FileExtension(path) == ".pbo";
}

std::vector<std::string> ChooseInstalls(const std::string& folder, const std::vector<std::string>& paths,
                                        const std::function<bool(const std::string& question)>& askYesNo)
{
    std::vector<std::string> chosen;
    // An earlier file of the same name will stand in the folder by the time this one is copied.
    std::unordered_set<std::string> names;
    for (const auto& path : paths) {
        if (!IsPboPath(path))
            continue;
        std::string name(platform::FileNameOf(path));
        const bool taken = names.contains(name) || platform::IsFile(folder + name);
        if (taken && !askYesNo("File " + path + " exists. Overwrite?"))
            continue;
        names.insert(std::move(name));
        chosen.push_back(path);
    }
    return chosen;
}

std::vector<FileFailure> InstallAddons(const std::string& folder, const std::vector<std::string>& files,
                                       const InstallProgress& progress, std::stop_token stop)
{
    std::vector<FileFailure> failures;
    for (const auto& file : files) {
        const std::string name(platform::FileNameOf(file));
        const auto told = [&](std::uint64_t copied, std::uint64_t inAll) {
            if (progress)
                progress(name, copied, inAll);
        };
        told(0, 0);
        const auto copied = platform::CopyOver(file, folder + name, told, stop);
        if (copied.Cancelled)
            break;
        if (!copied)
            failures.push_back({file, copied.Reason});
    }
    return failures;
}

} // namespace folder
