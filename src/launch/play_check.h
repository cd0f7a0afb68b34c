#pragma once

#include "check/addon_check.h"
#include "mods/load_set.h"
#include "mods/mod_folders.h"
#include "platform/text_codec.h"

#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace launch {

// What the game would miss of what it loads, asked about before it starts.
struct PlayCheck {
    // Each class that an addon needs and nothing loaded declares, once, in the game's code page.
    std::vector<std::string> Missing;
    // The hidden archives, by path, whose unhiding provides what a hidden archive can.
    std::vector<std::string> Unhide;
};

// Gives the path of a hidden archive from its name in the check's report.
using ArchivePath = std::function<std::string(const std::string& reportName)>;

// What the report of the check over everything the game loads says it would miss.
[[nodiscard]] PlayCheck CheckBeforePlay(const check::CheckReport& report, const ArchivePath& pathOf);

// What the game would miss of all it loads for the set, found from the roots; mainFolder is the
// addon folder whose archives the report names by their plain names. The caches of what was read
// are kept for the next check.
[[nodiscard]] PlayCheck CheckLoadSetBeforePlay(const mods::LoadSet& set, const mods::ModRoots& roots,
                                               const std::string& mainFolder, unsigned codePage,
                                               const std::string& gameVersion, std::stop_token stop);

} // namespace launch
