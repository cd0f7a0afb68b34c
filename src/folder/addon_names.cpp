#include "folder/addon_names.h"

#include "platform/ascii_case.h"
#include "platform/file_names.h"

#include <stdexcept>

namespace folder {

std::optional<AddonState> StateOfName(std::string_view fileName)
{
    const std::string_view extension = platform::FileExtension(fileName);
    if (platform::SameIgnoringAsciiCase(extension, ActiveExtension))
        return AddonState::Active;
    if (platform::SameIgnoringAsciiCase(extension, HiddenExtension))
        return AddonState::Hidden;
    return std::nullopt;
}

std::string_view BaseNameOf(std::string_view fileName)
{
    return fileName.substr(0, fileName.size() - platform::FileExtension(fileName).size());
}

std::string NameInState(std::string_view fileName, AddonState state)
{
    return platform::ChangeFileExtension(fileName, ExtensionOf(state));
}

void CheckTypedName(std::string_view typed)
{
    const bool separator = typed.find_first_of("/\\:") != std::string_view::npos;
    if (typed.empty() || typed == "." || typed == ".." || separator || typed.find("..") != std::string_view::npos)
        throw std::invalid_argument("not an addon name: \"" + std::string(typed)
                                    + "\" (a name has no path separator and no \"..\")");
}

} // namespace folder
