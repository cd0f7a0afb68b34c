#pragma once

#include "archive/config_patches.h"

#include "platform/result.h"

#include <optional>
#include <string>

namespace archive {

// The CfgPatches classes of a config lying in a folder rather than in an archive, as the game's
// own "bin\config.bin" does: binarized when it starts as a binarized config does, else text whose
// includes are read from beside it. Problem is one line for the user, naming the file, when the
// file cannot be read or its config not read whole; the classes read before it still count.
struct LooseConfig {
    ConfigPatches Patches;
    std::optional<ConfigFault> Problem;
};

[[nodiscard("the classes and the problem are the only result")]] LooseConfig ReadLooseConfig(const std::string& path);

} // namespace archive
