#pragma once

#include "game/discovery.h"
#include "launch/game_launch.h"
#include "launch/launch_refusal.h"
#include "platform/result.h"

#include <string>

namespace launch {

// The install of the game to start and how: the program that the "Game program" setting names
// when it names one (a Windows program runs in Wine on Linux, in the prefix the game was found
// in), else the best install found. There, the remaster's own program when the game folder holds
// it; on Linux Steam for a game of a Steam library or a Proton prefix, else Wine; on Windows the
// program. The program is the first of ColdWarAssault.exe, FlashpointResistance.exe,
// OperationFlashpoint.exe and flashpoint.exe in the game folder, in any letter case, but for the
// first edition FlashpointResistance.exe comes last. NotFound when no install is found or its
// folder holds no program.
[[nodiscard]] LaunchResult<GameInstall> FindGameInstall(const game::Discovery& found, game::Game game,
                                                 const std::string& givenProgram);

} // namespace launch
