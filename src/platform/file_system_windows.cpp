#include "platform/file_system.h"

#include "platform/windows_support.h"

namespace platform {

namespace {

FileResult LastErrorFailure()
{
    return FileResult::Failure(LastErrorText());
}

FileResult NameTaken()
{
    return FileResult::Failure("a file of that name already exists");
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

bool IsFolder(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void RemoveTemporary(const std::string& path)
{
    // The copy takes the source's attributes, and a read-only file cannot be deleted.
    ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileA(path.c_str());
}

DWORD CALLBACK ReportProgress(LARGE_INTEGER, LARGE_INTEGER transferred, LARGE_INTEGER, LARGE_INTEGER, DWORD,
                              DWORD reason, HANDLE, HANDLE, void* data)
{
    if (reason == CALLBACK_CHUNK_FINISHED)
        (*static_cast<const CopyProgress*>(data))(static_cast<std::uint64_t>(transferred.QuadPart));
    return PROGRESS_CONTINUE;
}

} // namespace

FileResult CompleteMove(const std::string& from, const std::string& to)
{
    // A change of letter case leaves the old spelling naming the moved file itself.
    const auto source = IdentityOf(from);
    if (!source || source == IdentityOf(to))
        return FileResult::Success();
    if (::DeleteFileA(from.c_str()))
        return FileResult::Success();
    return FileResult::Failure("copied, but the original could not be removed: " + LastErrorText());
}

std::vector<FolderEntry> ListFolder(const std::string& folder, const NameFilter& wanted)
{
    std::vector<FolderEntry> entries;
    if (folder.empty())
        return entries;
    const bool endsWithSeparator = folder.back() == '\\' || folder.back() == '/';
    const std::string pattern = folder + (endsWithSeparator ? "*" : "\\*");
    WIN32_FIND_DATAA found {};
    const HANDLE search = ::FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return entries;
    do {
        const std::string_view name = found.cFileName;
        if (name == "." || name == ".." || (wanted && !wanted(name)))
            continue;
        FolderEntry entry {std::string(name), (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0, 0};
        if (!entry.IsFolder)
            entry.Size = (static_cast<std::uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
        entries.push_back(std::move(entry));
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return entries;
}

FileResult RenameNoReplace(const std::string& from, const std::string& to)
{
    if (IsOtherNameOfSameFile(from, to))
        return NameTaken();
    // Without MOVEFILE_REPLACE_EXISTING an existing target is refused; MOVEFILE_COPY_ALLOWED moves
    // to another drive by copying and then deleting the source.
    if (::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_COPY_ALLOWED))
        return CompleteMove(from, to);
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return NameTaken();
    return FileResult::Failure(SystemErrorText(error));
}

FileResult CopyOver(const std::string& from, const std::string& to, const CopyProgress& progress)
{
    if (::GetFileAttributesA(from.c_str()) == INVALID_FILE_ATTRIBUTES)
        return LastErrorFailure();
    if (IsFolder(from))
        return FileResult::Failure(SystemErrorText(ERROR_ACCESS_DENIED));
    if (SameFile(from, to))
        return FileResult::Failure("source and target are the same file");
    if (auto writable = CheckWritableTarget(to); !writable)
        return writable;
    const auto temporary = CreateFileBeside(to);
    if (!temporary)
        return LastErrorFailure();
    ::CloseHandle(temporary->File);
    // Flags 0 are those of CopyFileA with fail-if-exists false; the Ex form reports progress.
    const bool copied = ::CopyFileExA(from.c_str(), temporary->Path.c_str(), progress ? ReportProgress : nullptr,
                                      progress ? const_cast<CopyProgress*>(&progress) : nullptr, nullptr, 0);
    if (copied && ::MoveFileExA(temporary->Path.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return FileResult::Success();
    const DWORD error = ::GetLastError();
    RemoveTemporary(temporary->Path);
    return FileResult::Failure(SystemErrorText(error));
}

FileResult RemoveFile(const std::string& path)
{
    if (!::DeleteFileA(path.c_str()))
        return LastErrorFailure();
    return FileResult::Success();
}

bool IsFile(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

FileResult ChangeCurrentDir(const std::string& path)
{
    if (!::SetCurrentDirectoryA(path.c_str()))
        return LastErrorFailure();
    return FileResult::Success();
}

std::optional<std::string> ReadFileBytes(const std::string& path)
{
    const Handle file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.IsOpen())
        return std::nullopt;
    std::string bytes;
    LARGE_INTEGER size {};
    if (::GetFileSizeEx(file.Get(), &size) && size.QuadPart > 0)
        bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr))
            return std::nullopt;
        if (got == 0)
            return bytes;
        bytes.append(buffer, got);
    }
}

} // namespace platform
