#pragma once

#include "cli/command_output.h"
#include "cli/check_commands.h"
#include "cli/commands.h"
#include "game/discovery.h"
#include "launch/game_launch.h"
#include "mods/load_set.h"

#include <optional>
#include <string>

namespace cli {

// Where the password of the server comes from: never our own command line, which anyone may
// read in the list of processes.
enum class PasswordSource { None, File, Terminal };

struct PlayRequest {
    mods::LoadSet Set;
    std::optional<launch::Server> Join;
    PasswordSource Password = PasswordSource::None;
    std::string PasswordFile;
    // Unhides the hidden archives that provide what the game would miss, before the start.
    Fix Missing = Fix::None;
    Run Mode = Run::Real;
};

// Starts the game with the set's mods, joining the server if one is given, or with a dry run
// prints what would run. What the game would miss is told first, and unhidden where Brimvale can
// when asked to. 0 when it was started, 1 when it could not be.
[[nodiscard("the exit status")]] ExitStatus Play(const game::Discovery& found, Output& output, PlayRequest request);

} // namespace cli
