/*
 * Joins path and suffix with nothing put between them; only the end gets a separator.
 */
#include "platform/game_paths.h"

#include "platform/file_names.h"

namespace platform {

std::string ResolveGameFolder(const std::string& installPath, std::string_view windowsSuffix)
{
    return WithTrailingSeparator(installPath + std::string(windowsSuffix));
}

} // namespace platform
