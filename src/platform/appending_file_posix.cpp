#include "platform/appending_file.h"

#include "platform/posix_support.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

Reason ErrnoReason(int error)
{
    return Failure(std::strerror(error));
}

} // namespace

AppendingFile::~AppendingFile()
{
    Close();
}

AppendingFile::AppendingFile(AppendingFile&& other) noexcept
    : Path(std::move(other.Path)), Descriptor(std::exchange(other.Descriptor, -1))
{
}

AppendingFile& AppendingFile::operator=(AppendingFile&& other) noexcept
{
    if (this != &other) {
        Close();
        Path = std::move(other.Path);
        Descriptor = std::exchange(other.Descriptor, -1);
    }
    return *this;
}

Status AppendingFile::Create(const std::string& path)
{
    Close();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return ErrnoReason(errno);
    // Nobody else knows the name yet, so the lock is had at once.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(path.c_str());
        return ErrnoReason(error);
    }
    Descriptor = fd;
    Path = path;
    return Success();
}

Status AppendingFile::MoveTo(const std::string& path)
{
    if (::rename(Path.c_str(), path.c_str()) != 0)
        return ErrnoReason(errno);
    Path = path;
    const int folder = ::open(FolderOfPath(Path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Some file systems cannot flush a folder; the file's own bytes are on the disk all the same.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return Success();
}

Status AppendingFile::OpenExisting(const std::string& path)
{
    Close();
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return ErrnoReason(errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? Reason{ReasonKind::WrittenByAnother, "another program is writing it"} : ErrnoReason(error);
    }
    Descriptor = fd;
    Path = path;
    return Success();
}

Status AppendingFile::Append(std::string_view bytes)
{
    if (Descriptor < 0)
        return Failure("the file is not open");
    while (!bytes.empty()) {
        const ssize_t written = ::write(Descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return ErrnoReason(written < 0 ? errno : ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return Success();
}

Status AppendingFile::Sync()
{
    if (Descriptor < 0)
        return Failure("the file is not open");
    if (::fdatasync(Descriptor) != 0)
        return ErrnoReason(errno);
    return Success();
}

void AppendingFile::Close()
{
    if (Descriptor >= 0)
        ::close(Descriptor);
    Descriptor = -1;
}

bool AppendingFile::IsOpen() const
{
    return Descriptor >= 0;
}

bool IsBeingAppended(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

} // namespace platform
