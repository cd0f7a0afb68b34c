#include "game/places.h"

namespace game {

namespace {

std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

Places UnixPlaces(const UnixEnvironment& environment)
{
    Places places;
    const std::string home = WithoutTrailingSlashes(environment.Home);
    places.Home = home;
    if (!environment.WinePrefix.empty())
        places.WinePrefixes.push_back(WithoutTrailingSlashes(environment.WinePrefix));
    else if (!home.empty())
        places.WinePrefixes.push_back(home + "/.wine");
    if (!home.empty()) {
        places.SteamFolders = {home + "/.steam/steam", home + "/.local/share/Steam",
                               home + "/.var/app/com.valvesoftware.Steam/.local/share/Steam"};
    }
    // Only an absolute XDG_DATA_HOME counts; a relative one is to be ignored.
    if (environment.DataHome.starts_with('/'))
        places.ModsFolder = WithoutTrailingSlashes(environment.DataHome) + "/Cold War Assault/Mods";
    else if (!home.empty())
        places.ModsFolder = home + "/.local/share/Cold War Assault/Mods";
    return places;
}

} // namespace game
