#pragma once

#include "check/addon_index.h"
#include "platform/result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace check {

// One archive as the cache keeps it: under its name less the extension, so that the same file
// hidden or unhidden is known again by its size and write time.
struct CachedArchive {
    std::string Key;
    std::uint64_t Size = 0;
    std::int64_t ModifiedTime = 0;
    std::vector<IndexedClass> Classes;
    std::optional<archive::ConfigFault> Problem;
    std::optional<archive::HeaderRefusal> RefusedBy = {};
    bool CutShort = false;
    std::string PathPrefix = {};
    std::optional<std::uint64_t> ContentHash = {};

    friend bool operator==(const CachedArchive&, const CachedArchive&) = default;
};

// What a cache file holds: the folder's archives, and the files of the game's own config under
// their full paths as keys.
struct CachedIndex {
    std::vector<CachedArchive> Archives;
    std::vector<CachedArchive> GameFiles;

    friend bool operator==(const CachedIndex&, const CachedIndex&) = default;
};

// The key of an archive's file name: the name less its four-byte ".pbo" or ".pbx", as bytes.
[[nodiscard("the key is the result")]] std::string_view CacheKey(std::string_view fileName);

// The cache file's bytes for the archives of a folder and the files of the game's own config
// (named by their full paths), ending in a checksum of what precedes it.
[[nodiscard("the bytes are the result")]] std::string FormatIndexCache(const std::string& folder,
                                                                      const std::vector<IndexedArchive>& archives,
                                                                      const std::vector<IndexedArchive>& gameFiles);

// What a cache file made by FormatIndexCache for this very folder holds, or why the cache must be
// rebuilt: the bytes are damaged, cut short, of another format or version, or of another folder.
// No count or length is trusted before it is checked against the bytes that remain.
platform::Result<CachedIndex> ReadIndexCache(std::string_view bytes, std::string_view folder);

// The name of the cache file of a folder: "index-" and 16 hex digits of a hash of its path's bytes.
[[nodiscard("the name is the result")]] std::string IndexCacheFileName(std::string_view folder);

} // namespace check
