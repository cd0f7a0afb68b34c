#pragma once

#include "archive/binarized_config.h"
#include "archive/config_fault.h"
#include "platform/result.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace archive {

// Why a mission cannot be read, as a kind for the window to word in the user's language.
enum class MissionFaultKind {
    InText,           // a fault of mission.sqm's text that has no words of its own: the problem's text says it
    TextEndsInClass,  // Line
    StrayBrace,       // Line: a '}' closes no class
    ArrayHasNoBrace,  // Line: an addons array has no '{'
    TextEndsInArray,  // Line
    ArrayNotClosed,   // Line
    TooManyAddons,    // Number: the most addons that are read
    BinarizedUnknown, // a binarized mission.sqm of a format that is not read
    BinarizedDamaged, // Binarized: what is wrong with it, and where
    SqmDamaged,       // Packing: how mission.sqm's packed data are damaged
    SqmTooLarge,      // Number: the most megabytes that are read
    NotAMission,      // it has no class Mission
    NoSqmInFolder,
    NoSqmInArchive,
    SqmEncrypted,
    NoSuchPath,       // there is no such file or folder
    FolderUnreadable, // Cause: the system's reason
    SqmUnreadable,    // Cause: the system's reason
    ArchiveUnopened,  // Cause: the system's reason
    ArchiveNotOpened, // the archive could not be opened, and the system gave no reason
    NotAnArchive,     // not a PBO archive, or its table of members is cut short
    ArchiveCutShort,  // its members' data run past the end of the file
};

struct MissionFault {
    MissionFaultKind Kind = MissionFaultKind::InText;
    platform::Reason Cause = {}; // the system's reason, for the kinds that have one
    // The line of mission.sqm where its reading stopped; nothing when it stopped at the end of
    // the text.
    std::optional<std::size_t> Line = {};
    std::size_t Number = 0;
    BinarizedDamage Binarized = {};
    PackedDamage Packing = PackedDamage::Other;

    bool operator==(const MissionFault&) const = default;
};

// The addons that a mission names in its mission.sqm.
struct MissionAddons {
    // Every name of every addOns[] and addOnsAuto[] array, at any depth, as written (quotes
    // removed, doubled quotes made single); each once without regard to ASCII case, the first
    // spelling kept, in the order they appear.
    std::vector<std::string> AddOns;
    // One line for the user when the file could not be read or read to its end; what was read
    // before the stop is still in AddOns. Nothing otherwise.
    // Problem's text is the command line's English; Fault is the same as a kind and its cause.
    std::optional<platform::Reason> Problem;
    MissionFault Fault = {};
    // A "class Mission" stands at the top level, as in every mission.sqm.
    bool HasMissionClass = false;

    // Whether there is a mission to check: one that could not be read at all has none.
    [[nodiscard]] bool Checkable() const { return !Problem || !AddOns.empty(); }
};

// A mission naming more addons than this is taken for damaged; the rest are left out, so that
// the list stays in proportion to any real mission.
inline constexpr std::size_t MaxMissionAddons = 65536;

// The addons named by a mission.sqm's bytes: config text, or a binarized config ("\0raP...").
// Includes and defines are passed over, never followed. Linear in the text, no recursion.
[[nodiscard("the addons and the problem are the only result")]] MissionAddons MissionAddonsOfText(std::string_view sqm);

// MissionAddonsOfText for config text, reading every token of it: what the quicker reading of a
// skimmed text (archive::SkimMissionText) must always agree with.
[[nodiscard("the addons and the problem are the only result")]] MissionAddons MissionAddonsOfWholeText(std::string_view sqm);

// The addons of the mission at path: a mission.sqm file, a mission folder holding one (its name
// in any letter case), or a packed mission (".pbo") with a "mission.sqm" member. A file without a
// mission class is no mission: its problem says so and it names no addons.
[[nodiscard("the addons and the problem are the only result")]] MissionAddons ReadMissionAddons(const std::string& path);

} // namespace archive
