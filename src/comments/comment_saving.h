#pragma once

#include "comments/comment_files.h"
#include "comments/comment_matching.h"
#include "comments/comment_style.h"

#include <optional>
#include <string>
#include <string_view>

namespace comments {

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
