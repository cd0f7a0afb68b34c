/*
 * Turns raw file-name bytes into base64 text and back. Base64 writes the digits alone, without the
 * prefix; TypedNameBytes decodes what follows the prefix and returns any other name unchanged.
 * Both go through the same alphabet, where a digit's position is its value.
 */
#include "cli/name_bytes.h"

#include <algorithm>
#include <stdexcept>

namespace cli {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char digit)
{
    const auto at = Alphabet.find(digit);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

} // namespace

std::string Base64(std::string_view bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        unsigned group = 0;
        // Missing bytes count as zero, and the unsigned cast keeps a byte above 0x7F from setting
        // the bits above its own.
        for (std::size_t i = 0; i < 3; ++i)
            group = (group << 8) | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0u);
        // A group of count bytes fills count + 1 digits: the single byte 0x4D makes the group
        // 0x4D0000, written "TQ==".
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= count ? Alphabet[(group >> (18 - 6 * i)) & 63] : '=';
    }
    return text;
}

std::string TypedNameBytes(std::string_view typed)
{
    if (!typed.starts_with(NameBytesPrefix))
        return std::string(typed);
    const std::string_view text = typed.substr(NameBytesPrefix.size());
    const auto refused = [&] {
        return std::invalid_argument("not base64: \"" + std::string(typed) + "\"");
    };
    if (text.size() % 4 != 0)
        throw refused();
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); at += 4) {
        const bool last = at + 4 == text.size();
        unsigned group = 0;
        std::size_t padding = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const char digit = text[at + i];
            // Padding stands only at the end of the last group, and never for more than two digits.
            if (digit == '=' && last && i >= 2 && (padding > 0 || i == 2 || text[at + 3] == '=')) {
                ++padding;
                group <<= 6;
                continue;
            }
            const int value = ValueOf(digit);
            // The padding test refuses a digit after '=', as in "TQ=A".
            if (value < 0 || padding > 0)
                throw refused();
            group = (group << 6) | static_cast<unsigned>(value);
        }
        // Each '=' takes one byte off: "TQ==" gives only 0x4D.
        for (std::size_t i = 0; i < 3 - padding; ++i)
            bytes += static_cast<char>((group >> (16 - 8 * i)) & 0xFF);
    }
    return bytes;
}

} // namespace cli
