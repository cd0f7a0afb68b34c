#include "platform/text_codec.h"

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

} // namespace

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
