#pragma once

#include "platform/registry.h"
#include "platform/result.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

// A named mod set as the settings keep it: its name and its mod line ("@A;@B").
struct StoredModSet {
    std::string Name;
    std::string ModLine;

    friend bool operator==(const StoredModSet&, const StoredModSet&) = default;
};

// Why a name is no set's, as a kind and the name for the window to word; the Reason's text is
// the command line's English of the same.
enum class ModSetNameFault {
    Empty,
    TooLong,    // over LongestModSetName bytes
    Forbidden,  // a "|", a "=" or a control character
    BlankAtEnd, // a blank at either end
    Unknown,    // no set is kept under the name
};

struct ModSetNameRefusal : platform::Reason {
    ModSetNameFault Fault = ModSetNameFault::Empty;
    std::string Name = {}; // bytes
};

using ModSetNameStatus = platform::Result<void, ModSetNameRefusal>;

inline constexpr std::size_t LongestModSetName = 64;

// A name for a set: 1 to 64 bytes, no control character, no "|" or "=" (which the settings'
// value uses between sets), no blank at either end.
[[nodiscard]] ModSetNameStatus CheckModSetName(std::string_view name);

// The sets kept, in the order they were first saved; none when the value is missing or of
// another type. A piece of the value that is not a set is passed over.
[[nodiscard("the sets are the only result")]] std::vector<StoredModSet> ReadModSets(platform::Registry& registry);

// The set of that name, in any letter case; NotFound when none is kept.
[[nodiscard]] platform::Result<StoredModSet, ModSetNameRefusal> FindModSet(platform::Registry& registry, std::string_view name);

// Keeps the set under its name, replacing a set of the same name in any letter case. The line is
// the caller's to check. Throws std::runtime_error "Failed to set data for 'ModSets'" when the
// value cannot be written.
[[nodiscard]] ModSetNameStatus SaveModSet(platform::Registry& registry, const StoredModSet& set);

// Forgets the set of that name; NotFound when none is kept.
[[nodiscard]] ModSetNameStatus DeleteModSet(platform::Registry& registry, std::string_view name);

// The mods that the "Mod folders" window has chosen, as a mod line, and the set it was chosen
// as (empty for none); empty when none were kept.
[[nodiscard("the line is the only result")]] std::string ReadChosenModLine(platform::Registry& registry);
[[nodiscard("the name is the only result")]] std::string ReadChosenModSetName(platform::Registry& registry);
void StoreChosenMods(platform::Registry& registry, const std::string& modLine, const std::string& setName);

} // namespace settings
