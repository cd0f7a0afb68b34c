#include "platform/file_system.h"

#include "platform/replacement_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::size_t ChunkSize = 1 << 20;

Status ErrnoFailure(int error)
{
    return Failure(std::strerror(error));
}

// A rename that meets an existing name says so in words of its own, not as the system's "File exists".
Status RenameFailure(int error)
{
    if (error == EEXIST)
        return Reason{ReasonKind::NameTaken, "a file of that name already exists"};
    return ErrnoFailure(error);
}

// Closes a descriptor when it goes out of scope.
class Descriptor final {
public:
    explicit Descriptor(int fd) : Fd(fd) {}
    ~Descriptor()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return Fd; }
    bool IsOpen() const { return Fd >= 0; }

    // Closes now, so that a failed close can be reported.
    int Close()
    {
        const int result = ::close(Fd);
        Fd = -1;
        return result;
    }

private:
    int Fd;
};

bool IsDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

FolderEntry DescribeEntry(int folder, const dirent& entry)
{
    FolderEntry described {entry.d_name, entry.d_type == DT_DIR, false, 0, 0};
    if (described.IsFolder)
        return described;
    // Links are followed, as the user means what they point to. A link whose target is gone
    // still stands in the folder and can be renamed or deleted, so it is listed as an empty file.
    struct stat status {};
    if (::fstatat(folder, entry.d_name, &status, 0) != 0)
        return described;
    described.IsFolder = S_ISDIR(status.st_mode);
    described.IsSpecial = !described.IsFolder && !S_ISREG(status.st_mode);
    if (!S_ISREG(status.st_mode))
        return described;
    described.Size = static_cast<std::uint64_t>(status.st_size);
    described.ModifiedTime = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    return described;
}

// Gives the new name its place on the disk before the source is deleted. Some file systems
// cannot flush a folder; the copy stands all the same, so this is done as well as it can be.
void SyncFolderOf(const std::string& path)
{
    auto folder = std::filesystem::path(path).parent_path();
    if (folder.empty())
        folder = ".";
    const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.IsOpen())
        ::fsync(descriptor.Get());
}

// The progress and the stop request of one copy, told and heard after each piece.
struct CopyWatch {
    const CopyProgress& Progress;
    std::stop_token Stop;
    std::uint64_t BytesInAll = 0;
    std::uint64_t Copied = 0;

    // False when the copy is to stop before its next piece.
    [[nodiscard]] bool Piece(std::uint64_t bytes)
    {
        Copied += bytes;
        if (Progress)
            Progress(Copied, BytesInAll);
        return !Stop.stop_requested();
    }
};

// Gives 0, the system's error, or ECANCELED when the copy was asked to stop.
int SendAll(int from, int to, CopyWatch& watch)
{
    if (watch.Stop.stop_requested())
        return ECANCELED;
    for (;;) {
        const ssize_t sent = ::sendfile(to, from, nullptr, ChunkSize);
        if (sent == 0)
            return 0;
        if (sent < 0 && errno != EINTR)
            return errno;
        if (sent > 0 && !watch.Piece(static_cast<std::uint64_t>(sent)))
            return ECANCELED;
    }
}

// Copies into a file made new for it, so that nothing that appeared in the meantime is replaced.
int CopyToNewFile(int source, const struct stat& status, const std::string& to, CopyWatch& watch)
{
    Descriptor target(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 07777));
    if (!target.IsOpen())
        return errno;
    int error = SendAll(source, target.Get(), watch);
    if (error == 0) {
        // A move keeps the mode and times. File systems that cannot hold them (FAT) refuse them,
        // which is no reason to fail the move.
        const struct timespec times[2] = {status.st_atim, status.st_mtim};
        ::fchmod(target.Get(), status.st_mode & 07777);
        ::futimens(target.Get(), times);
        if (::fsync(target.Get()) != 0)
            error = errno;
    }
    if (target.Close() != 0 && error == 0)
        error = errno;
    if (error != 0)
        ::unlink(to.c_str());
    else
        SyncFolderOf(to);
    return error;
}

// A file that already stands under its new name loses its old one; when that fails, the new name
// goes instead, so that the file is never left under both.
Status RemoveMovedSource(const std::string& from, const std::string& to)
{
    if (::unlink(from.c_str()) != 0) {
        const int error = errno;
        ::unlink(to.c_str());
        return ErrnoFailure(error);
    }
    return Success();
}

// A file opened to be copied, with what the system says of it; Error is 0 when both worked.
struct CopySource {
    explicit CopySource(const std::string& path) : File(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        if (!File.IsOpen() || ::fstat(File.Get(), &Info) != 0)
            Error = errno;
    }

    Descriptor File;
    struct stat Info {};
    int Error = 0;
};

Status MoveAcrossFileSystems(const std::string& from, const std::string& to, const CopyProgress& progress,
                                 std::stop_token stop)
{
    const CopySource source(from);
    if (source.Error != 0)
        return ErrnoFailure(source.Error);
    const struct stat& status = source.Info;
    // A folder is not moved to another file system: only a file is copied.
    if (!S_ISREG(status.st_mode))
        return ErrnoFailure(EXDEV);
    CopyWatch watch {progress, std::move(stop), static_cast<std::uint64_t>(status.st_size)};
    if (const int error = CopyToNewFile(source.File.Get(), status, to, watch); error != 0)
        return error == ECANCELED ? Cancellation() : RenameFailure(error);
    return RemoveMovedSource(from, to);
}

// For file systems that refuse the no-replace flag: a hard link is never made over an existing name.
Status LinkThenUnlink(const std::string& from, const std::string& to, const CopyProgress& progress,
                          std::stop_token stop)
{
    if (::link(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        if (error == EXDEV)
            return MoveAcrossFileSystems(from, to, progress, std::move(stop));
        return RenameFailure(error);
    }
    return RemoveMovedSource(from, to);
}

Status SameFileCheck(const struct stat& sourceStatus, const std::string& to)
{
    if (S_ISDIR(sourceStatus.st_mode))
        return ErrnoFailure(EISDIR);
    struct stat targetStatus {};
    if (::stat(to.c_str(), &targetStatus) == 0 && targetStatus.st_dev == sourceStatus.st_dev
        && targetStatus.st_ino == sourceStatus.st_ino)
        return Reason{ReasonKind::SameFile, "source and target are the same file"};
    return Success();
}

} // namespace

FolderListing ListFolder(const std::string& folder, const NameFilter& wanted)
{
    FolderListing listing;
    const std::unique_ptr<DIR, int (*)(DIR*)> stream(::opendir(folder.c_str()), ::closedir);
    if (!stream) {
        listing.Problem = Failure(std::strerror(errno));
        return listing;
    }
    const int descriptor = ::dirfd(stream.get());
    // Only a change of errno tells the end of the folder from a failed read.
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(stream.get());
        if (entry == nullptr)
            break;
        if (!IsDot(entry->d_name) && (!wanted || wanted(entry->d_name)))
            listing.Entries.push_back(DescribeEntry(descriptor, *entry));
    }
    if (errno != 0)
        listing.Problem = Failure(std::strerror(errno));
    return listing;
}

Status RenameNoReplace(const std::string& from, const std::string& to, const CopyProgress& progress,
                           std::stop_token stop)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return Success();
    switch (errno) {
    case EXDEV:
        return MoveAcrossFileSystems(from, to, progress, std::move(stop));
    case EINVAL:
    case ENOSYS:
        return LinkThenUnlink(from, to, progress, std::move(stop));
    default:
        return RenameFailure(errno);
    }
}

Status CopyOver(const std::string& from, const std::string& to, const CopyProgress& progress,
                    std::stop_token stop)
{
    const CopySource source(from);
    if (source.Error != 0)
        return ErrnoFailure(source.Error);
    const struct stat& status = source.Info;
    if (auto checked = SameFileCheck(status, to); !checked)
        return checked;
    ReplacementFile target(to);
    if (auto opened = target.Open(); !opened)
        return opened;
    const auto buffer = std::make_unique_for_overwrite<char[]>(ChunkSize);
    CopyWatch watch {progress, std::move(stop), static_cast<std::uint64_t>(status.st_size)};
    // An abandoned target removes its temporary file, so a stop leaves the old target as it was.
    if (watch.Stop.stop_requested())
        return Cancellation();
    for (;;) {
        const ssize_t got = ::read(source.File.Get(), buffer.get(), ChunkSize);
        if (got == 0)
            return target.Commit({});
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return ErrnoFailure(errno);
        if (auto written = target.Write({buffer.get(), static_cast<std::size_t>(got)}); !written)
            return written;
        if (!watch.Piece(static_cast<std::uint64_t>(got)))
            return Cancellation();
    }
}

Status RemoveFile(const std::string& path)
{
    if (::unlink(path.c_str()) != 0)
        return ErrnoFailure(errno);
    return Success();
}

bool IsSameFile(const std::string& a, const std::string& b)
{
    struct stat first {}, second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev
           && first.st_ino == second.st_ino;
}

bool IsFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsFolder(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

Status ChangeCurrentDir(const std::string& path)
{
    if (::chdir(path.c_str()) != 0)
        return ErrnoFailure(errno);
    return Success();
}

Status CreateFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0777) != 0)
        return ErrnoFailure(errno);
    return Success();
}

Status RemoveEmptyFolder(const std::string& path)
{
    if (::rmdir(path.c_str()) != 0)
        return ErrnoFailure(errno);
    return Success();
}

std::string FolderIdentity(const std::string& folder)
{
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(folder.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : folder;
}

Result<FileStamp> StampOfFile(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? NotFound(std::strerror(errno)) : Failure(std::strerror(errno));
    if (S_ISDIR(status.st_mode))
        return NotFound(std::strerror(EISDIR));
    return FileStamp{static_cast<std::uint64_t>(status.st_size),
                     static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

Result<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes)
{
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen())
        return Failure(std::strerror(errno));
    std::string read;
    struct stat status {};
    if (::fstat(file.Get(), &status) == 0 && status.st_size > 0) {
        if (static_cast<std::uint64_t>(status.st_size) > maxBytes)
            return Oversized(maxBytes);
        read.reserve(static_cast<std::size_t>(status.st_size));
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got == 0)
            return read;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Failure(std::strerror(errno));
        // A file may grow while it is read, and a device has no size at all.
        if (static_cast<std::size_t>(got) > maxBytes - read.size())
            return Oversized(maxBytes);
        read.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace platform
