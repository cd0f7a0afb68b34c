#pragma once

#include "platform/result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

enum class GameConfigKind {
    Config,  // a config lying in a "bin" folder: binarized, or text
    Archive, // an archive of a "dta" folder, whose config is read as an addon's is
};

// One file of the game's own config, as its folder lists it.
struct GameConfigFile {
    std::string Path; // the full path, bytes
    GameConfigKind Kind = GameConfigKind::Config;
    std::uint64_t Size = 0;
    std::int64_t ModifiedTime = 0;
};

struct GameConfigFiles {
    std::string InstallFolder; // as InstallFolderOf gives it; empty when the addon folder has no parent
    std::vector<GameConfigFile> Files;
    // The first folder of the game's config that could not be listed, whole or in part, with the
    // system's reason ("<folder>: <reason>"): its files would be missing without a word otherwise.
    std::optional<platform::Reason> ListingProblem;
};

// The files that declare the game's own classes, in the install folder of the addon folder:
// "bin\config.bin" (else "bin\config.cpp"), the archives "dta\*.pbo", then the same under "Res"
// for the expansion. Folder and file names match without regard to ASCII case, as Windows would.
// Only folders are listed; no file is read.
[[nodiscard("the files are the only result")]] GameConfigFiles FindGameConfig(const std::string& addonFolder);

} // namespace game
