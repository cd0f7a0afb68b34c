#pragma once

#include "cli/commands.h"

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
};

// What the game would miss or stumble on in the addon folder.
[[nodiscard("the exit status")]] ExitStatus Check(const Session& session, Output& output, const CheckOptions& options);

// What the mission (a mission.sqm, a mission folder or a mission archive) would miss.
[[nodiscard("the exit status")]] ExitStatus CheckMission(const Session& session, Output& output,
                                                        const std::string& mission, const CheckOptions& options);

} // namespace cli
