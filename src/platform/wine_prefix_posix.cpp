/*
 * Reads the environment anew on each call; a variable set to an empty text counts as unset.
 */
#include "platform/wine_prefix.h"

#include <cstdlib>

namespace platform {

std::optional<std::string> WinePrefix()
{
    std::string prefix;
    if (const char* configured = std::getenv("WINEPREFIX"); configured != nullptr && *configured != '\0') {
        prefix = configured;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || *home == '\0')
            return std::nullopt;
        prefix = std::string(home) + "/.wine";
    }
    // Stops at one character, so "/games//" becomes "/games" while "/" stays the root.
    while (prefix.size() > 1 && prefix.back() == '/')
        prefix.pop_back();
    return prefix;
}

} // namespace platform
