#include "platform/trash.h"

#include "platform/environment.h"
#include "platform/file_names.h"
#include "platform/file_system.h"
#include "platform/posix_support.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

Reason ErrnoReason(const std::string& what, int error)
{
    return Failure(what + ": " + std::strerror(error));
}

std::string AbsoluteOf(const std::string& path)
{
    if (path.starts_with('/'))
        return path;
    char here[4096];
    if (::getcwd(here, sizeof here) == nullptr)
        return path;
    return std::string(here) + "/" + path;
}

// A folder of the trash is ours only when it is a real folder, not a link, and the user owns it.
std::optional<std::string> UnsafeFolder(const std::string& path, unsigned uid)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return path + ": " + std::strerror(errno);
    if (S_ISLNK(status.st_mode))
        return path + " is a link";
    if (!S_ISDIR(status.st_mode))
        return path + " is not a folder";
    if (status.st_uid != uid)
        return path + " belongs to another user";
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return path + " may be written by other users";
    return std::nullopt;
}

// Makes the folder when it is missing, then checks that it is safe.
std::optional<std::string> OwnFolder(const std::string& path, unsigned uid)
{
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return path + ": " + std::strerror(errno);
    return UnsafeFolder(path, uid);
}

std::optional<std::string> UsableTrash(const std::string& trash, unsigned uid)
{
    for (const std::string& folder : {trash, trash + "/files", trash + "/info"}) {
        if (auto why = OwnFolder(folder, uid))
            return why;
    }
    return std::nullopt;
}

std::string HomeTrash()
{
    return XdgBaseFolder("XDG_DATA_HOME", "/.local/share").value_or("/.local/share") + "/Trash";
}

// The device of the path, or of the nearest folder above it that exists.
dev_t DeviceOfNearest(std::string path)
{
    for (;;) {
        struct stat status {};
        if (::stat(path.c_str(), &status) == 0)
            return status.st_dev;
        if (path == "/" || path == ".")
            return 0;
        path = FolderOfPath(path);
    }
}

// The top folder of the volume that holds the folder: the highest folder above it on its device.
std::string TopFolderOf(const std::string& folder, dev_t device)
{
    std::string top = folder;
    while (top != "/") {
        const std::string parent = FolderOfPath(top);
        struct stat status {};
        if (::stat(parent.c_str(), &status) != 0 || status.st_dev != device)
            break;
        top = parent;
    }
    return top;
}

// The path as a URL path: every byte but the unreserved ones and "/" as %XX.
std::string EscapedPath(const std::string& path)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("-_.~/", c) != nullptr) {
            escaped += static_cast<char>(c);
            continue;
        }
        escaped += '%';
        escaped += Hex[c >> 4];
        escaped += Hex[c & 15];
    }
    return escaped;
}

std::string DeletionDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    ::localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

Status WriteNote(int fd, const std::string& bytes)
{
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const ssize_t written = ::write(fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return Failure(std::strerror(written < 0 ? errno : ENOSPC));
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(fd) != 0)
        return Failure(std::strerror(errno));
    return Success();
}

// Takes the first free name for the file in the trash by making its note, which no other program
// can make at the same time.
Result<TrashPlace> TakeName(const std::string& trash, const std::string& name, const std::string& note)
{
    constexpr int Tries = 10000;
    for (int n = 1; n <= Tries; ++n) {
        const std::string taken = n == 1 ? name : name + "." + std::to_string(n);
        TrashPlace place{trash + "/files/" + taken, trash + "/info/" + taken + ".trashinfo"};
        struct stat status {};
        if (::lstat(place.File.c_str(), &status) == 0)
            continue;
        const int fd = ::open(place.Info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return ErrnoReason(place.Info, errno);
        auto written = WriteNote(fd, note);
        const bool closed = ::close(fd) == 0;
        if (!written || !closed) {
            ::unlink(place.Info.c_str());
            return Failure("the trash's note " + place.Info + " could not be written: "
                           + (written ? std::string(std::strerror(errno)) : written.error().Text));
        }
        return place;
    }
    return Failure("the trash holds too many files named " + name);
}

} // namespace

Result<std::string> VolumeTrash(const std::string& topdir, unsigned uid)
{
    std::string why;
    const std::string shared = topdir + "/.Trash";
    struct stat status {};
    if (::lstat(shared.c_str(), &status) == 0) {
        if (S_ISLNK(status.st_mode))
            why = shared + " is a link";
        else if (!S_ISDIR(status.st_mode))
            why = shared + " is not a folder";
        else if ((status.st_mode & S_ISVTX) == 0)
            why = shared + " has no sticky bit";
        else if (auto unsafe = UsableTrash(shared + "/" + std::to_string(uid), uid))
            why = *unsafe;
        else
            return shared + "/" + std::to_string(uid);
    }
    const std::string own = topdir + "/.Trash-" + std::to_string(uid);
    if (auto unsafe = UsableTrash(own, uid))
        return NotFound("no trash that is safe to use on " + topdir + ": " + (why.empty() ? *unsafe : why + "; " + *unsafe));
    return own;
}

namespace {

// The trash folder that takes the file at the path, and the path as its note gives it.
struct ChosenTrash {
    std::string Folder;
    std::string Noted;
};

Result<ChosenTrash> ChooseTrash(const std::string& path)
{
    struct stat file {};
    if (::lstat(path.c_str(), &file) != 0)
        return ErrnoReason(path, errno);
    std::string trash = HomeTrash();
    std::string noted = path;
    if (DeviceOfNearest(trash) == file.st_dev) {
        if (auto made = CreateFolders(FolderOfPath(trash)); !made)
            return Failure(FolderOfPath(trash) + ": " + made.error().Text);
        if (auto unsafe = UsableTrash(trash, ::getuid()))
            return NotFound("the home trash cannot be used: " + *unsafe);
    } else {
        const std::string top = TopFolderOf(FolderOfPath(path), file.st_dev);
        auto volume = VolumeTrash(top, ::getuid());
        if (!volume)
            return std::move(volume).error();
        trash = *volume;
        // A removable volume's trash names its files from its own top, wherever it is mounted.
        noted = top == "/" ? path.substr(1) : path.substr(top.size() + 1);
    }
    // A trash on another volume than the file would need a copy, which is no move at all.
    if (DeviceOfNearest(trash) != file.st_dev)
        return NotFound("the trash " + trash + " is on another volume than " + path);
    return ChosenTrash{trash, noted};
}

} // namespace

Result<TrashPlace> TakeTrashPlace(const std::string& given)
{
    const std::string path = AbsoluteOf(given);
    auto chosen = ChooseTrash(path);
    if (!chosen)
        return std::move(chosen).error();
    const std::string note = "[Trash Info]\nPath=" + EscapedPath(chosen->Noted) + "\nDeletionDate=" + DeletionDate() + "\n";
    return TakeName(chosen->Folder, std::string(FileNameOf(path)), note);
}

Status TrashReaches(const std::string& folder)
{
    auto chosen = ChooseTrash(AbsoluteOf(folder));
    if (!chosen)
        return std::move(chosen).error();
    return Success();
}

Status MoveIntoTrash(const std::string& path, const TrashPlace& place)
{
    if (auto moved = RenameNoReplace(path, place.File); !moved) {
        ReleaseTrashPlace(place);
        return moved;
    }
    return Success();
}

void ReleaseTrashPlace(const TrashPlace& place)
{
    ::unlink(place.Info.c_str());
}

Status RestoreFromTrash(const TrashPlace& place, const std::string& path)
{
    if (auto moved = RenameNoReplace(place.File, path); !moved)
        return moved;
    ::unlink(place.Info.c_str());
    return Success();
}

bool IsInTrash(const TrashPlace& place)
{
    struct stat status {};
    return ::lstat(place.File.c_str(), &status) == 0;
}

} // namespace platform
