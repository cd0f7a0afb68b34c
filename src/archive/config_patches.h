#pragma once

#include "archive/config_fault.h"
#include "platform/result.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace archive {

class ReadingBudget;

// What one class under "CfgPatches" declares, values as written (quotes removed).
struct PatchClass {
    std::string Name;
    std::vector<std::string> Units, Weapons, RequiredAddons;
    std::string RequiredVersion; // "1.85" as written; empty when none
    std::string Author;          // empty when none
    std::string Version;         // empty when none
};

enum class IncludeProblem {
    NoSuchMember,   // the callback had nothing under that name
    AboveTheRoot,   // ".." climbs out of the archive
    TooDeep,        // nested deeper than MaxIncludeDepth
    NotQuoted,      // neither "name" nor <name>
};

// An include that the reader passed over; the text around it was read on.
struct SkippedInclude {
    std::string Name; // resolved where it could be, else as written
    IncludeProblem Problem = IncludeProblem::NoSuchMember;

    friend bool operator==(const SkippedInclude&, const SkippedInclude&) = default;
};

struct ConfigPatches {
    std::vector<PatchClass> Classes; // in the order that their names first appear
    // What stopped the reader at something it cannot read, and where; nothing when it read all.
    std::optional<ConfigFault> StopReason;
    std::vector<SkippedInclude> SkippedIncludes;

    [[nodiscard]] bool Complete() const { return !StopReason; }
};

// Includes nest no deeper than this below the config text.
inline constexpr int MaxIncludeDepth = 8;

// Reads another member of the same archive by its resolved name ("data\\cfg.hpp", or
// "\\prefix\\file.hpp" for a name from the archive's root); nothing when there is none.
using IncludeReader = std::function<std::optional<std::string>(const std::string& memberName)>;

// The text read through includes and made by expanding defines is capped at this much for a
// config text of textSize bytes, so that a member included many times over cannot take all time
// and memory. Each member read and each expansion also costs a little above its own text.
[[nodiscard("the cap is the point")]] std::size_t ExpandedTextCap(std::size_t textSize);

// The classes under the top-level "class CfgPatches" of an addon's config text, read through
// its comments, includes and defines. memberName is the text's own name in the archive
// ("config.cpp"); includes are resolved against its folder. Names, keywords and field names
// match without regard to ASCII case. The text ends at its first 0x00 byte. A class named again
// (by a second CfgPatches, or through an include) is merged into the first: later values replace
// earlier ones and "+=" appends; "delete X;" under CfgPatches removes X. Nested arrays are
// flattened and their empty items dropped.
// Within an archive's reading, reading charges its text and includes to it and stops with its
// reason.
[[nodiscard("the classes are the result")]] ConfigPatches ReadConfigPatches(std::string_view text,
                                                                            const std::string& memberName,
                                                                            const IncludeReader& include,
                                                                            ReadingBudget* reading = nullptr);

} // namespace archive
