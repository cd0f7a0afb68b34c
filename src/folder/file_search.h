#pragma once

#include "folder/addon_folder.h"
#include "folder/addon_names.h"
#include "platform/caption_order.h"
#include "platform/result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace folder {

// What a search reports of each addon of its list.
struct FileInformations {
    std::string Name; // without folder, bytes as the file system gave them
    std::string Path; // the folder, ending with the separator
    std::uint64_t Size = 0;
    // The caption key the listing made, so that a list need not make it again; empty for a folder
    // read as listed.
    platform::CaptionKey Key;
};

// What a search reports once at its end.
struct Statistics {
    std::uint64_t Files = 0;
    // Why the folder could not be listed whole; the files found before the failure were reported.
    std::optional<platform::Reason> Problem;
};

// One list of an addon folder, as ReadAddonFolder read it once for both lists, reported the way a
// search of the folder for that list's extension reports: each addon, in the list's order, to
// OnFileFinded, then the count and the listing's problem to OnStatistics, which runs in every
// case, also for a folder that could not be read.
class FileSearch final {
public:
    explicit FileSearch(AddonState state) : State(state) {}

    std::function<void(const FileInformations&)> OnFileFinded;
    std::function<void(const Statistics&)> OnStatistics;

    void Report(const AddonFolder& folder) const;

private:
    AddonState State;
};

} // namespace folder
