#pragma once

#include "cli/check_commands.h"

namespace cli {

// Which of the missions that the game finds can be played with the addons at hand, and what the
// others need; with the fix, unhides what each mission that can be made playable needs.
[[nodiscard("the exit status")]] ExitStatus CheckMissions(const Session& session, Output& output,
                                                         const CheckOptions& options);

} // namespace cli
