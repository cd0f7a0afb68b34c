#pragma once

#include "platform/file_result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct FolderEntry {
    std::string Name; // bytes exactly as the file system gave them
    bool IsFolder = false;
    std::uint64_t Size = 0; // 0 for a folder
};

// Every entry of one folder except "." and "..", hidden, system and read-only ones included,
// in the order the system gives them; sub-folders are not entered. A folder that cannot be
// read lists nothing.
std::vector<FolderEntry> ListFolder(const std::string& folder);

// Renames or moves a file and never replaces an existing one. Within one file system it is
// atomic; to another it copies to a new file and then deletes the source, and on any failure
// removes the partial copy and keeps the source.
FileResult RenameNoReplace(const std::string& from, const std::string& to);

// Copies a file, replacing the target atomically: a failed copy leaves the old target whole,
// and a copy onto itself is refused rather than emptying the file.
FileResult CopyOver(const std::string& from, const std::string& to);

FileResult RemoveFile(const std::string& path);

// True for a regular file, false for a folder or nothing.
bool IsFile(const std::string& path);

FileResult ChangeCurrentDir(const std::string& path);

// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& path);

} // namespace platform
