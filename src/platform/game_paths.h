#pragma once

#include <string>
#include <string_view>

namespace platform {

// The local folder for a game's install path as the registry gives it, followed by a suffix in
// Windows form such as "\addons\". On Windows the two are simply joined. Elsewhere the Windows
// path is mapped through the Wine prefix's dosdevices links and each folder name of the suffix
// is matched without regard to case against the folders that exist, as Windows would. The result
// ends with the path separator.
std::string ResolveGameFolder(const std::string& installPath, std::string_view windowsSuffix);

} // namespace platform
