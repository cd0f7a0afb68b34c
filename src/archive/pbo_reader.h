#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <string>

namespace archive {

// One named entry of an archive's table, as far as finding a member's data needs it.
struct TFatEntry {
    std::string Name;
    std::int32_t DataSize = 0;
};

// Reads a member up to the end of its data or of the archive, whichever comes first.
inline constexpr std::size_t WholeMember = std::numeric_limits<std::size_t>::max();

// The stored bytes of the first member named exactly memberName (letter case included), 0x00
// bytes and packed data unchanged, no more than maxBytes of them. Empty text when the archive
// cannot be opened or read, has no such member, or the member is empty; no error ever reaches
// the caller.
std::string ReadPboMember(const std::string& archivePath, const std::string& memberName,
                          std::size_t maxBytes = WholeMember);

// The same over an archive that is already open; the stream must be able to seek.
std::string ReadPboMember(std::istream& archive, const std::string& memberName, std::size_t maxBytes = WholeMember);

} // namespace archive
