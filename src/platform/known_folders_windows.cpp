/*
 * Asks the shell for the user's folders; only the local data folder has a second source, the
 * environment.
 */
#include "platform/known_folders.h"

#include "platform/environment.h"
#include "platform/windows_support.h"

#include <shlobj.h>

namespace platform {

std::optional<std::string> DocumentsFolder()
{
    char path[MAX_PATH] = {};
    // Only S_OK counts, so a result of S_FALSE gives nothing as well.
    if (::SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK)
        return std::nullopt;
    return std::string(path);
}

std::optional<std::string> LocalAppDataFolder()
{
    char path[MAX_PATH] = {};
    if (::SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path) == S_OK)
        return std::string(path);
    // An empty variable counts as none.
    if (auto variable = EnvironmentValue("LOCALAPPDATA"); variable && !variable->empty())
        return variable;
    return std::nullopt;
}

} // namespace platform
