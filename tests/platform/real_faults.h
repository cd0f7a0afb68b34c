#pragma once

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/mount.h>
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

} // namespace testing_support
