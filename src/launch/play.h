#pragma once

#include "game/discovery.h"
#include "launch/game_launch.h"
#include "launch/launch_refusal.h"
#include "mods/load_set.h"
#include "mods/mod_folders.h"
#include "platform/result.h"
#include "settings/game_program_setting.h"

#include <optional>

namespace launch {

// The start of the game for a load set, and a server to join if any: the install of the set's
// edition, or the program of the "Game program" setting when it names one, with the setting's
// extra arguments before the set's mods and the server's arguments. A mod of the set that is in
// neither the game folder nor the remaster's Mods (modsFolder) or Workshop is refused, as the
// game would stop at its start. The roots that the game finds its mods in come with the plan, for
// the check of what it would load.
struct PlannedPlay {
    LaunchPlan Plan;
    mods::ModRoots Roots;
};
[[nodiscard]] LaunchResult<PlannedPlay> PlanPlay(const game::Discovery& found, const mods::LoadSet& set,
                                               const std::optional<Server>& join, const settings::GameProgram& program,
                                               const std::string& modsFolder);

} // namespace launch
