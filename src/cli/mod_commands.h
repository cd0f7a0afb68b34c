#pragma once

#include "cli/commands.h"
#include "mods/load_set.h"
#include "mods/mod_folders.h"

#include <optional>
#include <string>

namespace cli {

// What the mod commands act on: the edition's addon folder and codec, and where its mods are.
struct ModSession {
    Session Base;
    game::Game Edition = game::Game::OperationFlashpoint;
    mods::ModRoots Roots;
};

// The mods that a mod line can name, with where each was found and its counts of archives.
[[nodiscard("the exit status")]] ExitStatus ListMods(const ModSession& session, Output& output, Format format);

// What the game loads for the set, in order, and what it skips and why; exit status 1 when a mod
// is not there or a folder cannot be read.
[[nodiscard("the exit status")]] ExitStatus ShowLoad(const ModSession& session, Output& output,
                                                    const mods::LoadSet& set, Format format);

enum class ModSetAction { List, Show, Save, Delete, Import, Export };

// What a "modset" command is given: the set's name, a mod line to save, a file to import or export.
struct ModSetRequest {
    ModSetAction Action = ModSetAction::List;
    std::string Name;
    std::string ModLine;
    std::string File;
};

// The named mod sets of the settings, and their files.
[[nodiscard("the exit status")]] ExitStatus RunModSet(Output& output, const platform::CodePageCodec& codec,
                                                     const ModSetRequest& request);

// The set that a command line names: the mods of --mods, or of the named set; none of either
// gives the edition alone. A line or set that the game could not be given is refused with its
// reason, thrown as std::invalid_argument; a set that is not kept, as std::runtime_error.
[[nodiscard]] mods::LoadSet LoadSetOf(game::Game edition, const std::optional<std::string>& modLine,
                                      const std::optional<std::string>& setName);

} // namespace cli
