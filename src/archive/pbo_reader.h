#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace archive {

// One named entry of an archive's table, as far as finding a member's data needs it.
struct TFatEntry {
    std::string Name;
    std::int32_t DataSize = 0;
};

// The stored bytes of the first member named exactly memberName (letter case included), 0x00
// bytes and packed data unchanged. Empty text when the archive cannot be opened or read, has
// no such member, or the member is empty; no error ever reaches the caller.
std::string ReadPboMember(const std::string& archivePath, const std::string& memberName);

// The same over an archive that is already open; the stream must be able to seek.
std::string ReadPboMember(std::istream& archive, const std::string& memberName);

} // namespace archive
