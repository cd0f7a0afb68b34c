#pragma once

#include "platform/result.h"

#include <string>
#include <string_view>

namespace archive {

// The problems, worded to follow "config.bin: " in a dialog line. A damaged file's problem may
// carry a short reason in parentheses after DamagedConfigProblem.
inline constexpr std::string_view UnknownConfigFormatProblem = "not a format this program reads";
inline constexpr std::string_view DamagedConfigProblem = "the binarized config is damaged";

// A binarized config turned back into config text (CR LF lines, one tab per nesting level), or
// its problem; never a partial text.
using ConfigText = platform::Result<std::string>;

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
