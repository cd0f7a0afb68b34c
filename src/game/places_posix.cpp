#include "game/places.h"

#include "platform/environment.h"

namespace game {

namespace {

std::string Variable(const char* name)
{
    return platform::EnvironmentValue(name).value_or(std::string());
}

} // namespace

Places PlacesOfThisSystem()
{
    return UnixPlaces({Variable("HOME"), Variable("WINEPREFIX"), Variable("XDG_DATA_HOME")});
}

} // namespace game
