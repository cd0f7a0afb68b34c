#include "check/addon_index.h"

#include "check/index_cache.h"
#include "platform/environment.h"

namespace check {

std::string IndexCachePath(const std::string& folder)
{
    std::string cache;
    if (const auto own = platform::EnvironmentValue("XDG_CACHE_HOME"); own && own->starts_with('/'))
        cache = *own;
    else if (const auto home = platform::EnvironmentValue("HOME"); home && !home->empty())
        cache = *home + "/.cache";
    else
        return {};
    return cache + "/Brimvale/" + IndexCacheFileName(folder);
}

} // namespace check
