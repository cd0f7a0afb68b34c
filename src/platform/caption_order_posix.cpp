#include "platform/caption_order.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

namespace {

// A key holds four levels: the first-level weights, the letter cases, the hyphens and
// apostrophes, and the raw bytes. Every level byte that can face a level's end is above the
// separator, so a level that is a prefix of another sorts first.
constexpr char LevelEnd = '\0';

// First-level weight of every byte; 0 marks a hyphen or apostrophe, which is set aside.
constexpr std::array<std::uint8_t, 256> MakeWeights()
{
    std::array<std::uint8_t, 256> weights {};
    std::uint8_t next = 1;
    for (int byte = 0x00; byte < 0x20; ++byte)
        weights[byte] = next++;
    weights[0x7F] = next++;
    for (const char symbol : std::string_view(" !\"#$%&()*,./:;?@[\\]^_`{|}~+<=>"))
        weights[static_cast<unsigned char>(symbol)] = next++;
    for (int digit = '0'; digit <= '9'; ++digit)
        weights[digit] = next++;
    for (int letter = 'a'; letter <= 'z'; ++letter) {
        weights[letter] = next;
        weights[letter - 'a' + 'A'] = next++;
    }
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        weights[byte] = next++;
    return weights;
}

constexpr auto Weights = MakeWeights();

constexpr bool IsMark(unsigned char byte)
{
    return Weights[byte] == 0;
}

constexpr bool IsLetter(unsigned char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

enum : char { LowerCase = 1, UpperCase = 2 };
enum : char { Apostrophe = 1, Hyphen = 2 };

// A mark's place is stored inverted, so that a mark standing later sorts first. The high byte
// stays above the separator for any place a file name can reach.
constexpr std::size_t MarkSize = 3;
constexpr std::size_t LastPlace = 0xFEFF;

} // namespace

CaptionKey MakeCaptionKey(std::string_view caption)
{
    std::size_t marks = 0;
    std::size_t letters = 0;
    for (const char c : caption) {
        const auto byte = static_cast<unsigned char>(c);
        marks += IsMark(byte);
        letters += IsLetter(byte);
    }
    const std::size_t weighted = caption.size() - marks;
    CaptionKey key(weighted + letters + marks * MarkSize + 3 + caption.size(), LevelEnd);

    char* weight = key.data();
    char* letterCase = weight + weighted + 1;
    char* mark = letterCase + letters + 1;
    for (std::size_t place = 0; place < caption.size(); ++place) {
        const auto byte = static_cast<unsigned char>(caption[place]);
        if (IsMark(byte)) {
            const auto inverted = static_cast<std::uint16_t>(0xFFFF - std::min(place, LastPlace));
            *mark++ = static_cast<char>(inverted >> 8);
            *mark++ = static_cast<char>(inverted & 0xFF);
            *mark++ = byte == '\'' ? Apostrophe : Hyphen;
            continue;
        }
        *weight++ = static_cast<char>(Weights[byte]);
        if (IsLetter(byte))
            *letterCase++ = byte >= 'a' ? LowerCase : UpperCase;
    }
    std::copy(caption.begin(), caption.end(), mark + 1);
    return key;
}

int CompareCaptionKeys(const CaptionKey& a, const CaptionKey& b)
{
    return a.compare(b);
}

} // namespace platform
