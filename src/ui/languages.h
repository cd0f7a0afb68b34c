#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace ui {

// A language the window speaks: its code, as the translations' files and the settings name it,
// and its name in itself, as a speaker looks for it in a menu.
struct Language {
    const char* Code;
    const char* Name;
};

// English, the designed captions, comes first: the default and the fallback.
inline constexpr Language Languages[] = {
    {"en", "English"},
    {"cs", "Čeština"},
    {"pl", "Polski"},
    {"ru", "Русский"},
    {"de", "Deutsch"},
};

inline constexpr const char* English = "en";

using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The language of those above that the system's locale asks for, as gettext reads it: the list in
// LANGUAGE (its first language that the window speaks), unless the locale is "C"; else the
// language of the first of LC_ALL, LC_MESSAGES and LANG that is set. English when it names none of
// them.
std::string SystemLanguage(const EnvironmentLookup& variable);

// The language the user chose in the settings, when the window speaks it; else the system's.
std::string ChosenLanguage(const std::string& setting, const EnvironmentLookup& variable);

// Makes the application speak the language from now on: the window's translations, Qt's own
// for its standard buttons and dialogs where they are installed, and the numbers written as the
// language writes them. The translations that another call installed go.
void SpeakLanguage(const std::string& code);

// The text as the window says it in the language, whichever language it speaks now: for a word
// that is meant for the language the user just chose.
QString TranslatedInto(const std::string& code, const char* context, const char* text);

} // namespace ui
