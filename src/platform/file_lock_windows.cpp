#include "platform/file_lock.h"

#include "platform/windows_support.h"

#include <thread>

namespace platform {

namespace {

constexpr auto Pause = std::chrono::milliseconds(5);

} // namespace

FileLock::~FileLock()
{
    Release();
}

void FileLock::Release()
{
    // Closing the handle releases its lock.
    if (File != nullptr)
        ::CloseHandle(File);
    File = nullptr;
}

Status FileLock::Acquire(const std::string& path, std::chrono::milliseconds patience)
{
    Release();
    // Not inherited, so that a program started meanwhile cannot keep the lock alive.
    const HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Failure(LastErrorText());
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Tried without blocking, because a waiting LockFileEx cannot give up after a while.
    for (;;) {
        OVERLAPPED whole {};
        if (::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole))
            break;
        const DWORD error = ::GetLastError();
        if (error != ERROR_LOCK_VIOLATION || std::chrono::steady_clock::now() >= deadline) {
            ::CloseHandle(file);
            return error == ERROR_LOCK_VIOLATION ? Reason{ReasonKind::HeldByAnother, "another program holds its lock"}
                                                 : Failure(SystemErrorText(error));
        }
        std::this_thread::sleep_for(Pause);
    }
    File = file;
    return Success();
}

} // namespace platform
