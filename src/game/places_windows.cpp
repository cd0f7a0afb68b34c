#include "game/places.h"

#include "platform/known_folders.h"
#include "platform/registry.h"

namespace game {

namespace {

std::string SteamPath()
{
    platform::Registry registry;
    registry.SetRootKey(platform::RootKey::CurrentUser);
    if (!registry.OpenKey("Software\\Valve\\Steam", platform::KeyAccess::OpenExisting))
        return {};
    // A value of another type names no folder.
    return registry.ReadText("SteamPath").value_or(std::string());
}

} // namespace

Places PlacesOfThisSystem()
{
    Places places;
    places.SystemRegistry = true;
    if (std::string steam = SteamPath(); !steam.empty())
        places.SteamFolders.push_back(std::move(steam));
    if (const auto documents = platform::DocumentsFolder())
        places.ModsFolder = *documents + "\\Cold War Assault\\Mods";
    return places;
}

} // namespace game
