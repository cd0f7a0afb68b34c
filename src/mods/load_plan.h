#pragma once

#include "mods/load_set.h"
#include "mods/mod_folders.h"
#include "platform/result.h"
#include "platform/text_codec.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mods {

// The game loads every "dta" folder of the set before every "addons" folder.
enum class ArchiveKind { Data, Addon };

// One archive of a folder of the set.
struct PlannedArchive {
    std::string Mod;      // the mod as the line names it; empty for the game folder itself
    std::string Folder;   // its dta or addons folder, ending with the separator
    std::string FileName; // bytes, as the folder lists it
    // As the game names it from its folder: "@ECP\AddOns\tanks.pbo", "dta\data.pbo".
    std::string Shown;
    ArchiveKind Kind = ArchiveKind::Addon;
    std::uint64_t Size = 0;
    std::int64_t ModifiedTime = 0;

    [[nodiscard]] std::string Path() const { return Folder + FileName; }
};

// An archive that the game passes over without a word: an archive of its name loaded first.
struct SkippedArchive {
    PlannedArchive Archive;
    std::size_t Winner = 0; // the place in LoadPlan::Loaded of the archive that loads instead
};

// A folder of the set in the game's search order: the last mod of the line first, the game
// folder itself last.
struct PlannedFolder {
    ModFolder Mod;
    bool Found = false; // false for a mod of the line that is not there
};

struct LoadPlan {
    LoadSet Set;
    std::string ModLine;
    std::vector<PlannedFolder> Folders;
    std::vector<PlannedArchive> Loaded; // in the order the game loads them
    std::vector<SkippedArchive> Skipped;
    // The hidden archives ("*.pbx") of every addons folder of the set, which the game never loads
    // but which a fix could unhide.
    std::vector<PlannedArchive> Hidden;
    // A mod of the line that is not there (the game stops at its start), a folder that leads
    // outside or cannot be read, a line longer than servers compare; each for the user.
    std::vector<LoadProblem> Problems;
    bool ModMissing = false;

    // Whether the game would start: every mod of the line is there.
    [[nodiscard]] bool Startable() const { return !ModMissing; }
};

// What an archive folder holds: its "*.pbo" and "*.pbx" files, or why it could not be listed
// whole. The check hands in one that indexes the folder as it lists it.
struct FolderArchive {
    std::string FileName;
    std::uint64_t Size = 0;
    std::int64_t ModifiedTime = 0;
};
using ArchiveLister = std::function<platform::Result<std::vector<FolderArchive>>(const std::string& folder)>;

// The regular files of the folder whose names end in ".pbo" or ".pbx", in any letter case.
[[nodiscard]] platform::Result<std::vector<FolderArchive>> ListArchives(const std::string& folder);

// What the game loads for the set, as the game does it: the folders from the last mod of the
// line to the first, then the game folder; the dta folders of all before their addons folders;
// of each name (its file name less the extension, in any letter case) the first archive loaded,
// every later one skipped. Only "*.pbo" is loaded. A folder that cannot be listed is told and
// left out; the rest stands.
[[nodiscard]] LoadPlan PlanLoad(const LoadSet& set, const ModRoots& roots, const ArchiveLister& lister = ListArchives);

// The dta folders, then the addons folders, that PlanLoad lists for the set, in its order: those of
// the mods that are there and of the game folder, each once.
[[nodiscard]] std::vector<std::string> ArchiveFoldersOf(const LoadSet& set, const ModRoots& roots);

// "@A\addons\tanks.pbo is not loaded: @B\addons\tanks.pbo has the same name and loads first."
[[nodiscard]] std::string SkipText(const LoadPlan& plan, const SkippedArchive& skipped,
                                   const platform::CodePageCodec& codec);

// The plan as text: the mod line, its problems, what loads in order and what is skipped.
[[nodiscard]] std::string PlanText(const LoadPlan& plan, const platform::CodePageCodec& codec);

} // namespace mods
