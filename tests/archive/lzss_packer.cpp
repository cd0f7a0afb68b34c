/*
 * Packs bytes into an LZSS stream with a greedy search over hash chains. PackLzss puts the data
 * behind a window of blanks, asks at each position for the longest earlier match, and writes a
 * two-byte pair or a literal, with a flag byte ahead of each group of up to eight items. The
 * positions an item covers enter the chains before the next search, so search and insertion must
 * stay in step. The stream ends with the sum of the unpacked bytes.
 */
#include "archive/lzss_packer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace archive_testing {

namespace {

constexpr std::size_t RingSize = 4096;
// The ring less the longest match: 4096 - 18.
constexpr std::size_t RingPrefill = 4078;
constexpr std::size_t MinMatch = 3;
// Four bits hold the length less three, so 15 + 3 = 18 is the longest that a pair can say.
constexpr std::size_t MaxMatch = 18;
// Short chains keep the packer fast; the tests need valid streams, not the smallest ones.
constexpr int MaxChain = 16;
constexpr std::size_t HashBits = 15;
constexpr std::int64_t NoPosition = -1;

struct Match {
    std::size_t Distance = 0;
    std::size_t Length = 0;
};

// The data behind the blanks that the ring starts with, so that a match may begin in them.
class Window final {
public:
    explicit Window(std::string_view data)
        : Bytes(std::string(RingPrefill, ' ') + std::string(data)), Head(std::size_t{1} << HashBits, NoPosition),
          Previous(RingSize, NoPosition)
    {
    }

    std::size_t Size() const { return Bytes.size(); }
    char At(std::size_t position) const { return Bytes[position]; }

    void Insert(std::size_t position)
    {
        if (position + MinMatch > Bytes.size())
            return;
        const std::size_t hash = Hash(position);
        // This reuses the slot of the position 4096 back, so a chain can be followed only inside
        // the ring.
        Previous[position % RingSize] = Head[hash];
        Head[hash] = static_cast<std::int64_t>(position);
    }

    Match Longest(std::size_t position) const
    {
        Match best;
        if (position + MinMatch > Bytes.size())
            return best;
        const std::size_t limit = std::min(MaxMatch, Bytes.size() - position);
        std::int64_t candidate = Head[Hash(position)];
        for (int chain = 0; chain < MaxChain && candidate != NoPosition; ++chain) {
            const auto from = static_cast<std::size_t>(candidate);
            // Further back, the chain slots have been reused and hold another position's link.
            // Exactly 4096 back is still valid, because this position is not inserted until after
            // the search.
            if (position - from > RingSize)
                break;
            std::size_t length = 0;
            // The match may run on into the bytes it makes itself: in "aaaaa" the last four are a
            // match at distance 1.
            while (length < limit && Bytes[from + length] == Bytes[position + length])
                ++length;
            if (length > best.Length)
                best = {position - from, length};
            if (length == limit)
                break;
            candidate = Previous[from % RingSize];
        }
        return best;
    }

private:
    std::size_t Hash(std::size_t position) const
    {
        const std::uint32_t key = static_cast<unsigned char>(Bytes[position])
            | static_cast<unsigned char>(Bytes[position + 1]) << 8 | static_cast<unsigned char>(Bytes[position + 2]) << 16;
        return (key * 2654435761u) >> (32 - HashBits);
    }

    std::string Bytes;
    std::vector<std::int64_t> Head;
    std::vector<std::int64_t> Previous; // by position in the ring: the one before it of the same hash
};

void AppendChecksum(std::string& stream, std::string_view data)
{
    std::uint32_t sum = 0;
    for (const char c : data)
        sum += static_cast<unsigned char>(c);
    for (int i = 0; i < 4; ++i)
        stream += static_cast<char>((sum >> (8 * i)) & 0xFF);
}

} // namespace

std::string PackLzss(std::string_view data)
{
    Window window(data);
    // The blanks hold only blanks, so a few of their positions give every match they can give.
    for (std::size_t position = RingPrefill - MaxMatch; position < RingPrefill; ++position)
        window.Insert(position);
    std::string stream;
    std::size_t flagsAt = 0;
    int items = 8;
    std::size_t position = RingPrefill;
    while (position < window.Size()) {
        if (items == 8) {
            flagsAt = stream.size();
            stream += '\0';
            items = 0;
        }
        const Match match = window.Longest(position);
        std::size_t step = 1;
        if (match.Length >= MinMatch) {
            const std::size_t offset = match.Distance % RingSize;
            stream += static_cast<char>(offset & 0xFF);
            // Offset 0xABC and length 18 give the bytes 0xBC and 0xAF.
            stream += static_cast<char>(((offset >> 4) & 0xF0) | (match.Length - MinMatch));
            step = match.Length;
        } else {
            // A set bit means a literal, lowest bit first; a pair leaves its bit at zero.
            stream[flagsAt] = static_cast<char>(stream[flagsAt] | 1 << items);
            stream += window.At(position);
        }
        ++items;
        for (std::size_t i = 0; i < step; ++i)
            window.Insert(position + i);
        position += step;
    }
    AppendChecksum(stream, data);
    return stream;
}

} // namespace archive_testing
