#pragma once

#include "download/download_refusal.h"
#include "platform/result.h"
#include "platform/text_codec.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace download {

inline constexpr std::uint64_t GiB = std::uint64_t{1} << 30;

// What a download may unpack to before it is taken for a bomb.
struct DownloadLimits {
    std::uint64_t MaxUnpackedBytes = 4 * GiB;
    // Unpacked bytes per byte of the download, judged once more than RatioFreeBytes are unpacked,
    // so that a well-packed readme is no bomb.
    std::uint64_t MaxRatio = 100;
    std::uint64_t RatioFreeBytes = std::uint64_t{64} << 20;
};

// Whether so many unpacked bytes from so many packed ones are within the limits; else the reason,
// naming the limit that was passed.
[[nodiscard]] platform::Result<void, DownloadRefusal> CheckUnpacked(std::uint64_t unpacked, std::uint64_t packed,
                                                                    const DownloadLimits& limits);

// One file of a download (folders are left out: they are made as their files need them).
struct ListedFile {
    // The name in UTF-8, for the player to read.
    std::string Name;
    // The folders and file name as the file system writes them; empty when refused.
    std::vector<std::string> Path;
    // Why it may not be written: a link, a device, encrypted, a name that climbs out.
    std::optional<DownloadRefusal> Refused;
    std::uint64_t StatedSize = 0;
    // A ".pbo" whose table names a "mission.sqm": a mission, whatever its name.
    bool HoldsMission = false;
    // The first line of a text file, in the game's code page, so that a readme can give a comment.
    std::string FirstLine;
};

struct DownloadListing {
    std::vector<ListedFile> Files; // in the download's order
    // Some names were not UTF-8 and were read in the game's code page, which the plan tells.
    bool NamesInCodePage = false;
};

// Lists the download without writing anything: every file with where it would go or why it may
// not be written. A download that cannot be read to its end, or whose stated sizes pass the
// limits, is refused whole, with the reason.
[[nodiscard]] platform::Result<DownloadListing, DownloadRefusal>
ListDownload(const std::string& path, const platform::CodePageCodec& codec, const DownloadLimits& limits);
[[nodiscard]] platform::Result<DownloadListing, DownloadRefusal>
ListDownloadBytes(std::string_view bytes, const platform::CodePageCodec& codec, const DownloadLimits& limits);

// The name of an entry as UTF-8, and in the encoding of file names; nothing when it is neither UTF-8 nor
// text of the code page.
struct DecodedName {
    std::string Utf8;
    std::string FileName;
    bool FromCodePage = false;
};
[[nodiscard]] platform::Result<DecodedName, DownloadRefusal> DecodeEntryName(std::string_view stored,
                                                                            const platform::CodePageCodec& codec);

} // namespace download
