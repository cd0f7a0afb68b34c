#pragma once

#include "folder/file_failures.h"

#include <optional>
#include <string>
#include <vector>

namespace folder {

struct ExtensionChange {
    // One per name given, in its order: the file's new name, or nothing when it was not renamed.
    std::vector<std::optional<std::string>> NewNames;
    std::vector<FileFailure> Failures;
};

// Hiding renames each named ".pbo" file of the folder to ".pbx", unhiding the other way; neither
// ever replaces a file of the new name, and a file that fails leaves the rest to go on.
[[nodiscard("the renames that failed are reported")]] ExtensionChange HideAddons(const std::string& folder,
                                                                                 const std::vector<std::string>& names);
[[nodiscard("the renames that failed are reported")]] ExtensionChange UnhideAddons(const std::string& folder,
                                                                                   const std::vector<std::string>& names);

} // namespace folder
