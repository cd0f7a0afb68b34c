#pragma once

#include "platform/registry.h"

#include <string>

namespace settings {

// The game's version as the user gave it, for when its program's version cannot be read; kept
// beside the comment style in the settings. Empty when none was given or the value is of another
// type.
[[nodiscard("the version is the only result")]] std::string ReadGameVersionSetting(platform::Registry& registry);

// An empty version is kept as such, and reads as none. Throws
// std::runtime_error "Failed to set data for 'GameVersion'" when the value cannot be written.
void StoreGameVersionSetting(platform::Registry& registry, const std::string& version);

} // namespace settings
