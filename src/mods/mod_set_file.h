#pragma once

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

// The mods of the file's bytes, in order, each name checked as a mod line's (CheckModName) and
// none twice. Refused whole, with the line at fault, when the bytes are not UTF-8 text (a NUL
// byte, a broken sequence), name no mod, or hold a name that the game could not be given.
// A byte order mark at the start, blanks around a name and CR LF line ends are taken as editors
// write them.
[[nodiscard]] platform::Result<std::vector<std::string>> ReadModSetText(std::string_view bytes);

// ReadModSetText of a file of at most MaxModSetFileBytes, its path in every reason.
[[nodiscard]] platform::Result<std::vector<std::string>> ReadModSetFile(const std::string& path);

// The bytes of a file of the set: a comment naming it, then the mods one a line.
[[nodiscard]] std::string FormatModSet(std::string_view setName, const std::vector<std::string>& mods);

// Writes the file whole or not at all, replacing an earlier one.
[[nodiscard]] platform::Status WriteModSetFile(const std::string& path, std::string_view setName,
                                               const std::vector<std::string>& mods);

} // namespace mods
