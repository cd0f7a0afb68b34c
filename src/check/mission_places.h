#pragma once

#include "platform/result.h"

#include <string>
#include <vector>

namespace check {

// Whose folder of missions it is: the install's (its own or a profile's), the remaster's user data,
// or a mod's, for a front end that names the user data in its own language.
enum class MissionRoot { Install, UserData, Mod };

// A folder that the game lists missions from, and how the user knows it.
struct MissionFolder {
    std::string Path;  // ends with the separator
    std::string Where; // "MPMissions", "Users/Bob/missions", "@ECP/Missions", "user data/MPMissions"
    MissionRoot Root = MissionRoot::Install;
    std::string Below = {}; // the folder's own name, as it spells it: "MPMissions"
};

// A mod of the load set: its name as the mod line writes it, and its folder.
struct ModMissionRoot {
    std::string Name;
    std::string Folder; // ends with the separator
};

// Where the game finds missions: beside its program (install folder, ending with the separator)
// its "Missions", "MPMissions" and "MPMissionsCache", each profile's "missions" and "MPMissions"
// under "Users"; the same two in the remaster's user data folder (empty for none); and the
// "Missions" and "MPMissions" of every mod, shown under the mod's name. Folder names match in any
// letter case, as Windows finds them; only folders that exist are given, each once.
[[nodiscard("the folders are the result")]] std::vector<MissionFolder>
MissionFolders(const std::string& installFolder, const std::vector<ModMissionRoot>& mods, const std::string& userDataFolder);

// One mission: a folder holding a mission.sqm, or a packed mission archive.
struct MissionEntry {
    std::string Path;   // the folder (without its separator) or the archive; bytes
    std::string Name;   // its file or folder name, as the folder lists it
    std::string Island; // from its name: "Hold.Intro" and "Hold.Intro.pbo" are on "Intro"; empty for none
    std::string Where;  // the MissionFolder's
    MissionRoot Root = MissionRoot::Install;
    std::string Below = {}; // the MissionFolder's
};

// A folder that could not be listed whole, and why; what was read of it is used all the same.
struct UnlistedFolder {
    std::string Folder; // bytes
    platform::Reason Why;

    // "<folder>: <reason>", as the command line says it.
    [[nodiscard]] std::string Text() const { return Folder + ": " + Why.Text; }
};

struct MissionList {
    std::vector<MissionEntry> Missions; // folder by folder, each in its listing's order
    std::vector<UnlistedFolder> Unlisted;
};

// The missions of the folders: every ".pbo" (in any letter case) and every sub-folder but those
// whose names begin with "."; a sub-folder without a mission.sqm is listed all the same, so that
// the check says why it cannot be read.
[[nodiscard("the missions are the result")]] MissionList FindMissions(const std::vector<MissionFolder>& folders);

} // namespace check
