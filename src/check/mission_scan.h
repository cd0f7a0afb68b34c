#pragma once

#include "check/addon_index.h"
#include "check/mission_check.h"
#include "check/mission_places.h"

#include <cstddef>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace check {

// What a scan of every mission reads, whole, so that a scan on a thread of its own shares nothing.
struct MissionScanRequest {
    // The addon folders of the load set, those of higher priority first, each ending with its
    // separator.
    std::vector<std::string> AddonFolders;
    std::vector<MissionFolder> Places;
    unsigned CodePage = WesternCodePage;
};

// The load set as the window shows it, before mods: the addon folder, and for the expansion's
// "Res\AddOns" the base game's "AddOns" after it, with "Res" as the one mod whose missions count.
[[nodiscard("the request is the result")]] MissionScanRequest MissionScanOfFolder(const std::string& addonFolder,
                                                                                 unsigned codePage,
                                                                                 const std::string& userDataFolder);

struct MissionResult {
    MissionEntry Mission;
    MissionVerdict Verdict;
};

// Hears each mission as it is checked, with how many there are in all.
using MissionChecked = std::function<void(MissionResult result, std::size_t missionsInAll)>;

struct MissionScan {
    // One index per addon folder, in the request's order; their caches are not written yet, so
    // that a front end can show what it found first: KeepIndexCache writes each.
    std::vector<AddonIndex> Indexes;
    // A folder of addons or of missions that could not be listed whole, with the reason; the
    // missions are checked all the same against what was read.
    std::vector<std::string> Problems;
    std::size_t MissionsChecked = 0;
};

// Reads the index of each addon folder (progress counts their archives), finds the missions,
// and checks each against all that the folders declare, one mission at a time, so that memory
// follows the largest mission rather than their number. A stop ends it between two missions.
[[nodiscard("the scan is the result")]] MissionScan ScanMissions(const MissionScanRequest& request,
                                                                 const IndexProgress& progress,
                                                                 const MissionChecked& checked, std::stop_token stop);

// The user data folder of the remaster on this system: the folder of its mods' folder.
[[nodiscard]] std::string RemasterUserDataFolder();

} // namespace check
