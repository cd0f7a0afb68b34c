#include "platform/replacement_file.h"

#include "platform/posix_support.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace platform {

namespace {

Status ErrnoFailure(int error)
{
    return Failure(std::strerror(error));
}

// The file that a symbolic link at the path leads to, through every link on the way, or the path
// itself. Replacing the link by a plain file would cut the user's tie to the real one. A link to
// a file not there yet leads to where the file will be made.
Status FollowLinks(std::string& path)
{
    // As many links as the system itself follows before it gives up.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return Success();
        std::vector<char> target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 4095) + 1);
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return ErrnoFailure(errno);
        const std::string next(target.data(), static_cast<std::size_t>(length));
        path = next.starts_with('/') ? next : FolderOfPath(path) + "/" + next;
    }
    return ErrnoFailure(ELOOP);
}

} // namespace

ReplacementFile::ReplacementFile(std::string target) : Target(std::move(target)) {}

ReplacementFile::~ReplacementFile()
{
    Discard();
}

void ReplacementFile::Discard()
{
    if (Descriptor >= 0)
        ::close(Descriptor);
    Descriptor = -1;
    if (!TempPath.empty())
        ::unlink(TempPath.c_str());
    TempPath.clear();
}

Status ReplacementFile::Open()
{
    Discard();
    Destination = Target;
    if (auto followed = FollowLinks(Destination); !followed)
        return followed;
    // A link to a device or a pipe does not lead to the user's file: the link itself is replaced,
    // never what it leads to (a cache linked to /dev/zero must not replace the device).
    bool replaceLink = false;
    if (struct stat led {}; Destination != Target && ::stat(Destination.c_str(), &led) == 0
        && !S_ISREG(led.st_mode) && !S_ISDIR(led.st_mode)) {
        Destination = Target;
        replaceLink = true;
    }
    // An existing target that may not be written is refused here, as writing it in place would be.
    // A new file gets the permissions that the user's umask gives any new file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode_t mode = 0666 & ~mask;
    struct stat existing {};
    if (!replaceLink && ::stat(Destination.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode))
            return ErrnoFailure(EISDIR);
        // Without a reader, a pipe would hold the open forever.
        const int probe = ::open(Destination.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (probe < 0)
            return ErrnoFailure(errno);
        ::close(probe);
        mode = existing.st_mode & 07777;
    }
    // A short name of its own, as the target's name plus a suffix could pass the system's limit.
    std::string pattern = FolderOfPath(Destination) + "/.brimvale-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return ErrnoFailure(errno);
    ::fchmod(fd, mode);
    Descriptor = fd;
    TempPath = pattern;
    return Success();
}

Status ReplacementFile::Write(std::string_view bytes)
{
    if (Descriptor < 0)
        return Failure("the file was not opened for writing");
    while (!bytes.empty()) {
        const ssize_t written = ::write(Descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : ENOSPC;
            Discard();
            return ErrnoFailure(error);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return Success();
}

Status ReplacementFile::Seal()
{
    if (Descriptor < 0)
        return Failure("the file was not opened for writing");
    const int syncError = ::fsync(Descriptor) == 0 ? 0 : errno;
    const int closeError = ::close(Descriptor) == 0 ? 0 : errno;
    Descriptor = -1;
    if (syncError != 0 || closeError != 0) {
        Discard();
        return ErrnoFailure(syncError != 0 ? syncError : closeError);
    }
    return Success();
}

Status ReplacementFile::Commit(std::string_view bytes)
{
    if (Descriptor >= 0 || TempPath.empty()) {
        if (auto written = Write(bytes); !written)
            return written;
        if (auto sealed = Seal(); !sealed)
            return sealed;
    }
    if (::rename(TempPath.c_str(), Destination.c_str()) != 0) {
        const int error = errno;
        Discard();
        return ErrnoFailure(error);
    }
    TempPath.clear();
    // The rename is only durable once the folder itself is flushed.
    const int folder = ::open(FolderOfPath(Destination).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return Success();
}

} // namespace platform
