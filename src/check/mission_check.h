#pragma once

#include "archive/mission_addons.h"
#include "check/addon_index.h"
#include "platform/text_codec.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace check {

// A hidden archive of one of the folders that the game loads.
struct HiddenArchive {
    std::string Folder;   // ends with the separator
    std::string FileName; // bytes, ".pbx" included

    friend bool operator==(const HiddenArchive&, const HiddenArchive&) = default;
};

// In the order that a table sorts them by, the worst last.
enum class MissionStatus { Playable, NeedsHidden, NeedsMissing, Unreadable };

// "playable", "needs hidden addons", ...: the status as both front ends word it.
[[nodiscard]] std::string_view MissionStatusText(MissionStatus status);
// "playable", "needs-hidden", ...: the status as the command line's JSON names it.
[[nodiscard]] std::string_view MissionStatusKey(MissionStatus status);

// What one mission needs of the load set.
struct MissionVerdict {
    MissionStatus Status = MissionStatus::Playable;
    // The mission's classes that only hidden archives declare, as the mission writes them.
    std::vector<std::string> HiddenClasses;
    // The hidden archives whose unhiding provides them, with what those need in turn.
    std::vector<HiddenArchive> Unhide;
    // The mission's classes that nothing declares, as the mission writes them.
    std::vector<std::string> Nowhere;
    // Classes that nothing declares while the game's own config is not known: they may well be
    // the game's, so they count as nothing missing.
    std::vector<std::string> NotKnown;
    // Why the mission cannot be read, or cannot be read whole: then it is Unreadable, since what
    // it needs is not known.
    std::optional<platform::Reason> Problem;
    archive::MissionFault Fault = {}; // the problem as a kind and its cause, for the window

    // Every class it names is there, or would be once its hidden archives are unhidden.
    [[nodiscard]] bool CanBeMadePlayable() const { return Status == MissionStatus::NeedsHidden; }
};

// An addon folder of the load set and its index.
struct LoadedFolder {
    std::string Folder; // ends with the separator
    const AddonIndex* Index = nullptr;
};

// What the mission lacks, in UTF-8 for both front ends: the classes found nowhere, then those that
// hidden addons provide with the addons to unhide ("Tanks (unhide Tanks.pbx)"), then those not
// known; for a mission that cannot be read, the first line of the reason.
[[nodiscard]] std::string MissingText(const MissionVerdict& verdict, const platform::CodePageCodec& codec);

// What the folders of the load set declare, gathered once for the checks of many missions. The
// game's own classes count as present; archives that the game refuses for their header declare
// nothing.
class LoadedClasses final {
public:
    // The folders, those of higher priority first: where two folders hide an archive
    // that declares a class, the first one's is the one to unhide.
    explicit LoadedClasses(const std::vector<LoadedFolder>& folders);

    [[nodiscard("the verdict is the result")]] MissionVerdict Check(const archive::MissionAddons& needs) const;

private:
    struct Hidden {
        HiddenArchive Archive;
        std::vector<std::string> Declares, Requires; // folded
    };

    std::unordered_set<std::string> Present;                      // folded
    std::unordered_map<std::string, std::size_t> HiddenProviders; // folded class: the first hidden archive
    std::vector<Hidden> HiddenArchives;
    bool GameKnown = false;
};

} // namespace check
