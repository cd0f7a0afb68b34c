#pragma once

#include <string>
#include <string_view>

namespace game {

// The local folder for an install path followed by a suffix in Windows form such as
// "\addons\"; it ends with the path separator.
//
// A drive path read from a Wine prefix's registry (winePrefix not empty) is mapped through that
// prefix's dosdevices links; a path that is native already is used as it is. Elsewhere than
// Windows each folder name after the drive, and of the suffix, is matched without regard to case
// against the folders that exist, as Windows would. On Windows the two are simply joined.
std::string ResolveGameFolder(const std::string& winePrefix, const std::string& installPath,
                              std::string_view windowsSuffix);

} // namespace game
