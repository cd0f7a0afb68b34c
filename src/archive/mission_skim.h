#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace archive {

// Baseline keeps to the instructions that every processor of its kind has, so that the quickest
// way can be held to the same text.
enum class SkimInstructions { Quickest, Baseline };

// The mission.sqm's text with what cannot name an addon left out, for the addons' reader to read
// in a fraction of the time: the top level as it stands, and within its classes only every entry
// that begins with addOns or addOnsAuto at any depth, as it stands, each after a semicolon so that
// it begins an entry as it did. The reader finds in it what it would find in the whole text.
// Nothing when the text holds what only the whole reading can judge (a comment, a directive, an
// apostrophe, a string that its line leaves open, a byte beyond ASCII or a control byte outside a
// string, a brace that closes nothing or one left open). One pass, no recursion.
[[nodiscard("the text is the result")]] std::optional<std::string>
SkimMissionText(std::string_view sqm, SkimInstructions instructions = SkimInstructions::Quickest);

} // namespace archive
