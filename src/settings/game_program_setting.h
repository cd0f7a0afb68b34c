#pragma once

#include "platform/registry.h"

#include <string>

namespace settings {

// The program that starts the game in place of the one found, for an unusual install, and the
// player's extra arguments for it, written as Steam's launch options are. Empty when none.
struct GameProgram {
    std::string Program;
    std::string Arguments;

    bool operator==(const GameProgram&) const = default;
};

// Values of another type read as empty.
[[nodiscard("the setting is the only result")]] GameProgram ReadGameProgramSetting(platform::Registry& registry);

// Throws std::runtime_error "Failed to set data for '<value>'" when it cannot be written.
void StoreGameProgramSetting(platform::Registry& registry, const GameProgram& program);

} // namespace settings
