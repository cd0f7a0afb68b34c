#include "download/download_reader.h"

#include "platform/file_system.h"

#include <archive.h>
#include <archive_entry.h>
#include <clocale>
#include <locale.h>

#include <vector>

namespace download {

namespace {

constexpr std::size_t PieceSize = std::size_t{1} << 20;

// libarchive turns the names it knows to be Unicode (7z, rar, zip's flagged ones) into the
// locale's encoding; under this thread's own UTF-8 locale they come out as UTF-8 whatever the
// program's locale, and names of unknown encoding pass as their bytes.
class Utf8Names final {
public:
    Utf8Names() : Previous(Utf8Locale() ? ::uselocale(Utf8Locale()) : nullptr) {}
    ~Utf8Names()
    {
        if (Previous)
            ::uselocale(Previous);
    }
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;

private:
    static locale_t Utf8Locale()
    {
        static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        return utf8;
    }
    locale_t Previous;
};

// libarchive's own words are the reason where it has some; else ours of the same kind.
DownloadRefusal ArchiveFailure(archive* reader, RefusalKind kind, std::string_view fallback)
{
    const char* text = ::archive_error_string(reader);
    if (!text || !*text)
        return Refused(kind, std::string(fallback));
    return Refused(kind, text, {}, 0, platform::Failure(text));
}

EntryKind KindOf(archive_entry* entry)
{
    if (::archive_entry_hardlink(entry) != nullptr)
        return EntryKind::Link;
    switch (::archive_entry_filetype(entry)) {
    case AE_IFREG:
        return EntryKind::File;
    case AE_IFDIR:
        return EntryKind::Folder;
    case AE_IFLNK:
        return EntryKind::Link;
    default:
        return EntryKind::Special;
    }
}

} // namespace

struct DownloadReader::State {
    archive* Reader = nullptr;
    std::vector<char> Piece = std::vector<char>(PieceSize);
    ~State()
    {
        if (Reader)
            ::archive_read_free(Reader);
    }
};

bool DownloadsReadable()
{
    return true;
}

namespace {

// Only the formats of downloads and the filters that libarchive runs itself: never a format
// that reads other files of the disk (mtree), never a filter that starts an outside program.
platform::Result<archive*, DownloadRefusal> NewReader()
{
    archive* reader = ::archive_read_new();
    if (!reader)
        return Refused(RefusalKind::OutOfMemory, "out of memory");
    using Support = int (*)(archive*);
    for (const Support support : {&::archive_read_support_format_zip, &::archive_read_support_format_rar,
                                  &::archive_read_support_format_rar5, &::archive_read_support_format_7zip,
                                  &::archive_read_support_format_tar, &::archive_read_support_filter_gzip,
                                  &::archive_read_support_filter_bzip2, &::archive_read_support_filter_xz,
                                  &::archive_read_support_filter_zstd}) {
        if (support(reader) != ARCHIVE_OK) {
            ::archive_read_free(reader);
            return Refused(RefusalKind::FormatsMissing, "this system's libarchive lacks a format or a filter of downloads");
        }
    }
    return reader;
}

} // namespace

platform::Result<std::unique_ptr<DownloadReader>, DownloadRefusal> DownloadReader::Open(const std::string& path)
{
    // A pipe or a device named "x.zip" would hold the open forever, or never end.
    if (!platform::IsFile(path))
        return platform::IsFolder(path) ? Refused(RefusalKind::IsFolder, "it is a folder")
                                        : Refused(RefusalKind::NotAFile, "it is not a file that can be read");
    const Utf8Names names;
    auto reader = NewReader();
    if (!reader)
        return std::move(reader).error();
    auto state = std::make_unique<State>();
    state->Reader = *reader;
    if (::archive_read_open_filename(state->Reader, path.c_str(), PieceSize) != ARCHIVE_OK)
        return ArchiveFailure(state->Reader, RefusalKind::CannotOpen, "it cannot be opened");
    return std::unique_ptr<DownloadReader>(new DownloadReader(std::move(state)));
}

platform::Result<std::unique_ptr<DownloadReader>, DownloadRefusal> DownloadReader::OpenBytes(std::string_view bytes)
{
    const Utf8Names names;
    auto reader = NewReader();
    if (!reader)
        return std::move(reader).error();
    auto state = std::make_unique<State>();
    state->Reader = *reader;
    if (::archive_read_open_memory(state->Reader, bytes.data(), bytes.size()) != ARCHIVE_OK)
        return ArchiveFailure(state->Reader, RefusalKind::NotADownload, "it is not a download that can be read");
    return std::unique_ptr<DownloadReader>(new DownloadReader(std::move(state)));
}

DownloadReader::DownloadReader(std::unique_ptr<State> state) : Impl(std::move(state)) {}

DownloadReader::~DownloadReader() = default;

platform::Result<std::optional<DownloadEntry>, DownloadRefusal> DownloadReader::Next()
{
    const Utf8Names names;
    archive_entry* entry = nullptr;
    const int status = ::archive_read_next_header(Impl->Reader, &entry);
    if (status == ARCHIVE_EOF)
        return std::optional<DownloadEntry>();
    // A warning (a name that did not convert) still gives the entry.
    if (status < ARCHIVE_WARN || !entry)
        return ArchiveFailure(Impl->Reader, RefusalKind::Damaged, "it is damaged");
    DownloadEntry read;
    const char* name = ::archive_entry_pathname(entry);
    if (!name)
        name = ::archive_entry_pathname_utf8(entry);
    read.Name = name ? name : "";
    read.Kind = KindOf(entry);
    if (::archive_entry_size_is_set(entry) && ::archive_entry_size(entry) >= 0)
        read.StatedSize = static_cast<std::uint64_t>(::archive_entry_size(entry));
    read.Encrypted = ::archive_entry_is_encrypted(entry) != 0;
    return std::optional<DownloadEntry>(std::move(read));
}

platform::Result<std::string_view, DownloadRefusal> DownloadReader::Read()
{
    const Utf8Names names;
    const la_ssize_t read = ::archive_read_data(Impl->Reader, Impl->Piece.data(), Impl->Piece.size());
    if (read < 0)
        return ArchiveFailure(Impl->Reader, RefusalKind::DataDamaged, "its data are damaged");
    return std::string_view(Impl->Piece.data(), static_cast<std::size_t>(read));
}

std::uint64_t DownloadReader::PackedBytesRead() const
{
    const la_int64_t bytes = ::archive_filter_bytes(Impl->Reader, -1);
    return bytes > 0 ? static_cast<std::uint64_t>(bytes) : 0;
}

} // namespace download
