#pragma once

#include "folder/file_failures.h"
#include "journal/journal.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace folder {

// True for a path whose extension is exactly ".pbo", byte for byte.
bool IsPboPath(const std::string& path);

// What installing a file does to the folder.
enum class InstallKind {
    // Nothing of its name is there: it arrives active.
    New,
    // It replaces the active copy, a file of the folder or an earlier file of the same batch.
    ReplacesActive,
    // Only the hidden copy is there: it replaces that one and the addon stays hidden, so that an
    // install never leaves the active and the hidden copy side by side.
    ReplacesHidden,
};

// A ".pbo" file to be installed, and the name it takes in the folder.
struct InstallCandidate {
    std::string Path;
    std::string TargetName;
    InstallKind Kind = InstallKind::New;
};

// The ".pbo" files among the paths that are to be installed into the folder, in their order; other
// paths are left out without a word. What a file replaces does not depend on whether an earlier
// one is kept, so a front end can ask about every replacement before any copy, on the window's
// thread, and make the copies on another.
[[nodiscard("the plan is the only result")]] std::vector<InstallCandidate>
PlanInstall(const std::string& folder, const std::vector<std::string>& paths);

// Hears the name of the file being copied, and how far its copy has come.
using InstallProgress = std::function<void(const std::string& fileName, std::uint64_t bytesCopied, std::uint64_t bytesInAll)>;

// Copies each candidate into the folder under its target name, replacing the file there
// atomically; a file replaced goes to the trash first, so that Undo brings it back. A stop request
// ends the install: the file being copied is left as it was, and the rest are not copied. Gives
// the names installed and the paths whose copies failed.
[[nodiscard("the copies that failed are reported")]] FileChanges
InstallAddons(const std::string& folder, const std::vector<InstallCandidate>& candidates,
              const InstallProgress& progress, std::stop_token stop = {},
              const journal::Journal& journal = journal::Journal::Off());

} // namespace folder
