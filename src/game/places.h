#pragma once

#include "game/discovery.h"

#include <string>

namespace game {

// What a Linux user's environment says of the places to look in; empty when unset.
struct UnixEnvironment {
    std::string Home;
    std::string WinePrefix;
    std::string DataHome;
};

// $WINEPREFIX (else ~/.wine), Steam's folders in the home (native and Flatpak), and the
// remaster's mods under $XDG_DATA_HOME (else ~/.local/share).
[[nodiscard("the places are the only result")]] Places UnixPlaces(const UnixEnvironment& environment);

// The places of the running system: on Linux from the environment; on Windows the system's
// registry, Steam's folder as its "SteamPath" names it, and the mods under Documents.
[[nodiscard("the places are the only result")]] Places PlacesOfThisSystem();

} // namespace game
