#pragma once

#include "folder/file_failures.h"

#include <functional>
#include <string>
#include <vector>

namespace folder {

struct InstallCallbacks {
    // Asked before a file of the same name in the folder is replaced; true for Yes.
    std::function<bool(const std::string& question)> AskYesNo;
    // Hears the name of the file being copied, again after each piece of it.
    std::function<void(const std::string& fileName)> OnProgress;
};

// True for a path whose extension is exactly ".pbo", byte for byte.
bool IsPboPath(const std::string& path);

// Copies every ".pbo" of the paths into the folder, in their order, asking before a file there is
// replaced; other paths are skipped without a word. Gives the copies that failed.
std::vector<FileFailure> InstallAddons(const std::string& folder, const std::vector<std::string>& paths,
                                       const InstallCallbacks& callbacks);

} // namespace folder
