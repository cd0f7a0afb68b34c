#pragma once

#include "archive/config_patches.h"
#include "archive/pbo_reader.h"

#include <cstddef>
#include <string>

namespace archive {

// The config an archive gives the game: its "config.cpp", else its "config.bin" turned into text.
struct AddonConfig {
    std::string MemberName; // the member it came from; empty when the archive has neither
    std::string Text;
    // One line for the user when the archive, or the member that is there, cannot be read.
    std::string Problem;
};

// No more than maxTextBytes of a "config.cpp"; a "config.bin" is read whole, up to a limit.
// Members are found in any letter case, as the game finds them.
[[nodiscard]] AddonConfig ReadAddonConfig(PboArchive& archive, std::size_t maxTextBytes);

// The CfgPatches classes of the config, with its includes read from the same archive.
[[nodiscard]] ConfigPatches ReadAddonPatches(PboArchive& archive, const AddonConfig& config);

} // namespace archive
