#pragma once

#include "platform/result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace archive {

// The problems, worded to follow "config.bin: " in a dialog line. A damaged file's problem may
// carry a short reason in parentheses after DamagedConfigProblem.
inline constexpr std::string_view UnknownConfigFormatProblem = "not a format this program reads";
inline constexpr std::string_view DamagedConfigProblem = "the binarized config is damaged";

// What is wrong with a binarized config, for a front end that words it itself. The numbers are
// those that the English text names.
enum class BinarizedFaultKind {
    UnknownFormat,      // no signature, or a version after the last known one
    UnknownVersion,     // Value: the version, of neither layout
    CutShort,           // At
    CutShortInString,   // At
    NumberTooLong,      // At: a compressed number that runs over five bytes
    TextTooLarge,       // Limit: how many times its size its text would be
    StringIndexPast,    // Value: the index, At, Limit: the strings read
    CountPast,          // Value: the count, At, Limit: the bytes left
    UnknownEntryType,   // Value: the type, At
    UnknownArrayFlag,   // Value: the flag, At
    UnknownValueType,   // Value: the type, At
    UnknownElementType, // Value: the type, At
    ClassOffsetOutside, // Value: the offset, At
    ClassBodyTwice,     // At: the body's offset
    ClassesTooDeep,     // Limit: the deepest nesting read
    ArraysTooDeep,      // Limit: the deepest nesting read
    EnumOffsetOutside,  // Value: the offset
    EnumCountPast,      // Value: the count, At
};

struct BinarizedDamage {
    BinarizedFaultKind Kind = BinarizedFaultKind::UnknownFormat;
    std::uint64_t Value = 0;
    std::uint64_t At = 0; // a byte offset into the file
    std::uint64_t Limit = 0;

    bool operator==(const BinarizedDamage&) const = default;
};

// The reason with its English text: UnknownConfigFormatProblem, or DamagedConfigProblem and the
// damage in parentheses.
struct BinarizedFault : platform::Reason {
    BinarizedDamage Damage = {};
};

// A binarized config turned back into config text (CR LF lines, one tab per nesting level), or
// its problem; never a partial text.
using ConfigText = platform::Result<std::string, BinarizedFault>;

// Reads both binarized layouts: the one with a string table (versions 2 to 4) and the later one
// whose class bodies lie at offsets. A newer version than 4 counts as an unknown format, since
// nothing says how it is laid out. The text grows to no more than a small multiple of the input.
ConfigText TextOfBinarizedConfig(std::string_view bytes);

// The text of the top-level "CfgPatches" classes alone, as TextOfBinarizedConfig writes them:
// every entry is read and checked alike, so the same files are damaged, but the rest makes no
// text, and memory follows the file rather than its text.
ConfigText PatchesTextOfBinarizedConfig(std::string_view bytes);

// The top-level classes' frames, each holding every addOns[] and addOnsAuto[] array found at any
// depth within it, as TextOfBinarizedConfig writes those lines; read and checked as
// PatchesTextOfBinarizedConfig is.
ConfigText MissionAddonsTextOfBinarizedConfig(std::string_view bytes);

} // namespace archive
