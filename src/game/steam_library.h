#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Steam's files are small; anything larger is not one of them and is not read.
inline constexpr std::uintmax_t SteamFileLimit = 4 * 1024 * 1024;

// The game's app number on Steam.
inline constexpr const char* SteamAppId = "65790";

// Every Steam library of these Steam folders, each once: the Steam folder itself, then the
// libraries its "libraryfolders.vdf" names. A file that cannot be read whole names none.
[[nodiscard("the libraries are the only result")]] std::vector<std::string> SteamLibraries(
    const std::vector<std::string>& steamFolders);

// The game's folder in a library, as its app manifest names it; nothing when the library does
// not hold the game or its manifest cannot be read whole.
[[nodiscard("the folder is the only result")]] std::optional<std::string> SteamInstallFolder(
    const std::string& library);

// The Proton prefix that Steam keeps for the game in a library; it need not exist.
[[nodiscard("the prefix is the only result")]] std::string ProtonPrefix(const std::string& library);

} // namespace game
