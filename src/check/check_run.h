#pragma once

#include "check/addon_check.h"
#include "check/addon_index.h"

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace check {

// What a check reads, whole, so that a check on a thread of its own shares nothing.
struct CheckRequest {
    std::string Folder;                 // the addon folder, ending with its separator
    std::optional<std::string> Mission; // a mission.sqm, mission folder or mission archive
    unsigned CodePage = 1252;           // of the configs and of the names, which the report orders
    std::string GameVersion;            // for when the program's version cannot be read; empty for none
};

struct CheckRun {
    // The folder's index. Its cache is not written yet, so that a front end can show the report
    // first: KeepIndexCache writes it. A folder that could not be listed whole leaves its
    // ListingProblem set and nothing checked.
    AddonIndex Index;
    CheckReport Report;
    std::optional<platform::Reason> MissionProblem; // why the mission could not be read whole
    bool Checked = false;       // false when the folder or the mission could not be read at all
};

// The one way both front ends check a folder, or what a mission needs of it: the check of the
// fix after "unhide what is needed" is this again.
[[nodiscard("the run is the result")]] CheckRun RunCheck(const CheckRequest& request, const IndexProgress& progress,
                                                         std::stop_token stop);

} // namespace check
