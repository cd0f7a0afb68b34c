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
    std::string Problem; // one line for the user when the member is there but cannot be read
};

// No more than maxTextBytes of a "config.cpp"; a "config.bin" is read whole, up to a limit.
[[nodiscard]] AddonConfig ReadAddonConfig(PboArchive& archive, std::size_t maxTextBytes);

// The CfgPatches classes of the config, with its includes read from the same archive.
[[nodiscard]] ConfigPatches ReadAddonPatches(PboArchive& archive, const AddonConfig& config);

} // namespace archive
