#pragma once

#include "platform/result.h"

#include <cstdint>
#include <string>

namespace download {

// Why a download, or a file of it, is not installed, as a kind and its details for the window to
// word; the Reason's text is the command line's English of the same.
enum class RefusalKind {
    HandedOn, // a reason of the system or of another part, worded as any reason is
    // The name of a file of the download.
    ClimbsOut,            // ".."
    NamesDrive,           // ":", a drive or a stream
    CharacterNotInName,   // what no Windows file name may hold
    EndsWithDot,          // a dot or a space, which Windows drops
    PartTooLong,          // longer than a file name may be
    DeviceName,           // "CON", "LPT1", ...
    NoName,               // nothing but separators and dots
    StartsAtRoot,         // "/" or "\\" first
    TooDeep,              // Number: the most folders
    NameNotInCodePage,    // the code page of file names cannot hold it
    NameNotText,          // Number: the code page it is not text of either
    SameTargetInDownload, // another file of the download is installed under its name
    // What a file of the download is.
    Link,      // a symbolic or a hard link
    Special,   // a device, a pipe or a socket
    Encrypted, // with a password
    // The download whole.
    OverSize,       // Number: the most MB a download may unpack to
    OverRatio,      // Number: the most times its own size
    IsFolder,       // a folder named as a download
    NotAFile,       // a pipe, a device, or nothing there
    CannotOpen,     // Cause: libarchive's words, when it has some
    NotADownload,   // Cause: likewise
    Damaged,        // Cause: likewise
    DataDamaged,    // Subject: the file whose data, when known; Cause: likewise
    OutOfMemory,    // libarchive could not start
    FormatsMissing, // the system's libarchive reads not every format of downloads
    NotInThisBuild, // a build without libarchive
    // Where its files would go.
    NoGameFolder,   // no folder above the addon folder for mod folders and missions
    FolderInTheWay, // a folder has the target's name
    // Unpacking it.
    Changed,        // since its plan was made
    FolderNotMade,  // Subject: the folder; Cause
    FileNotWritten, // Subject: the file as the plan shows it; Cause
};

struct DownloadRefusal : platform::Reason {
    RefusalKind Refusal = RefusalKind::HandedOn;
    // A name in UTF-8, as the player reads it.
    std::string Subject = {};
    std::uint64_t Number = 0;
    // The system's own reason, or libarchive's.
    platform::Reason Cause = {};
};

[[nodiscard]] DownloadRefusal Refused(RefusalKind kind, std::string text, std::string subject = {}, std::uint64_t number = 0,
                                      platform::Reason cause = {});

// The reason as it is, for a refusal that is not the download's own.
[[nodiscard]] DownloadRefusal HandedOn(platform::Reason reason);

} // namespace download
