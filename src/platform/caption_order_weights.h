#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The order that lstrcmpA gives the characters of each code page of the game's text, as
// tools/observe_collation observed it under Wine (caption_order_weights_posix.cpp).
namespace platform::caption_weights {

// A first-level weight: its bytes, 2 or 3, big-endian, none of them 0.
struct Unit {
    std::uint32_t Primary;
    std::uint8_t Diacritic;
    std::uint8_t Case;
};

// The diacritic and case weight of a plain character; none is lower.
inline constexpr std::uint8_t DefaultWeight = 0x02;
// The mark of a character whose weights the key cannot hold; it sorts by its byte.
inline constexpr std::uint8_t ByItsByte = 0xFF;
inline constexpr std::size_t MaxUnits = 2;

// A character with first-level weights (Æ has two), or one set aside until the end with the
// weight Mark, or neither: one that counts for nothing, such as the soft hyphen.
struct Character {
    std::uint8_t Mark;
    Unit Units[MaxUnits];
};

struct CodePage {
    unsigned Number;
    // The locale that Wine ran in when the order was observed.
    std::string_view Locale;
    std::array<Character, 128> High;
};

// Bytes 0x20 to 0x7E, the same in every code page.
extern const std::array<Character, 95> Printable;
extern const std::array<CodePage, 5> CodePages;

} // namespace platform::caption_weights
