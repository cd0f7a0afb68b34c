#include "platform/text_codec.h"

#include "platform/ascii_case.h"

#include <array>

namespace platform {

namespace {

struct LanguageCodePage {
    std::string_view Language;
    unsigned CodePage;
};

constexpr std::array<LanguageCodePage, 15> NonWesternLanguages {{
    {"cs", 1250}, {"pl", 1250}, {"hu", 1250}, {"sk", 1250}, {"sl", 1250}, {"hr", 1250}, {"ro", 1250},
    {"ru", 1251}, {"uk", 1251}, {"be", 1251}, {"bg", 1251}, {"sr", 1251}, {"mk", 1251},
    {"el", 1253}, {"tr", 1254},
}};

constexpr unsigned WesternCodePage = 1252;

// The simple lower case of the letters that the Windows ANSI code pages hold: Latin-1, Latin
// Extended-A, Greek and Cyrillic. Our own table rather than the C library's, which follows the
// process's locale and differs between systems.
char32_t LowerLetter(char32_t c)
{
    const auto pairedFrom = [c](char32_t first, char32_t last) {
        // Upper and lower case alternate, the upper one on the first of each pair.
        return c >= first && c <= last && (c - first) % 2 == 0;
    };
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2)
        || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c == 0x130)
        return U'i';
    if (c == 0x178)
        return 0xFF;
    if (pairedFrom(0x100, 0x12F) || pairedFrom(0x132, 0x137) || pairedFrom(0x139, 0x148) || pairedFrom(0x14A, 0x177)
        || pairedFrom(0x179, 0x17E) || pairedFrom(0x460, 0x481) || pairedFrom(0x48A, 0x4BF))
        return c + 1;
    if (c == 0x386)
        return 0x3AC;
    if (c >= 0x388 && c <= 0x38A)
        return c + 0x25;
    if (c == 0x38C)
        return 0x3CC;
    if (c == 0x38E || c == 0x38F)
        return c + 0x3F;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    return c;
}

// One character of up to three bytes of UTF-8, which is all that one byte of a code page gives.
std::optional<char32_t> SingleCharacter(std::string_view utf8)
{
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[i])); };
    if (utf8.size() == 2 && (byte(0) & 0xE0) == 0xC0)
        return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    if (utf8.size() == 3 && (byte(0) & 0xF0) == 0xE0)
        return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    return std::nullopt;
}

std::string Utf8Of(char32_t c)
{
    if (c < 0x80)
        return {static_cast<char>(c)};
    if (c < 0x800)
        return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

} // namespace

void CodePageCodec::FillLowerCase()
{
    for (unsigned byte = 0; byte < Lower.size(); ++byte) {
        const char single = static_cast<char>(byte);
        Lower[byte] = AsciiLower(single);
        if (byte < 0x80)
            continue;
        const auto utf8 = NameToUtf8(std::string_view(&single, 1));
        const auto character = utf8 ? SingleCharacter(*utf8) : std::nullopt;
        if (!character || LowerLetter(*character) == *character)
            continue;
        // A lower case that the code page lacks leaves the letter as it is.
        if (const auto lower = FromUtf8(Utf8Of(LowerLetter(*character))); lower && lower->size() == 1)
            Lower[byte] = lower->front();
    }
}

std::string CodePageCodec::ToUtf8Lines(std::string_view bytes) const
{
    const std::string utf8 = ToUtf8(bytes);
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '\r') {
            text += utf8[i];
            continue;
        }
        text += '\n';
        if (i + 1 < utf8.size() && utf8[i + 1] == '\n')
            ++i;
    }
    return text;
}

std::string CodePageCodec::LowerCase(std::string_view bytes) const
{
    std::string lowered(bytes);
    for (char& c : lowered)
        c = Lower[static_cast<unsigned char>(c)];
    return lowered;
}

unsigned CodePageForLocale(std::string_view locale)
{
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
    for (const auto& entry : NonWesternLanguages) {
        if (entry.Language == language)
            return entry.CodePage;
    }
    return WesternCodePage;
}

} // namespace platform
