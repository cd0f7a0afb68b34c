#include "check/addon_index.h"

#include "check/index_cache.h"

#include <cstdlib>

namespace check {

std::string IndexCachePath(const std::string& folder)
{
    std::string cache;
    if (const char* own = std::getenv("XDG_CACHE_HOME"); own && *own == '/')
        cache = own;
    else if (const char* home = std::getenv("HOME"); home && *home != '\0')
        cache = std::string(home) + "/.cache";
    else
        return {};
    return cache + "/Brimvale/" + IndexCacheFileName(folder);
}

} // namespace check
