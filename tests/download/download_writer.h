#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace download_testing {

// Downloads for the tests, made by libarchive's own writer where it writes the format, and as
// bytes where it does not (rar, zip names in a code page).
enum class Format { Zip, SevenZip, Tar, TarGzip };

enum class EntryType { File, Folder, Symlink, HardLink, Device };

struct Entry {
    std::string Name;
    std::string Data;
    EntryType Type = EntryType::File;
    std::string LinkTarget;
    // Claimed in the header where the format keeps a size; the real size when below zero.
    long long StatedSize = -1;
};

inline Entry File(std::string name, std::string data)
{
    return {std::move(name), std::move(data), EntryType::File, {}, -1};
}

// A folder, a device, or a link to the target.
inline Entry Special(std::string name, EntryType type, std::string linkTarget = {})
{
    return {std::move(name), {}, type, std::move(linkTarget), -1};
}

[[nodiscard]] std::string WriteDownload(Format format, const std::vector<Entry>& entries);
// A zip whose entries are encrypted with the traditional zip password.
[[nodiscard]] std::string WriteEncryptedZip(const std::vector<Entry>& entries);

// Stored (unpacked) entries, names as bytes, no flag saying that they are UTF-8.
[[nodiscard]] std::string StoredZip(const std::vector<Entry>& entries);
// A rar of the format's version 2.9 with stored files, which libarchive reads.
[[nodiscard]] std::string StoredRar(const std::vector<Entry>& entries);

[[nodiscard]] std::uint32_t Crc32(std::string_view bytes);

// A pbo archive of these members, stored, as the game writes them.
[[nodiscard]] std::string Pbo(const std::vector<std::pair<std::string, std::string>>& members);

} // namespace download_testing
