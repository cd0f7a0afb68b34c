#pragma once

#include <optional>
#include <string>

namespace platform {

// The folder of the Wine prefix that holds the game: $WINEPREFIX, else ~/.wine; nothing when
// neither is set. It has no final "/". Whether the folder exists is left to the caller.
std::optional<std::string> WinePrefix();

} // namespace platform
