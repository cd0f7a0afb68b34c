#include "check/addon_index.h"

#include "check/index_cache.h"
#include "platform/environment.h"

namespace check {

std::string IndexCachePath(const std::string& folder)
{
    const auto cache = platform::XdgBaseFolder("XDG_CACHE_HOME", "/.cache");
    return cache ? *cache + "/Brimvale/" + IndexCacheFileName(folder) : std::string();
}

} // namespace check
