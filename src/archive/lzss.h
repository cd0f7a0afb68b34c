#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace archive {

// Sizes that no honest packer writes: a member larger than this, or more than MaxPackingRatio times
// its packed data (eight pairs of 18 bytes from 17 stored bytes are the most that a stream holds),
// is refused before anything is allocated, so that memory follows the member and not its table.
inline constexpr std::size_t MaxUnpackedSize = std::size_t{64} << 20;
inline constexpr std::size_t MaxPackingRatio = 200;

inline constexpr std::string_view DamageEndsEarly = "the data end early";
inline constexpr std::string_view DamageChecksum = "checksum";
inline constexpr std::string_view DamageMatchBeforeStart = "a match reaches before the start of the data";
inline constexpr std::string_view DamageImpossibleSizes = "the sizes cannot be right";

struct UnpackedMember {
    std::string Data;   // empty when damaged
    std::string Damage; // empty when the data are good, else why not
};

[[nodiscard]] bool UnpackedSizeIsPlausible(std::size_t originalSize, std::size_t packedSize);

// The originalSize bytes that an LZSS stream (its 32-bit checksum after it) unpacks to; a damaged
// stream gives the reason instead. Bytes after the checksum are ignored.
[[nodiscard("a damaged stream gives no data")]] UnpackedMember UnpackLzss(std::string_view packed,
                                                                          std::size_t originalSize);

} // namespace archive
