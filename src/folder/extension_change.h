#pragma once

#include "folder/file_failures.h"

#include <string>
#include <string_view>
#include <vector>

namespace folder {

struct ExtensionChange {
    std::vector<bool> Renamed; // one per name given, in its order
    std::vector<FileFailure> Failures;
};

// Hides or unhides addons: renames each named file of the folder to the new extension, never
// replacing a file of the new name, and tells which renames succeeded.
ExtensionChange ChangeExtensions(const std::string& folder, const std::vector<std::string>& names,
                                 std::string_view newExtension);

} // namespace folder
