#include "folder/game_folder.h"

#include "platform/game_paths.h"

namespace folder {

namespace {

struct GameKey {
    const char* Path;
    const char* Suffix;
};

GameKey KeyOf(Game game)
{
    if (game == Game::Resistance)
        return {"Software\\Codemasters\\Flashpoint Resistance", "\\res\\addons\\"};
    return {"Software\\Codemasters\\Operation Flashpoint", "\\addons\\"};
}

} // namespace

std::string AddonFolderOf(Game game, const std::string& installPath)
{
    return platform::ResolveGameFolder(installPath, KeyOf(game).Suffix);
}

LocatedFolder LocateAddonFolder(platform::Registry& registry, Game game)
{
    registry.SetRootKey(platform::RootKey::LocalMachine);
    LocatedFolder located;
    located.KeyOpened = registry.OpenKey(KeyOf(game).Path, platform::KeyAccess::OpenExisting);
    located.AddonFolder = AddonFolderOf(game, registry.ReadString("main"));
    return located;
}

} // namespace folder
