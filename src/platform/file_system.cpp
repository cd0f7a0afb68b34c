#include "platform/file_system.h"

#include "platform/file_names.h"

namespace platform {

namespace {

bool IsSeparator(char c)
{
    return c == PathSeparator || c == '/';
}

} // namespace

Status CreateFolders(const std::string& path)
{
    std::string folder = path;
    while (folder.size() > 1 && IsSeparator(folder.back()))
        folder.pop_back();
    // The top of the path (a root, a drive, a share) counts as a folder that is there.
    if (folder.empty() || IsFolder(folder))
        return Success();
    const std::string parent = folder.substr(0, folder.size() - FileNameOf(folder).size());
    if (!parent.empty() && parent != folder) {
        if (Status above = CreateFolders(parent); !above)
            return above;
    }
    Status made = CreateFolder(folder);
    // Another program may have made it meanwhile.
    return made || IsFolder(folder) ? Success() : made;
}

} // namespace platform
