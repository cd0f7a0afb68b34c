#include "archive/lzss.h"

#include <algorithm>
#include <cstdint>

namespace archive {

namespace {

// The ring of 4096 bytes starts as RingPrefill blanks, and the output is written from there on.
constexpr std::ptrdiff_t RingSize = 4096;
constexpr std::ptrdiff_t RingPrefill = 4078;
constexpr std::size_t ChecksumSize = 4;

// The ring is never kept: a byte `distance` back from the output is either an output byte or,
// before the output's start, one of the prefilled blanks. Positions that the prefill never reached
// hold nothing that a packer could have meant.
enum class CopyOutcome { Copied, BeforeStart };

CopyOutcome CopyMatch(char* out, std::ptrdiff_t at, std::ptrdiff_t distance, std::ptrdiff_t length)
{
    std::ptrdiff_t source = at - distance;
    if (source < -RingPrefill)
        return CopyOutcome::BeforeStart;
    std::ptrdiff_t i = 0;
    for (; i < length && source + i < 0; ++i)
        out[at + i] = ' ';
    // One at a time: a match may repeat the bytes that it is writing.
    for (; i < length; ++i)
        out[at + i] = out[source + i];
    return CopyOutcome::Copied;
}

std::uint32_t Sum(std::string_view bytes)
{
    std::uint32_t sum = 0;
    for (const char c : bytes)
        sum += static_cast<unsigned char>(c);
    return sum;
}

std::uint32_t LittleEndian32(const unsigned char* bytes)
{
    return bytes[0] | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
}

UnpackedMember Damaged(std::string_view reason)
{
    return {{}, std::string(reason)};
}

} // namespace

bool UnpackedSizeIsPlausible(std::size_t originalSize, std::size_t packedSize)
{
    // Divided rather than multiplied, so that no stated size can overflow.
    return originalSize <= MaxUnpackedSize && (originalSize + MaxPackingRatio - 1) / MaxPackingRatio <= packedSize;
}

UnpackedMember UnpackLzss(std::string_view packed, std::size_t originalSize)
{
    if (!UnpackedSizeIsPlausible(originalSize, packed.size()))
        return Damaged(DamageImpossibleSizes);
    std::string data(originalSize, '\0');
    char* const out = data.data();
    const auto size = static_cast<std::ptrdiff_t>(originalSize);
    const auto* in = reinterpret_cast<const unsigned char*>(packed.data());
    const auto* const inEnd = in + packed.size();
    std::ptrdiff_t at = 0;
    while (at < size) {
        if (in == inEnd)
            return Damaged(DamageEndsEarly);
        unsigned flags = *in++;
        for (int item = 0; item < 8 && at < size; ++item, flags >>= 1) {
            if (flags & 1) {
                if (in == inEnd)
                    return Damaged(DamageEndsEarly);
                out[at++] = static_cast<char>(*in++);
                continue;
            }
            if (inEnd - in < 2)
                return Damaged(DamageEndsEarly);
            const unsigned offset = in[0] | (in[1] & 0xF0u) << 4;
            const std::ptrdiff_t length = std::min<std::ptrdiff_t>((in[1] & 0x0F) + 3, size - at);
            in += 2;
            if (CopyMatch(out, at, offset == 0 ? RingSize : offset, length) == CopyOutcome::BeforeStart)
                return Damaged(DamageMatchBeforeStart);
            at += length;
        }
    }
    if (static_cast<std::size_t>(inEnd - in) < ChecksumSize)
        return Damaged(DamageEndsEarly);
    if (LittleEndian32(in) != Sum(data))
        return Damaged(DamageChecksum);
    return {std::move(data), {}};
}

} // namespace archive
