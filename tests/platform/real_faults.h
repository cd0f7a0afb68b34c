#pragma once

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace testing_support {

// Failures that the system itself gives, for as long as each object lives. Permissions do not
// stop root, so these use what does: a read-only mount, a full file system, an immutable file.
// Each one that the system refuses to set up says why in Refused, for the test to skip with.

// The folder bind-mounted onto itself read-only: every change inside it fails with EROFS.
class ReadOnlyFolder final {
public:
    explicit ReadOnlyFolder(std::string folder) : Folder(std::move(folder))
    {
        if (::mount(Folder.c_str(), Folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            Refused = "cannot bind-mount " + Folder + ": " + std::strerror(errno);
            return;
        }
        Mounted = true;
        if (::mount(nullptr, Folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            Refused = "cannot remount " + Folder + " read-only: " + std::strerror(errno);
    }
    ~ReadOnlyFolder()
    {
        if (Mounted)
            ::umount2(Folder.c_str(), MNT_DETACH);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    std::string Refused;

private:
    std::string Folder;
    bool Mounted = false;
};

// A small tmpfs mounted on the (empty) folder, to be filled up: writes then fail with ENOSPC.
class SmallFileSystem final {
public:
    SmallFileSystem(std::string folder, std::size_t bytes) : Folder(std::move(folder))
    {
        const std::string options = "size=" + std::to_string(bytes);
        if (::mount("tmpfs", Folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            Refused = "cannot mount a tmpfs on " + Folder + ": " + std::strerror(errno);
            return;
        }
        Mounted = true;
    }
    ~SmallFileSystem()
    {
        if (Mounted)
            ::umount2(Folder.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // Writes the named file until the file system has no room left. False when it never filled.
    bool Fill(const std::string& name) const
    {
        const int file = ::open((Folder + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (file < 0)
            return false;
        const std::string block(4096, 'f');
        ssize_t written = 0;
        while ((written = ::write(file, block.data(), block.size())) > 0) {
        }
        const bool full = written < 0 && errno == ENOSPC;
        ::close(file);
        return full;
    }

    std::string Refused;

private:
    std::string Folder;
    bool Mounted = false;
};

// The file marked immutable (chattr +i): it cannot be written, renamed, replaced or deleted.
class ImmutableFile final {
public:
    explicit ImmutableFile(const std::string& path) : File(::open(path.c_str(), O_RDONLY))
    {
        if (File < 0 || !SetFlag(true))
            Refused = "cannot make " + path + " immutable: " + std::strerror(errno);
    }
    ~ImmutableFile()
    {
        if (Refused.empty())
            SetFlag(false);
        if (File >= 0)
            ::close(File);
    }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;

    std::string Refused;

private:
    bool SetFlag(bool on) const
    {
        int flags = 0;
        if (::ioctl(File, FS_IOC_GETFLAGS, &flags) != 0)
            return false;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ::ioctl(File, FS_IOC_SETFLAGS, &flags) == 0;
    }

    int File;
};

// Another process holds a write lease on the file, as a file server does for a client: whoever
// opens the file waits until the lease is given up, by Release, by the end of this object, or by
// the holder after ten seconds, so that a test that never releases it still ends.
class LeasedFile final {
public:
    explicit LeasedFile(const std::string& path)
    {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(Go) != 0) {
            Refused = std::string("cannot make a pipe: ") + std::strerror(errno);
            return;
        }
        Holder = ::fork();
        if (Holder == 0) {
            // Only the parent's ends stay open there, so that its going is seen as a release.
            ::close(ready[0]);
            ::close(Go[1]);
            Hold(path, ready[1], Go[0]);
        }
        ::close(ready[1]);
        ::close(Go[0]);
        int error = 0;
        if (Holder < 0 || ::read(ready[0], &error, sizeof error) != sizeof error)
            error = Holder < 0 ? errno : ECHILD;
        ::close(ready[0]);
        if (error != 0)
            Refused = "cannot take a lease on " + path + ": " + std::strerror(error);
    }
    ~LeasedFile()
    {
        Release();
        if (Holder > 0)
            ::waitpid(Holder, nullptr, 0);
    }
    LeasedFile(const LeasedFile&) = delete;
    LeasedFile& operator=(const LeasedFile&) = delete;

    void Release()
    {
        if (Go[1] >= 0)
            ::close(Go[1]);
        Go[1] = -1;
    }

    std::string Refused;

private:
    // In the forked holder, which may only make calls that are safe after a fork.
    [[noreturn]] static void Hold(const std::string& path, int ready, int go)
    {
        // The kernel tells the holder of a lease that someone waits for it by SIGIO, which would end it.
        ::signal(SIGIO, SIG_IGN);
        const int file = ::open(path.c_str(), O_RDONLY);
        int error = file >= 0 && ::fcntl(file, F_SETLEASE, F_WRLCK) == 0 ? 0 : errno;
        if (::write(ready, &error, sizeof error) != sizeof error || error != 0)
            ::_exit(1);
        pollfd released {go, POLLIN, 0};
        ::poll(&released, 1, 10000);
        ::_exit(0);
    }

    pid_t Holder = -1;
    int Go[2] = {-1, -1};
};

} // namespace testing_support
