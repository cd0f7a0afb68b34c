#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace folder {

// The one rule of what an addon's file name says: the game loads "*.pbo" and passes over
// "*.pbx", so the extension alone is the state. Extensions compare without regard to ASCII case,
// as the game's file system does.
enum class AddonState { Active, Hidden };

inline constexpr std::string_view ActiveExtension = ".pbo";
inline constexpr std::string_view HiddenExtension = ".pbx";

// The state of an addon's file name; nothing for a file that is no addon.
std::optional<AddonState> StateOfName(std::string_view fileName);

inline bool IsAddonName(std::string_view fileName)
{
    return StateOfName(fileName).has_value();
}

inline std::string_view ExtensionOf(AddonState state)
{
    return state == AddonState::Active ? ActiveExtension : HiddenExtension;
}

inline AddonState OtherState(AddonState state)
{
    return state == AddonState::Active ? AddonState::Hidden : AddonState::Active;
}

// The name without its extension, as the comment files and the game's config know an addon.
std::string_view BaseNameOf(std::string_view fileName);

// The file name that the addon takes in the state.
std::string NameInState(std::string_view fileName, AddonState state);

// A name as the user typed it: refused (std::invalid_argument) when it could reach outside the
// addon folder, since it is never meant as a path.
void CheckTypedName(std::string_view typed);

} // namespace folder
