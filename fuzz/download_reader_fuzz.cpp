#include "download/download_contents.h"
#include "download/download_listing.h"
#include "download/download_reader.h"
#include "download/entry_path.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Every path that could be written is one that the name check lets through, and none climbs.
void CheckPath(const std::vector<std::string>& parts)
{
    if (parts.empty() || parts.size() > download::MaxEntryDepth)
        __builtin_trap();
    for (const auto& part : parts) {
        if (part.empty() || part == "." || part == ".." || part.find_first_of("/\\:") != std::string::npos)
            __builtin_trap();
    }
}

// Reads every entry and its data, as an install would, no further than a bounded amount.
void ReadWhole(std::string_view bytes)
{
    auto reader = download::DownloadReader::OpenBytes(bytes);
    if (!reader)
        return;
    std::uint64_t total = 0;
    for (int entries = 0; entries < 10000; ++entries) {
        auto next = (*reader)->Next();
        if (!next || !*next)
            return;
        for (;;) {
            auto piece = (*reader)->Read();
            if (!piece || piece->empty())
                break;
            total += piece->size();
            if (total > (std::uint64_t{16} << 20))
                return;
        }
    }
}

} // namespace

// Any bytes as a download: listed, sorted and read to the end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const platform::CodePageCodec codec(1251);
    download::DownloadLimits limits;
    limits.MaxUnpackedBytes = std::uint64_t{16} << 20;
    const auto listing = download::ListDownloadBytes(bytes, codec, limits);
    if (listing) {
        for (const auto& file : listing->Files) {
            if (file.Refused.has_value() != file.Path.empty())
                __builtin_trap();
            if (!file.Refused)
                CheckPath(file.Path);
        }
        const auto placed = download::ClassifyDownload(*listing, "fuzz.zip");
        if (placed.size() != listing->Files.size())
            __builtin_trap();
        for (const auto& file : placed) {
            if (file.Kind != download::ContentKind::Other && file.Kind != download::ContentKind::Refused)
                CheckPath(file.Target);
        }
    }
    ReadWhole(bytes);
    return 0;
}
