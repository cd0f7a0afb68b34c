#include "platform/replacement_file.h"

#include "platform/windows_support.h"

#include <algorithm>

namespace platform {

namespace {

// The file that a symbolic link at the path leads to, or the path itself. Replacing the link by a
// plain file would cut the user's tie to the real one.
Status FollowLinks(std::string& path)
{
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return Success();
    const Handle linked(::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!linked.IsOpen())
        return Failure(LastErrorText());
    // A link to a device does not lead to the user's file: the link itself is replaced.
    if (::GetFileType(linked.Get()) != FILE_TYPE_DISK)
        return Success();
    char final[MAX_PATH * 4];
    const DWORD length = ::GetFinalPathNameByHandleA(linked.Get(), final, sizeof final, FILE_NAME_NORMALIZED);
    if (length == 0 || length >= sizeof final)
        return Failure(length == 0 ? LastErrorText() : SystemErrorText(ERROR_FILENAME_EXCED_RANGE));
    // The system gives the final path in its "\\?\" form, which other calls here do not expect.
    std::string resolved(final, length);
    if (resolved.starts_with("\\\\?\\UNC\\"))
        resolved = "\\\\" + resolved.substr(8);
    else if (resolved.starts_with("\\\\?\\"))
        resolved = resolved.substr(4);
    path = std::move(resolved);
    return Success();
}

} // namespace

ReplacementFile::ReplacementFile(std::string target) : Target(std::move(target)) {}

ReplacementFile::~ReplacementFile()
{
    Discard();
}

void ReplacementFile::Discard()
{
    if (File != nullptr)
        ::CloseHandle(File);
    File = nullptr;
    if (!TempPath.empty())
        ::DeleteFileA(TempPath.c_str());
    TempPath.clear();
}

Status ReplacementFile::Open()
{
    Discard();
    Destination = Target;
    if (auto followed = FollowLinks(Destination); !followed)
        return followed;
    if (auto writable = CheckWritableTarget(Destination); !writable)
        return writable;
    auto created = CreateFileBeside(Destination);
    if (!created)
        return created.error();
    File = created->File;
    TempPath = std::move(created->Path);
    return Success();
}

Status ReplacementFile::Write(std::string_view bytes)
{
    if (File == nullptr)
        return Failure("the file was not opened for writing");
    while (!bytes.empty()) {
        const auto piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        const DWORD error = ::WriteFile(File, bytes.data(), piece, &written, nullptr) ? ERROR_DISK_FULL : ::GetLastError();
        if (written == 0) {
            Discard();
            return Failure(SystemErrorText(error));
        }
        bytes.remove_prefix(written);
    }
    return Success();
}

Status ReplacementFile::Commit(std::string_view bytes)
{
    if (auto written = Write(bytes); !written)
        return written;
    const bool flushed = ::FlushFileBuffers(File) != 0;
    const DWORD flushError = ::GetLastError();
    ::CloseHandle(File);
    File = nullptr;
    if (!flushed) {
        Discard();
        return Failure(SystemErrorText(flushError));
    }
    // Our own file is meant to replace the target, so here, unlike a user's rename, replacing is right.
    if (!::MoveFileExA(TempPath.c_str(), Destination.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = ::GetLastError();
        Discard();
        return Failure(SystemErrorText(error));
    }
    TempPath.clear();
    return Success();
}

} // namespace platform
