#include "game/places.h"

#include <cstdlib>

namespace game {

namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

Places PlacesOfThisSystem()
{
    return UnixPlaces({Variable("HOME"), Variable("WINEPREFIX"), Variable("XDG_DATA_HOME")});
}

} // namespace game
