#include "download/download_listing.h"

#include "archive/pbo_reader.h"
#include "download/download_reader.h"
#include "download/entry_path.h"
#include "platform/ascii_case.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <array>
#include <sstream>

namespace download {

namespace {

// Enough of an archive's start for the table of any mission.
constexpr std::size_t TableBytes = 256 * 1024;
constexpr std::size_t LineBytes = 4096;

bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || (length == 2 && lead < 0xC2) || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

bool HasExtension(std::string_view name, std::string_view extension)
{
    return platform::SameIgnoringAsciiCase(platform::FileExtension(name), extension);
}

bool HoldsMissionTable(const std::string& start)
{
    std::istringstream stream(start);
    archive::PboArchive table(stream);
    const std::array<std::string_view, 1> names = {"mission.sqm"};
    const auto member = table.Read(names, 0);
    return member.State != archive::MemberState::Missing && member.State != archive::MemberState::Unreadable;
}

std::string FirstLineOf(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    while (!text.empty() && (text.front() == '\r' || text.front() == '\n' || text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    text = text.substr(0, text.find_first_of("\r\n"));
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return std::string(text);
}

// The start of the current entry's data, up to so many bytes; the entry's name is for the reason.
platform::Result<std::string, DownloadRefusal> StartOfData(DownloadReader& reader, std::size_t most, const std::string& name)
{
    std::string start;
    while (start.size() < most) {
        auto piece = reader.Read();
        if (!piece) {
            DownloadRefusal refusal = std::move(piece).error();
            refusal.Subject = name;
            return refusal;
        }
        if (piece->empty())
            break;
        start.append(piece->substr(0, most - start.size()));
    }
    return start;
}

platform::Result<DownloadListing, DownloadRefusal> ListFrom(DownloadReader& reader, std::uint64_t packedSize,
                                                            const platform::CodePageCodec& codec, const DownloadLimits& limits)
{
    DownloadListing listing;
    std::uint64_t stated = 0;
    for (;;) {
        auto next = reader.Next();
        if (!next)
            return std::move(next).error();
        if (!*next)
            break;
        const DownloadEntry& entry = **next;
        if (entry.Kind == EntryKind::Folder)
            continue;
        ListedFile file;
        file.StatedSize = entry.StatedSize.value_or(0);
        auto decoded = DecodeEntryName(entry.Name, codec);
        file.Name = decoded ? decoded->Utf8 : platform::FileNameToUtf8(codec, entry.Name);
        if (!decoded) {
            file.Refused = std::move(decoded).error();
        } else {
            listing.NamesInCodePage = listing.NamesInCodePage || decoded->FromCodePage;
            auto path = SafeEntryPath(decoded->FileName);
            if (!path)
                file.Refused = std::move(path).error();
            else if (entry.Kind == EntryKind::Link)
                file.Refused = Refused(RefusalKind::Link, "it is a link, and links in a download are never followed");
            else if (entry.Kind == EntryKind::Special)
                file.Refused = Refused(RefusalKind::Special, "it is a device, a pipe or a socket, not a file");
            else if (entry.Encrypted)
                file.Refused = Refused(RefusalKind::Encrypted, "it is encrypted");
            else
                file.Path = std::move(*path);
        }
        if (!file.Refused) {
            stated += file.StatedSize;
            if (auto within = CheckUnpacked(stated, packedSize, limits); !within)
                return std::move(within).error();
            const std::string& name = file.Path.back();
            const bool archiveFile = HasExtension(name, ".pbo");
            if (archiveFile || HasExtension(name, ".txt")) {
                auto start = StartOfData(reader, archiveFile ? TableBytes : LineBytes, file.Name);
                if (!start)
                    return std::move(start).error();
                if (archiveFile)
                    file.HoldsMission = HoldsMissionTable(*start);
                else
                    file.FirstLine = FirstLineOf(*start);
            }
        }
        listing.Files.push_back(std::move(file));
    }
    return listing;
}

} // namespace

platform::Result<void, DownloadRefusal> CheckUnpacked(std::uint64_t unpacked, std::uint64_t packed, const DownloadLimits& limits)
{
    const std::uint64_t megabytes = limits.MaxUnpackedBytes >> 20;
    if (unpacked > limits.MaxUnpackedBytes)
        return Refused(RefusalKind::OverSize,
                       "it would unpack to more than " + std::to_string(megabytes) + " MB, the most a download may unpack to", {},
                       megabytes);
    if (unpacked > limits.RatioFreeBytes && unpacked / std::max<std::uint64_t>(packed, 1) >= limits.MaxRatio)
        return Refused(RefusalKind::OverRatio,
                       "it would unpack to more than " + std::to_string(limits.MaxRatio) + " times its own size, as only a bomb does",
                       {}, limits.MaxRatio);
    return {};
}

platform::Result<DecodedName, DownloadRefusal> DecodeEntryName(std::string_view stored, const platform::CodePageCodec& codec)
{
    if (IsUtf8(stored)) {
#ifdef _WIN32
        if (auto bytes = codec.FromUtf8(stored))
            return DecodedName{std::string(stored), *bytes, false};
        return Refused(RefusalKind::NameNotInCodePage, "its name has characters that the code page of file names cannot hold");
#else
        return DecodedName{std::string(stored), std::string(stored), false};
#endif
    }
    auto utf8 = codec.NameToUtf8(stored);
    if (!utf8)
        return Refused(RefusalKind::NameNotText, "its name is neither UTF-8 nor text of code page " + std::to_string(codec.CodePage()),
                       {}, static_cast<std::uint64_t>(codec.CodePage()));
#ifdef _WIN32
    return DecodedName{*utf8, std::string(stored), true};
#else
    return DecodedName{*utf8, *utf8, true};
#endif
}

platform::Result<DownloadListing, DownloadRefusal> ListDownload(const std::string& path, const platform::CodePageCodec& codec,
                                                                const DownloadLimits& limits)
{
    auto reader = DownloadReader::Open(path);
    if (!reader)
        return std::move(reader).error();
    const auto stamp = platform::StampOfFile(path);
    return ListFrom(**reader, stamp ? stamp->Size : 0, codec, limits);
}

platform::Result<DownloadListing, DownloadRefusal> ListDownloadBytes(std::string_view bytes, const platform::CodePageCodec& codec,
                                                                     const DownloadLimits& limits)
{
    auto reader = DownloadReader::OpenBytes(bytes);
    if (!reader)
        return std::move(reader).error();
    return ListFrom(**reader, bytes.size(), codec, limits);
}

} // namespace download
