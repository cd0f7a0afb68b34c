#include "check/addon_index.h"

#include "check/index_cache.h"
#include "platform/known_folders.h"

namespace check {

std::string IndexCachePath(const std::string& folder)
{
    const std::optional<std::string> local = platform::LocalAppDataFolder();
    if (!local || local->empty())
        return {};
    return *local + "\\Brimvale\\" + IndexCacheFileName(folder);
}

} // namespace check
