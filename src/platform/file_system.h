#pragma once

#include "platform/result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct FolderEntry {
    std::string Name; // bytes exactly as the file system gave them
    bool IsFolder = false;
    // Neither a regular file nor a folder (a pipe, a device, a socket): no archive, and opening
    // one can block. A link whose target is gone stays a file, as it can be renamed or deleted.
    bool IsSpecial = false;
    std::uint64_t Size = 0; // 0 for a folder
    // The last write in the system's own units (nanoseconds on posix, 100 ns on Windows); kept
    // by a rename, so that a hidden addon can be known again. 0 for a folder.
    std::int64_t ModifiedTime = 0;
};

// The entries of a folder, and why they are not all of them when the listing failed.
struct [[nodiscard]] FolderListing {
    std::vector<FolderEntry> Entries;
    // Nothing when the whole folder was read; else the system's reason, for a folder that could
    // not be opened (no entries) or whose reading failed half-way (the entries read until then).
    std::optional<Reason> Problem;

    bool Complete() const { return !Problem; }
};

// Every entry of one folder except "." and "..", hidden, system and read-only ones included,
// in the order the system gives them; sub-folders are not entered. When a name filter is given,
// only the entries whose names it accepts are described, which spares looking up the size of
// every other entry.
using NameFilter = std::function<bool(std::string_view name)>;
FolderListing ListFolder(const std::string& folder, const NameFilter& wanted = {});

// Hears, after each piece of a copy, the bytes copied so far and the size of the whole file.
using CopyProgress = std::function<void(std::uint64_t bytesCopied, std::uint64_t bytesInAll)>;

// Renames or moves a file and never replaces an existing one. Within one file system it is
// atomic; to another it copies to a new file and then deletes the source, and on any failure
// removes the partial copy and keeps the source. Only that copy reports progress and heeds a
// stop request, which it answers with a cancelled result, as nothing else takes long.
Status RenameNoReplace(const std::string& from, const std::string& to, const CopyProgress& progress = {},
                           std::stop_token stop = {});

// Copies a file, replacing the target atomically: a failed or stopped copy leaves the old target
// whole, and a copy onto itself is refused rather than emptying the file. A stop request, seen
// between pieces, gives a cancelled result.
Status CopyOver(const std::string& from, const std::string& to, const CopyProgress& progress = {},
                    std::stop_token stop = {});

Status RemoveFile(const std::string& path);

// True when both paths lead to one file, also through links or another name.
bool IsSameFile(const std::string& a, const std::string& b);

// True for a regular file, false for a folder or nothing.
bool IsFile(const std::string& path);
// True for a folder, also one reached through a link.
bool IsFolder(const std::string& path);

Status ChangeCurrentDir(const std::string& path);

// Makes one folder in a folder that exists; fails when the name is taken.
Status CreateFolder(const std::string& path);

// Makes a folder and every missing folder above it; a folder that is there already is fine.
// A failure gives the system's reason for the first folder that could not be made.
Status CreateFolders(const std::string& path);

// The absolute path of a folder with its links, "." and ".." resolved, so that one folder reached
// by two names is known as one; the path as given when it cannot be resolved (it is gone).
std::string FolderIdentity(const std::string& folder);

// The size and last write of a file, in the units of FolderEntry.
struct FileStamp {
    std::uint64_t Size = 0;
    std::int64_t ModifiedTime = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of a file, following links, to tell whether it changed since it was listed; NotFound
// when it is gone or is a folder.
Result<FileStamp> StampOfFile(const std::string& path);

inline constexpr std::size_t MiB = std::size_t{1} << 20;

// "the file is larger than N MB": why a file over a cap of maxBytes is not read.
inline std::string TooLargeReason(std::size_t maxBytes)
{
    return "the file is larger than " + std::to_string((maxBytes + MiB - 1) / MiB) + " MB";
}

inline Reason Oversized(std::size_t maxBytes) { return {ReasonKind::TooLarge, TooLargeReason(maxBytes)}; }

// The whole content of a file of at most maxBytes. A larger one, or one that never ends (a link
// to a device), is refused with "the file is larger than N MB" once that many bytes were read,
// so that no file can make the program take memory without bound. The reason is the system's
// words, or of kind TooLarge.
Result<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes);

} // namespace platform
