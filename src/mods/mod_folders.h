#pragma once

#include "platform/result.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mods {

// Where the game looks for the mods of its line, in this order.
enum class ModPlace {
    GameFolder, // a folder of the game's install folder
    Mods,       // a folder of the remaster's "Mods"
    Workshop,   // a folder of the remaster's "Workshop"
};

// What finding the mods or their load meets, as a kind and its details for the window to word;
// the Reason's text is the command line's English of the same.
enum class LoadProblemKind {
    ModMissing,       // Subject: the mod as the line names it
    FolderUnreadable, // Subject: the folder as the game names it ("@ECP\AddOns"); Cause
    ModReadInPart,    // Subject: the mod's addons folder as the game names it; Cause
    LineTooLong,      // Bytes: the mod line's length
    LeadsOutside,     // Subject: the mod; Place; Target: where its folder leads
    PlaceUnreadable,  // Place; Subject: its folder, without the separator; Cause
};

struct LoadProblem : platform::Reason {
    LoadProblemKind Problem = LoadProblemKind::ModMissing;
    std::string Subject = {};    // bytes
    platform::Reason Cause = {}; // the system's reason
    std::size_t Bytes = 0;
    ModPlace Place = ModPlace::GameFolder;
    std::string Target = {};
};

struct ModRoots {
    std::string GameFolder;     // the install folder, ending with the separator; empty when none is known
    std::string ModsFolder;     // the remaster's "Mods", ending with the separator; empty when there is none
    std::string WorkshopFolder; // the remaster's "Workshop" beside it, alike
};

// The roots of an install folder, with the remaster's "Workshop" beside its "Mods" folder.
[[nodiscard]] ModRoots RootsOf(std::string gameFolder, std::string modsFolder);

struct ModFolder {
    std::string Name;   // as the mod line writes it
    std::string Folder; // ends with the separator
    ModPlace Place = ModPlace::GameFolder;
    // Its "addons" and "dta" folders as their letter case is on disk, ending with the separator;
    // empty when it has none.
    std::string AddonsFolder;
    std::string DataFolder;
    std::size_t ActiveArchives = 0;
    std::size_t HiddenArchives = 0;
    // Why its addons folder could not be listed whole; nothing when it could.
    std::optional<platform::Reason> Problem;
};

struct FoundMods {
    std::vector<ModFolder> Mods; // by name without regard to case
    // A root that could not be listed, and a mod folder that leads outside its root.
    std::vector<LoadProblem> Problems;
};

// The mods that a line could name: each folder of the game folder that holds an "addons" folder
// (in any letter case), but for the expansion's "Res", which the Resistance edition loads itself;
// and each folder of the remaster's "Mods" and "Workshop". A name found in an earlier place hides
// the same name in a later one, as the game would take the first. The counts of each mod's
// archives are those of its addons folder.
[[nodiscard]] FoundMods FindModFolders(const ModRoots& roots);

// The folder of a mod that a line names, as the game finds it: below the game folder, else
// "Mods", else "Workshop", each part of the name in any letter case as Windows would. NotFound
// when none holds it; a failure when the folder found is a link that leads outside its root.
[[nodiscard]] platform::Result<ModFolder, LoadProblem> LocateMod(const ModRoots& roots, std::string_view name);

// The folder of the game folder itself, as the last that the game searches.
[[nodiscard]] ModFolder GameFolderItself(const ModRoots& roots);

// "game folder", "Mods", "Workshop": for the user.
[[nodiscard]] std::string_view PlaceName(ModPlace place);

} // namespace mods
