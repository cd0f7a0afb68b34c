#include "platform/appending_file.h"

#include "platform/windows_support.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// The lock stands on one byte far past any end the file reaches, so that it never stands in the
// way of the writes or of a reader.
constexpr DWORD LockOffsetHigh = 0x7fffffff;

bool LockHeldByte(HANDLE file, DWORD flags)
{
    OVERLAPPED at {};
    at.OffsetHigh = LockOffsetHigh;
    return ::LockFileEx(file, flags | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

Status Opened(HANDLE file, void*& into, std::string& pathInto, const std::string& path, bool removeOnFailure)
{
    if (file == INVALID_HANDLE_VALUE)
        return Failure(LastErrorText());
    if (!LockHeldByte(file, LOCKFILE_EXCLUSIVE_LOCK)) {
        const DWORD error = ::GetLastError();
        ::CloseHandle(file);
        if (removeOnFailure)
            ::DeleteFileA(path.c_str());
        return error == ERROR_LOCK_VIOLATION ? Reason{ReasonKind::WrittenByAnother, "another program is writing it"}
                                             : Failure(SystemErrorText(error));
    }
    into = file;
    pathInto = path;
    return Success();
}

} // namespace

AppendingFile::~AppendingFile()
{
    Close();
}

AppendingFile::AppendingFile(AppendingFile&& other) noexcept
    : Path(std::move(other.Path)), File(std::exchange(other.File, nullptr))
{
}

AppendingFile& AppendingFile::operator=(AppendingFile&& other) noexcept
{
    if (this != &other) {
        Close();
        Path = std::move(other.Path);
        File = std::exchange(other.File, nullptr);
    }
    return *this;
}

Status AppendingFile::Create(const std::string& path)
{
    Close();
    const HANDLE file = ::CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    return Opened(file, File, Path, path, true);
}

Status AppendingFile::MoveTo(const std::string& path)
{
    if (!::MoveFileExA(Path.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH))
        return Failure(LastErrorText());
    Path = path;
    return Success();
}

Status AppendingFile::OpenExisting(const std::string& path)
{
    Close();
    const HANDLE file = ::CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return Opened(file, File, Path, path, false);
}

Status AppendingFile::Append(std::string_view bytes)
{
    if (File == nullptr)
        return Failure("the file is not open");
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        if (!::WriteFile(File, bytes.data(), piece, &written, nullptr))
            return Failure(LastErrorText());
        if (written == 0)
            return Failure("nothing could be written");
        bytes.remove_prefix(written);
    }
    return Success();
}

Status AppendingFile::Sync()
{
    if (File == nullptr)
        return Failure("the file is not open");
    if (!::FlushFileBuffers(File))
        return Failure(LastErrorText());
    return Success();
}

void AppendingFile::Close()
{
    if (File != nullptr)
        ::CloseHandle(File);
    File = nullptr;
}

bool AppendingFile::IsOpen() const
{
    return File != nullptr;
}

bool IsBeingAppended(const std::string& path)
{
    const Handle file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen())
        return false;
    if (!LockHeldByte(file.Get(), 0))
        return ::GetLastError() == ERROR_LOCK_VIOLATION;
    OVERLAPPED at {};
    at.OffsetHigh = LockOffsetHigh;
    ::UnlockFileEx(file.Get(), 0, 1, 0, &at);
    return false;
}

} // namespace platform
