#pragma once

#include "mods/load_set.h"
#include "platform/result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mods {

// A "*.modset" file: UTF-8 text, one mod name a line in load order; a line that begins with "#"
// is a comment, and blank lines are passed over. A set is a few dozen bytes a mod, so a file
// larger than this is none.
inline constexpr std::size_t MaxModSetFileBytes = std::size_t{1} << 20;

// Why a mod set file cannot be read or written, as a kind and what it names for the window to
// word; the Reason's text is the command line's English of the same.
enum class ModSetFault {
    NotText,    // Line: the line that holds a NUL byte
    NotUtf8,    // Line: the line of the first broken sequence
    BadName,    // Line; Name: why the line's name cannot be a mod
    NoMod,      // it names no mod
    Unreadable, // Cause
    Unwritable, // Cause
};

struct ModSetRefusal : platform::Reason {
    ModSetFault Fault = ModSetFault::NoMod;
    std::size_t Line = 0;
    ModNameRefusal Name = {};
    std::string Path = {}; // the file's, where the file was named; empty for its bytes alone
    platform::Reason Cause = {};
};

// The mods of the file's bytes, in order, each name checked as a mod line's (CheckModName) and
// none twice. Refused whole, with the line at fault, when the bytes are not UTF-8 text (a NUL
// byte, a broken sequence), name no mod, or hold a name that the game could not be given.
// A byte order mark at the start, blanks around a name and CR LF line ends are taken as editors
// write them.
[[nodiscard]] platform::Result<std::vector<std::string>, ModSetRefusal> ReadModSetText(std::string_view bytes);

// ReadModSetText of a file of at most MaxModSetFileBytes, its path in every reason.
[[nodiscard]] platform::Result<std::vector<std::string>, ModSetRefusal> ReadModSetFile(const std::string& path);

// The bytes of a file of the set: a comment naming it, then the mods one a line.
[[nodiscard]] std::string FormatModSet(std::string_view setName, const std::vector<std::string>& mods);

// Writes the file whole or not at all, replacing an earlier one.
[[nodiscard]] platform::Result<void, ModSetRefusal> WriteModSetFile(const std::string& path, std::string_view setName,
                                                                   const std::vector<std::string>& mods);

} // namespace mods
