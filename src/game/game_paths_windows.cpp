#include "game/game_paths.h"

#include "platform/file_names.h"

namespace game {

std::string ResolveGameFolder(const std::string&, const std::string& installPath, std::string_view windowsSuffix)
{
    return platform::WithTrailingSeparator(installPath + std::string(windowsSuffix));
}

} // namespace game
