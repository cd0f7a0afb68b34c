#pragma once

#include "folder/file_failures.h"
#include "journal/journal.h"
#include "platform/file_system.h"

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace folder {

enum class Deletion {
    ToTrash, // into the system's trash, from where Undo brings them back
    ForGood, // for a volume that has no trash, once the user agreed
};

// Whether the files of the folder can go to the trash, or would be deleted for good; the reason
// says why there is no trash.
platform::Status TrashUsable(const std::string& folder);

// Moves each named file of the folder to the trash, or deletes it, going on after a failure; a
// file that the trash refuses stays where it is.
[[nodiscard("the deletions that failed are reported")]] FileChanges
DeleteAddons(const std::string& folder, const std::vector<std::string>& names,
             const journal::Journal& journal = journal::Journal::Off(), Deletion deletion = Deletion::ForGood);

enum class Transfer { Copy, Move };

// Whether a copy or a move to the target is refused before anything is tried, and why: an empty
// target would be copied in full into a hidden temporary file before the rename failed.
platform::Status CheckTarget(const std::string& target);

// The file that a target means for the named addon: an existing folder means the addon's own
// name inside it, anything else is the file itself. A relative target is taken against the
// current folder.
std::string TargetFile(const std::string& target, const std::string& name);

// Copies the named addon of the folder to the target file (TargetFile), replacing a file there,
// or moves it there, never replacing one; a move onto its own path does nothing. The progress
// hears (0, 0) first. A stop request leaves nothing behind and is no failure. A file that a copy
// replaces goes to the trash first, and comes back when the copy fails.
[[nodiscard("a failed transfer is reported")]] FileChanges
TransferAddon(const std::string& folder, const std::string& name, const std::string& target, Transfer transfer,
              const platform::CopyProgress& progress, std::stop_token stop = {},
              const journal::Journal& journal = journal::Journal::Off());

} // namespace folder
