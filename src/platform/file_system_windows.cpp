#include "platform/file_system.h"

#include "platform/replacement_file.h"
#include "platform/windows_support.h"

#include <memory>
#include <string_view>

namespace platform {

namespace {

Status LastErrorFailure()
{
    return Failure(LastErrorText());
}

Status NameTaken()
{
    return Reason{ReasonKind::NameTaken, "a file of that name already exists"};
}

struct FileIdentity {
    DWORD Volume = 0;
    DWORD IndexHigh = 0;
    DWORD IndexLow = 0;
    bool operator==(const FileIdentity&) const = default;
};

// Which file a path names, whatever the spelling of the path (hard links, "..", short names).
std::optional<FileIdentity> IdentityOf(const std::string& path)
{
    const Handle file(::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION information {};
    if (!file.IsOpen() || !::GetFileInformationByHandle(file.Get(), &information))
        return std::nullopt;
    return FileIdentity {information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow};
}

bool SameFile(const std::string& a, const std::string& b)
{
    const auto first = IdentityOf(a);
    return first && first == IdentityOf(b);
}

std::string FullPathOf(const std::string& path)
{
    const DWORD length = ::GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
    if (length == 0)
        return path;
    std::string full(length, '\0');
    full.resize(::GetFullPathNameA(path.c_str(), length, full.data(), nullptr));
    return full;
}

// A rename onto another name of the same file (a hard link, the same path spelt otherwise) may
// succeed without doing anything, as under Wine; like on Linux it is refused as a taken name.
// Only a change of letter case is a rename that the user can mean.
bool IsOtherNameOfSameFile(const std::string& from, const std::string& to)
{
    if (!SameFile(from, to))
        return false;
    const std::string fullFrom = FullPathOf(from);
    const std::string fullTo = FullPathOf(to);
    return fullFrom == fullTo || ::lstrcmpiA(fullFrom.c_str(), fullTo.c_str()) != 0;
}

constexpr DWORD ChunkSize = 1 << 20;

void RemoveCopy(const std::string& path)
{
    // The copy takes the source's attributes, and a read-only file cannot be deleted.
    ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileA(path.c_str());
}

Status WriteAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
            return LastErrorFailure();
        if (written == 0)
            return Failure(SystemErrorText(ERROR_DISK_FULL));
        bytes.remove_prefix(written);
    }
    return Success();
}

// Our own copy loop rather than the system's copy, so that progress and a stop request are
// heard between pieces everywhere (Wine's copy calls no progress routine).
Status CopyInPieces(HANDLE source, const std::function<Status(std::string_view)>& write,
                        const CopyProgress& progress, const std::stop_token& stop)
{
    LARGE_INTEGER size {};
    if (!::GetFileSizeEx(source, &size))
        return LastErrorFailure();
    const auto bytesInAll = static_cast<std::uint64_t>(size.QuadPart);
    const auto buffer = std::make_unique_for_overwrite<char[]>(ChunkSize);
    std::uint64_t copied = 0;
    for (;;) {
        if (stop.stop_requested())
            return Cancellation();
        DWORD got = 0;
        if (!::ReadFile(source, buffer.get(), ChunkSize, &got, nullptr))
            return LastErrorFailure();
        if (got == 0)
            return Success();
        if (auto written = write({buffer.get(), got}); !written)
            return written;
        copied += got;
        if (progress)
            progress(copied, bytesInAll);
    }
}

HANDLE OpenToRead(const std::string& path)
{
    return ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN,
                         nullptr);
}

// Copies the file into a new one on the other volume, with its times and attributes, then deletes
// the source; on any failure or stop the copy goes and the source stays.
Status MoveAcrossVolumes(const std::string& from, const std::string& to, const CopyProgress& progress,
                             const std::stop_token& stop)
{
    if (IsFolder(from))
        return Failure(SystemErrorText(ERROR_NOT_SAME_DEVICE));
    const DWORD attributes = ::GetFileAttributesA(from.c_str());
    Status copied = Success();
    {
        const Handle source(OpenToRead(from));
        if (!source.IsOpen())
            return LastErrorFailure();
        // CREATE_NEW never replaces a file that appeared in the meantime.
        const Handle target(::CreateFileA(to.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!target.IsOpen()) {
            const DWORD error = ::GetLastError();
            return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? NameTaken()
                                                                                : Failure(SystemErrorText(error));
        }
        copied = CopyInPieces(source.Get(), [&](std::string_view piece) { return WriteAll(target.Get(), piece); },
                              progress, stop);
        FILETIME created {}, accessed {}, written {};
        if (copied && ::GetFileTime(source.Get(), &created, &accessed, &written))
            ::SetFileTime(target.Get(), &created, &accessed, &written);
        if (copied && !::FlushFileBuffers(target.Get()))
            copied = LastErrorFailure();
    }
    if (!copied) {
        RemoveCopy(to);
        return copied;
    }
    ::SetFileAttributesA(to.c_str(), attributes);
    if (!::DeleteFileA(from.c_str())) {
        const DWORD error = ::GetLastError();
        RemoveCopy(to);
        return Failure("the original could not be removed, so its copy was taken back: "
                                   + SystemErrorText(error));
    }
    return Success();
}

} // namespace

FolderListing ListFolder(const std::string& folder, const NameFilter& wanted)
{
    FolderListing listing;
    if (folder.empty()) {
        listing.Problem = Failure(SystemErrorText(ERROR_PATH_NOT_FOUND));
        return listing;
    }
    const bool endsWithSeparator = folder.back() == '\\' || folder.back() == '/';
    const std::string pattern = folder + (endsWithSeparator ? "*" : "\\*");
    WIN32_FIND_DATAA found {};
    const HANDLE search = ::FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        // Only the empty root of a drive lacks "." and "..", and says that no file matched.
        if (const DWORD error = ::GetLastError(); error != ERROR_FILE_NOT_FOUND)
            listing.Problem = Failure(SystemErrorText(error));
        return listing;
    }
    do {
        const std::string_view name = found.cFileName;
        if (name == "." || name == ".." || (wanted && !wanted(name)))
            continue;
        FolderEntry entry {std::string(name), (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0, false, 0, 0};
        if (!entry.IsFolder) {
            entry.Size = (static_cast<std::uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
            entry.ModifiedTime = static_cast<std::int64_t>(
                (static_cast<std::uint64_t>(found.ftLastWriteTime.dwHighDateTime) << 32) | found.ftLastWriteTime.dwLowDateTime);
        }
        listing.Entries.push_back(std::move(entry));
    } while (::FindNextFileA(search, &found));
    if (const DWORD error = ::GetLastError(); error != ERROR_NO_MORE_FILES)
        listing.Problem = Failure(SystemErrorText(error));
    ::FindClose(search);
    return listing;
}

Status RenameNoReplace(const std::string& from, const std::string& to, const CopyProgress& progress,
                           std::stop_token stop)
{
    if (IsOtherNameOfSameFile(from, to))
        return NameTaken();
    // Without MOVEFILE_REPLACE_EXISTING an existing target is refused. A move to another volume is
    // copied here rather than with MOVEFILE_COPY_ALLOWED, so that it can show progress and stop.
    if (::MoveFileExA(from.c_str(), to.c_str(), 0))
        return Success();
    const DWORD error = ::GetLastError();
    if (error == ERROR_NOT_SAME_DEVICE)
        return MoveAcrossVolumes(from, to, progress, stop);
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return NameTaken();
    return Failure(SystemErrorText(error));
}

Status CopyOver(const std::string& from, const std::string& to, const CopyProgress& progress,
                    std::stop_token stop)
{
    if (::GetFileAttributesA(from.c_str()) == INVALID_FILE_ATTRIBUTES)
        return LastErrorFailure();
    if (IsFolder(from))
        return Failure(SystemErrorText(ERROR_ACCESS_DENIED));
    if (SameFile(from, to))
        return Reason{ReasonKind::SameFile, "source and target are the same file"};
    const Handle source(OpenToRead(from));
    if (!source.IsOpen())
        return LastErrorFailure();
    // An abandoned target removes its temporary file, so a failure or a stop keeps the old target.
    ReplacementFile target(to);
    if (auto opened = target.Open(); !opened)
        return opened;
    auto copied = CopyInPieces(source.Get(), [&](std::string_view piece) { return target.Write(piece); }, progress,
                               stop);
    if (!copied)
        return copied;
    return target.Commit({});
}

Status RemoveFile(const std::string& path)
{
    if (!::DeleteFileA(path.c_str()))
        return LastErrorFailure();
    return Success();
}

bool IsFile(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool IsFolder(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

Status ChangeCurrentDir(const std::string& path)
{
    if (!::SetCurrentDirectoryA(path.c_str()))
        return LastErrorFailure();
    return Success();
}

Status CreateFolder(const std::string& path)
{
    if (!::CreateDirectoryA(path.c_str(), nullptr))
        return LastErrorFailure();
    return Success();
}

Status RemoveEmptyFolder(const std::string& path)
{
    if (!::RemoveDirectoryA(path.c_str()))
        return LastErrorFailure();
    return Success();
}

std::string FolderIdentity(const std::string& folder)
{
    if (!IsFolder(folder))
        return folder;
    std::string full = FullPathOf(folder);
    // "C:\Games\" and "C:\Games" are one folder; a drive's root keeps its separator.
    while (full.size() > 3 && (full.back() == '\\' || full.back() == '/'))
        full.pop_back();
    return full;
}

Result<FileStamp> StampOfFile(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data {};
    if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
        const DWORD error = ::GetLastError();
        const bool gone = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return gone ? NotFound(SystemErrorText(error)) : Failure(SystemErrorText(error));
    }
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return NotFound(SystemErrorText(ERROR_DIRECTORY));
    return FileStamp{(static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
                     static_cast<std::int64_t>((static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32)
                                               | data.ftLastWriteTime.dwLowDateTime)};
}

Result<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes)
{
    const Handle file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.IsOpen())
        return Failure(LastErrorText());
    std::string read;
    LARGE_INTEGER size {};
    if (::GetFileSizeEx(file.Get(), &size) && size.QuadPart > 0) {
        if (static_cast<std::uint64_t>(size.QuadPart) > maxBytes)
            return Oversized(maxBytes);
        read.reserve(static_cast<std::size_t>(size.QuadPart));
    }
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr))
            return Failure(LastErrorText());
        if (got == 0)
            return read;
        // A file may grow while it is read.
        if (got > maxBytes - read.size())
            return Oversized(maxBytes);
        read.append(buffer, got);
    }
}

bool IsSameFile(const std::string& a, const std::string& b)
{
    return SameFile(a, b);
}

} // namespace platform
