#pragma once

#include "comments/comment_files.h"
#include "comments/comment_matching.h"
#include "comments/comment_style.h"
#include "journal/journal.h"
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

struct SavedComment {
    // False when the file no longer held the comment that the user was shown, and nothing was
    // written.
    bool Saved = true;
    // The list as the file now holds it, with what other programs saved in it meanwhile.
    CommentList Entries;
    // Where the old content of a damaged file was copied; empty when the file was whole.
    std::string KeptDamagedAs;
    // When not saved: the addon's comment that the file holds instead, or nothing for no entry.
    std::optional<std::string> CommentInFile;
};

// Saves the comment in the folder's comment file of the style as the one of the matcher's addon,
// in place of its old one. The file is read anew and replaced under a lock that every save takes,
// so that a save never drops a comment that another program saved meanwhile. Nothing is changed
// before the file is known to be writable; a damaged file is copied beside itself before it is
// written. The old content is kept in the journal, so that Undo puts it back. Throws
// std::runtime_error as LoadComments, CommentWriter and KeepDamagedCopy do, and when the lock or
// the journal cannot be had.
[[nodiscard("the new list replaces the caller's")]] SavedComment
SaveComment(const std::string& folder, CommentStyle style, const EntryMatcher& matcher, std::string_view comment,
            const journal::Journal& journal = journal::Journal::Off());

// As SaveComment, but only while the file still holds the comment of the addon that the user was
// shown (nothing for none), so that what another program changed meanwhile is not overwritten
// unasked.
[[nodiscard("the new list replaces the caller's")]] SavedComment
SaveCommentIfUnchanged(const std::string& folder, CommentStyle style, const EntryMatcher& matcher,
                       std::string_view comment, const std::optional<std::string>& shown,
                       const journal::Journal& journal = journal::Journal::Off());

// The lock file that every save of the comment file takes, beside it.
std::string CommentLockPath(const std::string& folder, CommentStyle style);

} // namespace comments
