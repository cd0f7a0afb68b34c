#pragma once

#include "cli/commands.h"
#include "mods/load_set.h"
#include "mods/mod_folders.h"

#include <optional>
#include <string>

namespace cli {

enum class Fix { None, Unhide };

// What a check is told beside the folder.
struct CheckOptions {
    Format ReportFormat = Format::Text;
    // Unhide: unhide the hidden addons that provide what is missing, then check again.
    Fix Repair = Fix::None;
    // The game's version for when its program's version cannot be read; empty for none.
    std::string GameVersion;
    // When given, the check covers all that the game loads with the set, found from Roots.
    std::optional<mods::LoadSet> LoadSet = {};
    mods::ModRoots Roots = {};
};

// What the game would miss or stumble on in the addon folder.
[[nodiscard("the exit status")]] ExitStatus Check(const Session& session, Output& output, const CheckOptions& options);

// What the mission (a mission.sqm, a mission folder or a mission archive) would miss.
[[nodiscard("the exit status")]] ExitStatus CheckMission(const Session& session, Output& output,
                                                        const std::string& mission, const CheckOptions& options);

} // namespace cli
