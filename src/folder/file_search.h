#pragma once

#include "platform/result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace folder {

// What a search reports of each matching entry.
struct FileInformations {
    std::string Name; // without folder, bytes as the file system gave them
    std::string Path; // the searched folder, ending with the separator
    std::uint64_t Size = 0;
};

// What a search reports once at its end.
struct Statistics {
    std::uint64_t Files = 0;
    std::uint64_t Folders = 0;
    std::int64_t Milliseconds = 0;
    // Why the folder could not be listed whole; the files found before the failure were reported.
    std::optional<platform::Reason> Problem;
};

// True when the name ends in the extension of a mask such as "*.pbo", ASCII letters compared
// without regard to case and every other byte exactly.
bool MatchesMask(std::string_view name, std::string_view mask);

// Searches one folder, without its sub-folders, for the regular files whose names match a mask:
// a folder is counted but not reported, and a pipe or a device is neither, as none is an addon.
// Both callbacks run before Start returns; the statistics one runs in every case, also for a
// folder that cannot be read.
class FileSearch final {
public:
    explicit FileSearch(std::string filter) : Filter(std::move(filter)) {}

    std::string RootPath;
    std::function<void(const FileInformations&)> OnFileFinded;
    std::function<void(const Statistics&)> OnStatistics;

    void Start() const;

private:
    std::string Filter;
};

} // namespace folder
