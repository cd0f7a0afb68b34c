#pragma once

#include "platform/registry.h"

#include <string>

namespace folder {

enum class Game { OperationFlashpoint, Resistance };

struct LocatedFolder {
    std::string AddonFolder;
    bool KeyOpened = false; // the caller beeps when the game's key could not be opened
};

// The addon folder formed from a game's install path; an empty install path gives the folder at
// the root of the current drive, as the game's own rule does.
std::string AddonFolderOf(Game game, const std::string& installPath);

// Opens the game's key under HKEY_LOCAL_MACHINE and forms the addon folder from its value "main",
// which reads as empty when the key or the value is missing. Throws std::runtime_error
// "Invalid data type for 'main'" when "main" is not a string.
LocatedFolder LocateAddonFolder(platform::Registry& registry, Game game);

} // namespace folder
