#include "folder/installation.h"

#include "platform/file_names.h"
#include "platform/file_system.h"

namespace folder {

bool IsPboPath(const std::string& path)
{
    return platform::FileExtension(path) == ".pbo";
}

std::vector<FileFailure> InstallAddons(const std::string& folder, const std::vector<std::string>& paths,
                                       const InstallCallbacks& callbacks)
{
    std::vector<FileFailure> failures;
    for (const auto& path : paths) {
        if (!IsPboPath(path))
            continue;
        const std::string name(platform::FileNameOf(path));
        const std::string target = folder + name;
        if (platform::IsFile(target) && !callbacks.AskYesNo("File " + path + " exists. Overwrite?"))
            continue;
        const auto progress = [&](std::uint64_t, std::uint64_t) {
            if (callbacks.OnProgress)
                callbacks.OnProgress(name);
        };
        progress(0, 0);
        if (const auto copied = platform::CopyOver(path, target, progress); !copied)
            failures.push_back({path, copied.Reason});
    }
    return failures;
}

} // namespace folder
