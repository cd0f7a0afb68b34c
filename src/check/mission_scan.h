#pragma once

#include "check/addon_index.h"
#include "check/mission_check.h"
#include "check/load_check.h"
#include "check/mission_places.h"
#include "mods/load_set.h"
#include "mods/mod_folders.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace check {

// What a scan of every mission reads, whole, so that a scan on a thread of its own shares nothing.
struct MissionScanRequest {
    // The addon folders, those of higher priority first, each ending with its separator; the
    // first is the one shown. With a load set, only the first is named: the set's folders are
    // found from Roots.
    std::vector<std::string> AddonFolders;
    std::optional<mods::LoadSet> LoadSet;
    mods::ModRoots Roots;
    std::vector<MissionFolder> Places;
    unsigned CodePage = WesternCodePage;
};

// The load set as the window shows it, before mods: the addon folder, and for the expansion's
// "Res\AddOns" the base game's "AddOns" after it, with "Res" as the one mod whose missions count.
[[nodiscard("the request is the result")]] MissionScanRequest MissionScanOfFolder(const std::string& addonFolder,
                                                                                 unsigned codePage,
                                                                                 const std::string& userDataFolder);

// What the game loads for the set, with the missions of its install, its profiles, the remaster's
// user data and every mod of the set. addonFolder is the one shown, whose archives keep their names.
[[nodiscard("the request is the result")]] MissionScanRequest MissionScanOfLoadSet(const std::string& addonFolder,
                                                                                  const mods::LoadSet& set,
                                                                                  const mods::ModRoots& roots,
                                                                                  unsigned codePage,
                                                                                  const std::string& userDataFolder);

struct MissionResult {
    MissionEntry Mission;
    MissionVerdict Verdict;
};

// Hears each mission as it is checked, with how many there are in all.
using MissionChecked = std::function<void(MissionResult result, std::size_t missionsInAll)>;

struct MissionScan {
    // One index per addon folder, in the request's order, or with a load set, what it loads;
    // their caches are not written yet, so that a front end can show what it found first:
    // KeepMissionScanCaches writes them.
    std::vector<AddonIndex> Indexes;
    std::optional<LoadIndex> Load;
    // What the scan met, in the order it met it: addon folders that could not be listed whole,
    // what the load of the set meets, mission folders that could not be listed whole. The
    // missions are checked all the same against what was read.
    std::vector<UnlistedFolder> UnlistedAddonFolders;
    std::vector<mods::LoadProblem> LoadProblems;
    std::vector<UnlistedFolder> UnlistedMissionFolders;
    std::size_t MissionsChecked = 0;
};

// Reads the index of each addon folder (progress counts their archives), finds the missions,
// and checks each against all that the folders declare, one mission at a time, so that memory
// follows the largest mission rather than their number. A stop ends it between two missions.
[[nodiscard("the scan is the result")]] MissionScan ScanMissions(const MissionScanRequest& request,
                                                                 const IndexProgress& progress,
                                                                 const MissionChecked& checked, std::stop_token stop);

// The scan's notes above, a line each in the command line's English, in their order.
[[nodiscard]] std::vector<std::string> MissionScanNotes(const MissionScan& scan);

// Writes the caches that the scan found out of date, or says why not, one line a folder.
[[nodiscard("the reason is for the user")]] platform::Result<void, CacheProblems> KeepMissionScanCaches(const MissionScan& scan);

// The user data folder of the remaster on this system: the folder of its mods' folder.
[[nodiscard]] std::string RemasterUserDataFolder();

} // namespace check
