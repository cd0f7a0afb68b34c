#include "platform/file_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

constexpr auto Pause = std::chrono::milliseconds(5);

// A lock file that another user made may be ours to read only, which is all that flock needs.
int OpenLockFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EACCES)
        return fd;
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

} // namespace

FileLock::~FileLock()
{
    Release();
}

void FileLock::Release()
{
    // Closing the only descriptor of the open file releases its lock.
    if (Descriptor >= 0)
        ::close(Descriptor);
    Descriptor = -1;
}

Status FileLock::Acquire(const std::string& path, std::chrono::milliseconds patience)
{
    Release();
    const int fd = OpenLockFile(path);
    if (fd < 0)
        return Failure(std::strerror(errno));
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Tried without blocking, because flock itself cannot give up after a while.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return error == EWOULDBLOCK ? Reason{ReasonKind::HeldByAnother, "another program holds its lock"}
                                        : Failure(std::strerror(error));
        }
        std::this_thread::sleep_for(Pause);
    }
    Descriptor = fd;
    return Success();
}

} // namespace platform
