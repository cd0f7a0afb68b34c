#pragma once

#include "archive/config_patches.h"
#include "archive/pbo_reader.h"
#include "archive/reading_budget.h"

#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <unordered_map>

namespace archive {

// The config an archive gives the game: its "config.cpp", else its "config.bin" turned into text.
struct AddonConfig {
    std::string MemberName; // the member it came from; empty when the archive has neither
    std::string Text;
    // One line for the user when the archive, or the member that is there, cannot be read.
    std::optional<ConfigFault> Problem;
    // The archive name that the config's paths point to (PathPrefixOfConfig); empty for none.
    std::string PathPrefix = {};
};

// One reading of an archive's config: every byte read or unpacked for it, and every include and
// lookup, is charged to one budget. A member is read from the archive once, however often it is
// included, and a member found missing or unreadable is not looked up again.
class ArchiveReading final {
public:
    explicit ArchiveReading(PboArchive& archive, ReadingLimits limits = {}, std::stop_token stop = {})
        : Pbo(archive), Budget(limits, std::move(stop))
    {
    }

    [[nodiscard]] PboArchive& Archive() { return Pbo; }
    [[nodiscard]] ReadingBudget& Account() { return Budget; }

    // The member, looked up and charged; Unreadable (with the budget's reason as its damage) once
    // the reading is over its budget or stopped.
    [[nodiscard]] PboMember Read(std::span<const std::string_view> names, std::size_t maxBytes);
    // An included member's text up to its first 0x00, read once per reading; nothing when it is
    // not there, cannot be read, or the reading has stopped.
    [[nodiscard]] std::optional<std::string> Included(const std::string& memberName);

private:
    PboArchive& Pbo;
    ReadingBudget Budget;
    std::unordered_map<std::string, std::optional<std::string>> IncludedTexts; // by folded name
};

// No more than maxTextBytes of a "config.cpp"; a "config.bin" is read whole, up to a limit.
// Members are found in any letter case, as the game finds them.
[[nodiscard]] AddonConfig ReadAddonConfig(ArchiveReading& reading, std::size_t maxTextBytes);

// The CfgPatches classes of the config, with its includes read from the same archive.
[[nodiscard]] ConfigPatches ReadAddonPatches(ArchiveReading& reading, const AddonConfig& config);

// The CfgPatches classes of the archive's config as the check reads them: a "config.bin" is
// walked for them alone, never turned into its whole text. Problem is as for ReadAddonConfig.
struct ArchivePatches {
    bool HasConfig = false;
    std::optional<ConfigFault> Problem;
    ConfigPatches Patches;
    std::string PathPrefix; // as AddonConfig's
};
[[nodiscard]] ArchivePatches ReadArchivePatches(ArchiveReading& reading, std::size_t maxTextBytes);

} // namespace archive
