#include "archive/lzss.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The first four bytes are the original size, little-endian; the rest is the packed data. A good
// result has exactly that many bytes and the checksum that follows its stream; anything else
// gives a reason and no data. Allocations beyond the limits fail the run by themselves.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const std::size_t originalSize = data[0] | data[1] << 8 | data[2] << 16 | std::size_t{data[3]} << 24;
    const std::string_view packed(reinterpret_cast<const char*>(data + 4), size - 4);
    const archive::UnpackedMember unpacked = archive::UnpackLzss(packed, originalSize);
    if (!unpacked.Damage.empty()) {
        if (!unpacked.Data.empty())
            __builtin_trap();
        return 0;
    }
    if (unpacked.Data.size() != originalSize || !archive::UnpackedSizeIsPlausible(originalSize, packed.size()))
        __builtin_trap();
    std::uint32_t sum = 0;
    for (const char c : unpacked.Data)
        sum += static_cast<unsigned char>(c);
    // The checksum lies somewhere after the stream; it must be in the data.
    bool found = false;
    for (std::size_t at = 0; at + 4 <= packed.size() && !found; ++at) {
        const auto* b = reinterpret_cast<const unsigned char*>(packed.data() + at);
        found = (b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24) == sum;
    }
    if (!found)
        __builtin_trap();
    // Nothing after the checksum is read.
    std::string longer(packed);
    longer += '\xA5';
    if (archive::UnpackLzss(longer, originalSize).Data != unpacked.Data)
        __builtin_trap();
    return 0;
}
