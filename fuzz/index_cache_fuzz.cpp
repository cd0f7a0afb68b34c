#include "check/index_cache.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The folder that fuzz/seed_maker.cpp writes its cache files for.
constexpr std::string_view SeedFolder = "/games/ofp/addons/";

constexpr std::size_t ChecksumSize = 8;

// The archive as the index held it before the writer wrote it, every field that the cache keeps.
check::IndexedArchive Indexed(const check::CachedArchive& cached, std::string fileName)
{
    check::IndexedArchive archive;
    archive.FileName = std::move(fileName);
    archive.Size = cached.Size;
    archive.ModifiedTime = cached.ModifiedTime;
    archive.Classes = cached.Classes;
    archive.Problem = cached.Problem;
    archive.RefusedBy = cached.RefusedBy;
    archive.CutShort = cached.CutShort;
    archive.PathPrefix = cached.PathPrefix;
    archive.ContentHash = cached.ContentHash;
    return archive;
}

// What the reader accepts must be exactly what the writer makes of the archives it read, so that
// nothing in an accepted file goes unchecked.
void CheckRoundTrip(std::string_view bytes)
{
    const auto cached = check::ReadIndexCache(bytes, SeedFolder);
    if (!cached)
        return;
    std::vector<check::IndexedArchive> archives, gameFiles;
    for (const check::CachedArchive& archive : cached->Archives)
        archives.push_back(Indexed(archive, archive.Key + ".pbo"));
    for (const check::CachedArchive& file : cached->GameFiles)
        gameFiles.push_back(Indexed(file, file.Key));
    if (check::FormatIndexCache(std::string(SeedFolder), archives, gameFiles) != bytes)
        __builtin_trap();
}

// The input with a checksum that matches it in place of its last bytes, so that mutations reach
// the checks behind the checksum: the 64-bit FNV-1a of everything before it.
std::string Resealed(std::string_view bytes)
{
    std::string sealed(bytes.substr(0, bytes.size() - ChecksumSize));
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char byte : sealed)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    for (std::size_t i = 0; i < ChecksumSize; ++i)
        sealed += static_cast<char>((hash >> (8 * i)) & 0xFF);
    return sealed;
}

} // namespace

// Any bytes as the cache file of the seeds' folder, as they come and with a matching checksum.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckRoundTrip(bytes);
    if (bytes.size() >= ChecksumSize)
        CheckRoundTrip(Resealed(bytes));
    return 0;
}
