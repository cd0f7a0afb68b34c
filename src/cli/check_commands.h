#pragma once

#include "cli/commands.h"

#include <string>

namespace cli {

enum class Fix { None, Unhide };

// What the game would miss or stumble on in the addon folder.
[[nodiscard("the exit status")]] ExitStatus Check(const Session& session, Output& output, Format format);

// What the mission (a mission.sqm, a mission folder or a mission archive) would miss; with the
// fix, the hidden addons that provide it are unhidden first and the mission is checked again.
[[nodiscard("the exit status")]] ExitStatus CheckMission(const Session& session, Output& output,
                                                        const std::string& mission, Format format, Fix fix);

} // namespace cli
