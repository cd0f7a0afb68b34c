#pragma once

#include "platform/result.h"

#include <string>

namespace platform {

// Where a file lies in the system's trash: the file itself and the note that tells a file manager
// where it came from (on Windows, where the Recycle Bin keeps both).
struct TrashPlace {
    std::string File;
    std::string Info;
};

// Finds and takes a place in the trash for the file at the path, without moving it yet, so that
// the place can be written down before the file goes there. A volume without a trash that is safe
// to use gives a NotFound reason: the file would have to be deleted for good.
//
// On Linux the trash is the freedesktop.org one: the home trash ($XDG_DATA_HOME/Trash) for a file
// on the home trash's file system; else $topdir/.Trash/$uid on the file's own volume, when
// $topdir/.Trash is a real folder with its sticky bit and the $uid folder is ours, or else
// $topdir/.Trash-$uid when it is ours. A ".trashinfo" note with the original path and the time is
// made first, so that file managers show and restore the file.
Result<TrashPlace> TakeTrashPlace(const std::string& path);

// Whether files at the path's folder would go to a trash, without taking a place: NotFound, with
// the reason, where they would have to be deleted for good.
Status TrashReaches(const std::string& folder);

// Moves the file into its place, which is on the file's own volume, so nothing is copied; a
// failure gives the place back and leaves the file where it was.
Status MoveIntoTrash(const std::string& path, const TrashPlace& place);

// Gives a place back that no file was moved into.
void ReleaseTrashPlace(const TrashPlace& place);

// Moves a file back from its place to the path, never replacing a file there, and removes its note.
Status RestoreFromTrash(const TrashPlace& place, const std::string& path);

// Whether the file is still in its place.
bool IsInTrash(const TrashPlace& place);

#ifndef _WIN32
// The trash folder of the volume whose top folder is given, for the user, as TakeTrashPlace
// chooses it there (with its "files" and "info" folders made), or the reason that neither is safe.
Result<std::string> VolumeTrash(const std::string& topdir, unsigned uid);
#endif

} // namespace platform
