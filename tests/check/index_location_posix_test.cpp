/*
 * Checks where the index cache file is placed outside Windows: each row sets or unsets the two
 * environment variables that decide it and compares the returned path with the expected one.
 */
#include "check/addon_index.h"

#include "check/index_cache.h"
#include "platform/scoped_environment.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(IndexCachePathTest, FollowsTheUsersCacheFolder)
{
    const std::string folder = "/games/ofp/addons/";
    // The file name comes from the program's own function, so the rows pin the folder around it,
    // not how it is derived.
    const std::string file = "/Brimvale/" + check::IndexCacheFileName(folder);
    const struct {
        const char* Name;
        const char* CacheHome; // nullptr: not set
        const char* Home;
        std::string Expected;
    } cases[] = {
        {"its own cache folder", "/xdg/cache", "/home/me", "/xdg/cache" + file},
        {"the home's by default", nullptr, "/home/me", "/home/me/.cache" + file},
        {"a relative cache folder is no such place", "cache", "/home/me", "/home/me/.cache" + file},
        {"an empty cache folder is none", "", "/home/me", "/home/me/.cache" + file},
        {"no place at all", nullptr, "", ""},
    };
    for (const auto& c : cases) {
        // Each row states both variables, so none depends on the row before.
        testing_support::ScopedEnvironment environment;
        if (c.CacheHome)
            environment.Set("XDG_CACHE_HOME", c.CacheHome);
        else
            environment.Unset("XDG_CACHE_HOME");
        environment.Set("HOME", c.Home);

        EXPECT_EQ(check::IndexCachePath(folder), c.Expected) << c.Name;
    }
}

} // namespace
