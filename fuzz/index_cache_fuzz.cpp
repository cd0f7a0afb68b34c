#include "check/index_cache.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The folder that fuzz/seed_maker.cpp writes its cache files for.
constexpr std::string_view SeedFolder = "/games/ofp/addons/";

// Any bytes as the cache file of the seeds' folder: what the reader accepts must be exactly what
// the writer makes of the archives it read, so that nothing in an accepted file goes unchecked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto cached = check::ReadIndexCache(bytes, SeedFolder);
    if (!cached)
        return 0;
    std::vector<check::IndexedArchive> archives;
    archives.reserve(cached->size());
    for (const check::CachedArchive& archive : *cached)
        archives.push_back({archive.Key + ".pbo", archive.Size, archive.ModifiedTime, archive.Classes, archive.Problem});
    if (check::FormatIndexCache(std::string(SeedFolder), archives) != bytes)
        __builtin_trap();
    return 0;
}
