#pragma once

#include "comments/comment_files.h"
#include "comments/comment_matching.h"
#include "comments/comment_style.h"
#include "platform/text_codec.h"

#include <optional>
#include <string>
#include <string_view>

namespace comments {

// A typed comment as the file of a style can hold it, and what had to change for that. A front
// end saves Bytes only once the user has agreed to each change.
struct StorableComment {
    // Code-page text with CR LF line ends.
    std::string Bytes;
    // Characters that the code page has no place for, and NULs, which end an entry in either
    // file, became "?".
    bool ReplacedUnstorable = false;
    // A DKM-Mod file starts each entry with "//", so each "/" that would meet another one, in the
    // comment or at its end before the next entry's mark, is followed by a space: "http://x"
    // becomes "http:/ /x".
    bool ReplacedEntryMarks = false;
};

// The one rule of both front ends for what a comment typed as UTF-8 becomes in the file.
[[nodiscard("the bytes to save")]] StorableComment ToStorableComment(std::string_view typed, CommentStyle style,
                                                                     const platform::CodePageCodec& codec);

// The base name of the longer addon whose comment the saved comment would be read as, if any, so
// that a front end can ask before saving it.
std::optional<std::string> OwnerMistakenFor(const EntryMatcher& matcher, std::string_view comment);

// Whether the comment file was read to its end when its list was loaded.
enum class CommentFileState { Whole, Damaged };

struct SavedComment {
    // The list as the file now holds it.
    CommentList Entries;
    // Where the old content of a damaged file was copied; empty when the file was whole.
    std::string KeptDamagedAs;
};

// Saves the comment in the folder's comment file of the style as the one of the matcher's addon,
// in place of its old one. Nothing is changed before the file is known to be writable; a damaged
// file is copied beside itself before it is first written. Throws std::runtime_error as
// CommentWriter and KeepDamagedCopy do, and the caller's list stays as the file is.
[[nodiscard("the new list replaces the caller's")]] SavedComment
SaveComment(const std::string& folder, CommentStyle style, const CommentList& entries, CommentFileState state,
            const EntryMatcher& matcher, std::string_view comment);

} // namespace comments
