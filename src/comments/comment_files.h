#pragma once

#include "comments/comment_list.h"
#include "comments/comment_style.h"
#include "platform/replacement_file.h"

#include <string>
#include <string_view>

namespace comments {

// The text with every line end, whether CR LF, a lone CR or a lone LF, made CR LF, which is how
// the comment files end their lines. An LF followed by a CR ends two lines.
std::string WithCrLfLineEnds(std::string_view text);

// Readers of bytes from outside: they accept any input, in linear time.
CommentList ParseDkmComments(std::string_view bytes);
CommentList ParseBrimvaleComments(std::string_view bytes);

// The whole content of the comment file of the style for the list.
std::string FormatComments(const CommentList& list, CommentStyle style);

// Whether the list read from a file holds all of it: false when its bytes stop making records
// or go on after the end mark, so that writing the list would lose the rest.
bool HoldsWholeFile(std::string_view bytes, CommentStyle style, const CommentList& list);

struct LoadedComments {
    CommentList Entries;
    bool ReadToEnd = true;
};

// The entries of the folder's comment file of the style. A DKM-Mod file that cannot be opened
// throws std::runtime_error "Cannot open file <path>"; a Brimvale file that cannot be opened
// gives an empty list. A caller empties its own list first, so that it stays empty on a throw.
LoadedComments LoadComments(const std::string& folder, CommentStyle style);

// As LoadComments, but a missing DKM-Mod file gives an empty list: it holds no comments yet.
LoadedComments LoadExistingComments(const std::string& folder, CommentStyle style);

// Keeps a copy of a comment file that was not read to its end beside it, as "<name>.damaged",
// numbered ("<name>.2.damaged") so that an earlier copy is never replaced, and gives its path.
// Throws std::runtime_error when no copy could be made, so that the file is not overwritten.
std::string KeepDamagedCopy(const std::string& folder, CommentStyle style);

// Writes a comment file in two steps, so that a save learns whether the file may be written
// before it changes its list. The new content goes to a temporary file that replaces the old
// file only when complete, so a failed save keeps the old file whole.
class CommentWriter final {
public:
    CommentWriter(const std::string& folder, CommentStyle style);

    // Throws std::runtime_error "Cannot create file <path>: <the system's reason>" when the file
    // cannot be written (read-only file, folder missing or not writable).
    void Create();

    // Replaces the file's content by the list. Throws the same error as Create on failure,
    // leaving the old file as it was.
    void Write(const CommentList& list);

private:
    [[noreturn]] void FailToCreate(const platform::Reason& reason) const;

    std::string Path;
    CommentStyle Style;
    platform::ReplacementFile File;
};

} // namespace comments
