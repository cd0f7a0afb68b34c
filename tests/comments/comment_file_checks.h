#pragma once

#include "support/error_of.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace comments {

using testing_support::ErrorOf;

// The names in the folder, to show that no temporary file is left behind.
inline std::vector<std::string> FolderNames(const testing_support::TempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    return names;
}

} // namespace comments
