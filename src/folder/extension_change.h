#pragma once

#include "folder/file_failures.h"
#include "journal/journal.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace folder {

struct ExtensionChange {
    // One per name given, in its order: the file's new name, or nothing when it was not renamed.
    std::vector<std::optional<std::string>> NewNames;
    std::vector<FileFailure> Failures;
};

// Hears how many renames were made so far, after each of them.
using RenameProgress = std::function<void(std::size_t renamed)>;

// Hiding renames each named ".pbo" file of the folder to ".pbx", unhiding the other way; neither
// ever replaces a file of the new name, and a file that fails leaves the rest to go on. The batch
// is written to the journal first; a journal that cannot be written refuses every rename.
[[nodiscard("the renames that failed are reported")]] ExtensionChange
HideAddons(const std::string& folder, const std::vector<std::string>& names,
           const journal::Journal& journal = journal::Journal::Off(), const RenameProgress& progress = {});
[[nodiscard("the renames that failed are reported")]] ExtensionChange
UnhideAddons(const std::string& folder, const std::vector<std::string>& names,
             const journal::Journal& journal = journal::Journal::Off(), const RenameProgress& progress = {});

// The same, in the words of the check, whose fix unhides what is needed.
[[nodiscard("the renames that failed are reported")]] ExtensionChange
UnhideNeededAddons(const std::string& folder, const std::vector<std::string>& names, const journal::Journal& journal);

// The same for archives given by their paths, each unhidden in its own folder, a batch for each
// folder; the failures, each named by its path.
[[nodiscard("the renames that failed are reported")]] std::vector<FileFailure>
UnhideNeededAddonsAt(const std::vector<std::string>& paths, const journal::Journal& journal);

} // namespace folder
