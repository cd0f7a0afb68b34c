#pragma once

#include "folder/file_failures.h"

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace folder {

// True for a path whose extension is exactly ".pbo", byte for byte.
bool IsPboPath(const std::string& path);

// The ".pbo" files among the paths that are to be installed into the folder, in their order; other
// paths are left out without a word. A file whose name the folder already holds, or an earlier
// file of the paths takes, is kept only when askYesNo answers Yes to replacing it. All questions
// come before any copy, so that they can be asked on the window's thread and the copies made on
// another.
std::vector<std::string> ChooseInstalls(const std::string& folder, const std::vector<std::string>& paths,
                                        const std::function<bool(const std::string& question)>& askYesNo);

// Hears the name of the file being copied, and how far its copy has come.
using InstallProgress = std::function<void(const std::string& fileName, std::uint64_t bytesCopied, std::uint64_t bytesInAll)>;

// Copies each file into the folder, replacing a file of the same name. A stop request ends the
// install: the file being copied is left as it was, and the rest are not copied. Gives the copies
// that failed.
std::vector<FileFailure> InstallAddons(const std::string& folder, const std::vector<std::string>& files,
                                       const InstallProgress& progress, std::stop_token stop = {});

} // namespace folder
