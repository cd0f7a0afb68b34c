#pragma once

#include "check/addon_index.h"
#include "game/game_version.h"
#include "mods/load_plan.h"
#include "platform/text_codec.h"

#include <string>
#include <string_view>
#include <vector>

namespace check {

// In the order in which a report shows them.
// NotKnown is what NotFound would be, were the game's own config not missing: it may well declare
// the class, so it counts as nothing missing. Refused, CutShort, Copy and Renamed are archives
// that the game skips, cuts, loads twice or misreads.
enum class FindingKind { Missing, NotFound, NotKnown, TooNew, Conflict, Cycle, Refused, CutShort, Copy, Renamed, Unreadable };
inline constexpr FindingKind FindingKinds[] = {
    FindingKind::Missing,  FindingKind::NotFound, FindingKind::NotKnown, FindingKind::TooNew,
    FindingKind::Conflict, FindingKind::Cycle,    FindingKind::Refused,  FindingKind::CutShort,
    FindingKind::Copy,     FindingKind::Renamed,  FindingKind::Unreadable};

// "Missing", "Not found anywhere", ...: the heading of the findings of a kind.
[[nodiscard]] std::string_view KindTitle(FindingKind kind);
// "missing", "not-found", ...: the kind as the command line's JSON names it.
[[nodiscard]] std::string_view KindKey(FindingKind kind);

// One thing the game would stumble on.
// The sentence a finding's text is, for a front end that says it in another language.
enum class FindingShape {
    ArchiveNeeds, // Words: the archive, its class, the class it needs, then the hidden addons that have it
    MissionNeeds, // Words: the class, then the hidden addons that have it
    TooNew,       // Words: the archive, its class, the version it requires, the game's
    Conflict,     // Words: the class, the archives that declare it
    Unreadable,   // Words: the archive, why
    Cycle,        // Words: the classes, the archives
    RefusedVersion, // Words: the archive, the pboVersion that its header sets
    RefusedProduct, // Words: the archive, the product that its header names
    CutShort,     // Words: the archive
    Copy,         // Words: each archive, one a word
    Renamed,      // Words: the archive, the name its config gives it
    AsText,       // no words: the text is said as it stands
};

struct Finding {
    FindingKind Kind = FindingKind::Missing;
    std::string Text;                  // one line for the user, in UTF-8
    std::vector<std::string> Archives; // the file names involved, the one at fault first; bytes
    std::vector<std::string> Classes;  // the classes involved, in the game's code page
    FindingShape Shape = FindingShape::ArchiveNeeds;
    // What the text names, in the order its shape gives, in UTF-8 as the text has it; a list
    // (the archives of a conflict) is one word, joined with ", ".
    std::vector<std::string> Words = {};
    // Why an Unreadable archive's config cannot be read, for a front end that words it itself.
    std::optional<archive::ConfigFault> Fault = {};

    friend bool operator==(const Finding&, const Finding&) = default;
};

// How much of the game's own config the check knew.
enum class GameConfigState {
    Read,       // all of it
    PartUnread, // most of it; a file could not be read (the detail)
    Unread,     // none: it could not be read (the detail)
    NotFound,   // none: it was not found, and the install folder is not known
    NotFoundIn, // none: it was not found in the install folder (the detail)
};

struct CheckReport {
    std::vector<Finding> Findings; // grouped by kind, in the order of FindingKinds
    // Hidden archives whose unhiding provides every missing class that a hidden archive can,
    // with what those need in turn, in caption order.
    std::vector<std::string> NeededHidden;
    std::string GameVersion; // "1.96", or empty when it is not known
    std::string VersionNote; // why "Too new" was left out, in UTF-8; empty when it was not
    // A sentence for the top of the report when the game's own config was not found or not read
    // whole, in UTF-8; empty when it was.
    std::string GameConfigNote;
    // The same as a kind and its details, for a front end that says it in another language.
    GameConfigState GameConfig = GameConfigState::Read;
    std::string GameConfigDetail; // the file that could not be read and why, or the install folder
    // For a file that could not be read: its name in UTF-8, and why, as a kind and its details.
    std::string GameConfigFile;
    std::optional<archive::ConfigFault> GameConfigFault;
    // The kind of VersionNote's reason: NotFound when no game program was found beside the folder
    // and no version was given.
    platform::ReasonKind VersionNoteKind = platform::ReasonKind::Failed;
    // A sentence for the top of the report when the folder changed while it was read, so that
    // the findings may not hold; empty when it did not.
    std::string FolderNote;
    std::size_t ArchivesChecked = 0;
    // What was checked is all that the game loads (a load set of mods), not one addon folder.
    bool OfLoadSet = false;
    // For a check of a load set: what the load itself meets (a mod that is not there, a folder
    // that cannot be read), and the folders covered as the game names them, in UTF-8.
    std::vector<std::string> LoadNotes;
    std::vector<mods::LoadProblem> LoadProblems; // the same notes as kinds and details, for the window
    std::vector<std::string> Covered;
    // A mod of the set is not there, so the game stops at its start.
    bool ModMissing = false;

    // Something that the game or the mission needs is not there: what the exit status and the
    // report's "Nothing is missing" go by. A class that is only not known does not count; a mod
    // that is not there does.
    [[nodiscard]] bool SomethingMissing() const;
};

// What the game would say of the active addons of the folder. The codec is that of the configs,
// for the texts of the findings.
[[nodiscard("the report is the result")]] CheckReport CheckAddons(const AddonIndex& index,
                                                                  const game::GameVersionResult& game,
                                                                  const platform::CodePageCodec& codec);

// What a mission that needs the classes would miss, through what their addons need in turn,
// and the archives that cannot be read, which might have been the ones to provide a class.
[[nodiscard("the report is the result")]] CheckReport CheckMission(const AddonIndex& index,
                                                                   const std::vector<std::string>& missionClasses,
                                                                   const game::GameVersionResult& game,
                                                                   const platform::CodePageCodec& codec);

// The report's first lines, in UTF-8: its notes, what was checked, and whether anything is missing.
[[nodiscard]] std::string ReportSummary(const CheckReport& report);

// The report as plain UTF-8 text: its summary, one finding a line under the heading of its kind,
// then what the fix would unhide.
[[nodiscard]] std::string ReportText(const CheckReport& report, const platform::CodePageCodec& codec);

} // namespace check
