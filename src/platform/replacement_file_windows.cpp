#include "platform/replacement_file.h"

#include "platform/windows_support.h"

#include <algorithm>

namespace platform {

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

FileResult ReplacementFile::Open()
{
    Discard();
    if (auto writable = CheckWritableTarget(Target); !writable)
        return writable;
    auto created = CreateFileBeside(Target);
    if (!created)
        return FileResult::Failure(LastErrorText());
    File = created->File;
    TempPath = std::move(created->Path);
    return FileResult::Success();
}

FileResult ReplacementFile::Write(std::string_view bytes)
{
    if (File == nullptr)
        return FileResult::Failure("the file was not opened for writing");
    while (!bytes.empty()) {
        const auto piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        const DWORD error = ::WriteFile(File, bytes.data(), piece, &written, nullptr) ? ERROR_DISK_FULL : ::GetLastError();
        if (written == 0) {
            Discard();
            return FileResult::Failure(SystemErrorText(error));
        }
        bytes.remove_prefix(written);
    }
    return FileResult::Success();
}

FileResult ReplacementFile::Commit(std::string_view bytes)
{
    if (auto written = Write(bytes); !written)
        return written;
    const bool flushed = ::FlushFileBuffers(File) != 0;
    const DWORD flushError = ::GetLastError();
    ::CloseHandle(File);
    File = nullptr;
    if (!flushed) {
        Discard();
        return FileResult::Failure(SystemErrorText(flushError));
    }
    // Our own file is meant to replace the target, so here, unlike a user's rename, replacing is right.
    if (!::MoveFileExA(TempPath.c_str(), Target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = ::GetLastError();
        Discard();
        return FileResult::Failure(SystemErrorText(error));
    }
    TempPath.clear();
    return FileResult::Success();
}

FileResult ReplaceFileContents(const std::string& target, std::string_view bytes)
{
    ReplacementFile file(target);
    if (auto opened = file.Open(); !opened)
        return opened;
    return file.Commit(bytes);
}

} // namespace platform
