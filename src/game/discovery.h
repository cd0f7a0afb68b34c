#pragma once

#include "platform/result.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

enum class Game { OperationFlashpoint, Resistance };

// Where an install was named, in the order in which they are tried.
enum class Source { CodemastersKey, ColdWarAssaultKey, SteamUninstallKey, GogKey, SteamLibrary };

// The places to look in. Nothing else is read: no folder tree is walked.
struct Places {
    // The Wine prefixes whose registry is read, before the Proton prefixes of the Steam libraries.
    std::vector<std::string> WinePrefixes;
    // The system's own registry, on Windows.
    bool SystemRegistry = false;
    // Steam's own folders, each holding "steamapps/libraryfolders.vdf".
    std::vector<std::string> SteamFolders;
    // The remaster's folder of mods, each of which may hold an "addons" folder.
    std::string ModsFolder;
    // Shown as "~" in the descriptions of places.
    std::string Home;
};

// Where an install was named, for the user: the kind of place and the place, "~" for the home.
struct NamedIn {
    enum class Kind { Nowhere, WinePrefix, ProtonPrefix, Registry, SteamLibrary };
    Kind What = Kind::Nowhere;
    std::string Place = {};

    // "Wine prefix ~/.wine", "Steam library ~/Games", "registry"; empty for nowhere.
    [[nodiscard]] std::string Text() const;
};

struct Install {
    Game ForGame = Game::OperationFlashpoint;
    Source From = Source::CodemastersKey;
    // As the registry or Steam gives it.
    std::string InstallPath;
    // The prefix whose registry named it; empty for a native path.
    std::string WinePrefix;
    NamedIn Where;
    // It holds "res\addons", where Cold War Assault keeps its Resistance content.
    bool HasResistance = false;
};

// The original installer's key for a game, as the first registry that holds it gives it; its
// rule applies when no install is found.
struct GameKey {
    bool Opened = false;
    std::string Main;
    std::string WinePrefix;
    // platform::InvalidDataType when "main" is not a string.
    std::optional<platform::Reason> Error;
};

struct Discovery {
    // Every install found in an existing folder, best first.
    std::vector<Install> Installs;
    // The "addons" folders of the remaster's mods.
    std::vector<std::string> ModFolders;
    GameKey OperationFlashpointKey;
    GameKey ResistanceKey;
    // The prefix to read when the game names none.
    std::string DefaultPrefix;
};

// Looks for the game in every place given: the registries of the Wine prefixes, of the Proton
// prefixes of Steam's libraries and of the system, then Steam's libraries themselves. Each
// prefix's system.reg is read once. Steam's files that cannot be read give no library.
[[nodiscard("the discovery is the only result")]] Discovery Discover(const Places& places);

struct AddonFolderChoice {
    std::string Folder; // ends with the path separator
    // For the user: the folder and where it was found, or "not found"; the same in parts.
    std::string Description;
    std::string ShownFolder; // empty when nothing was found
    NamedIn Where;
    // An install of the game was found: Folder is its addon folder on this system, which may
    // still be missing.
    bool Found = false;
    // Nothing was found and the game's key could not be opened either.
    bool Beep = false;
    // The game's key gave "main" of the wrong type, and nothing else was found.
    std::optional<platform::Reason> Error;
};

// The install of the game that its addon folder is taken from: the first found of that game,
// and for Resistance else the first that holds its content; nothing when there is none.
[[nodiscard("the install is the only result")]] const Install* BestInstall(const Discovery& discovery, Game game);

// The addon folder of the game: that of the best install, else the original installer's rule
// with an empty "main" when its key is missing.
[[nodiscard("the choice is the only result")]] AddonFolderChoice ChooseAddonFolder(const Discovery& discovery,
                                                                                   Game game);

// Every addon folder found, the editions' and the mods', each once, for the folder picker.
[[nodiscard("the folders are the only result")]] std::vector<std::string> FoundAddonFolders(const Discovery& discovery);

// The prefix of the game found, whose code page its text is in; the default prefix otherwise.
[[nodiscard("the prefix is the only result")]] std::string GamePrefix(const Discovery& discovery);

} // namespace game
