#pragma once

#include "check/addon_check.h"
#include "check/addon_index.h"
#include "archive/mission_addons.h"
#include "check/load_check.h"
#include "mods/load_set.h"
#include "mods/mod_folders.h"

#include <map>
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
    // When given, the check covers everything that the game loads for the set, found from Roots:
    // the folder is then the one shown, whose archives keep their plain names in the report.
    std::optional<mods::LoadSet> LoadSet = {};
    mods::ModRoots Roots = {};
};

struct CheckRun {
    // The folder's index. Its cache is not written yet, so that a front end can show the report
    // first: KeepIndexCache writes it. A folder that could not be listed whole leaves its
    // ListingProblem set and nothing checked.
    AddonIndex Index;
    CheckReport Report;
    std::optional<platform::Reason> MissionProblem; // why the mission could not be read whole
    archive::MissionFault MissionFault = {};        // the same as a kind and its cause, for the window
    bool Checked = false;       // false when the folder or the mission could not be read at all
    // What the game loads and the index of each of its folders, for a check of a load set.
    std::optional<LoadIndex> Load;
};

// The one way both front ends check a folder, or what a mission needs of it: the check of the
// fix after "unhide what is needed" is this again.
[[nodiscard("the run is the result")]] CheckRun RunCheck(const CheckRequest& request, const IndexProgress& progress,
                                                         std::stop_token stop);

// The hidden archives that the report would unhide, by the folder each lies in: those of the
// folder checked under their names, those of the load set's other folders under their own names
// in their own folders.
[[nodiscard]] std::map<std::string, std::vector<std::string>> NeededHiddenByFolder(const CheckRun& run,
                                                                                  const std::string& folder);

// Writes the caches that the run found out of date: the folder's, or each folder's of the load
// set; why not, when one was not.
[[nodiscard("the reason is for the user")]] platform::Result<void, CacheProblems> KeepCheckCaches(const CheckRun& run);

} // namespace check
