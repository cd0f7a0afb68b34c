#pragma once

#include "comments/comment_files.h"
#include "comments/comment_style.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace comments {

// Decides which entries of a comment list belong to one addon, given by its base name.
//
// A DKM-Mod entry has no separator between name and comment, so an entry of "TanksDesert" also
// begins with "Tanks". The matcher is told every addon that stands in the lists and keeps the
// longer base names that begin with its own, so that their entries are never taken for its own:
// otherwise showing "Tanks" would show a piece of another addon's comment, and saving "Tanks"
// would remove that addon's entry.
class EntryMatcher final {
public:
    EntryMatcher(CommentStyle style, std::string baseName);

    // Called with the file name of every addon in either list, extension included.
    void NoteAddon(std::string_view fileName);

    bool Matches(std::string_view entry) const;
    // The comment of an entry that matches.
    std::string_view CommentOf(std::string_view entry) const;
    // The entry that stores this comment for the addon.
    std::string MakeEntry(std::string_view comment) const;

private:
    bool BelongsToLongerName(std::string_view entry) const;

    // Lets an entry's beginning be looked up without copying it.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    CommentStyle Style;
    std::string BaseName;
    std::unordered_set<std::string, NameHash, std::equal_to<>> LongerNames;
    // The distinct lengths of LongerNames, so that an entry is probed only at those lengths.
    std::unordered_set<std::size_t> LongerLengths;
};

// The comment of the last matching entry, which is the most recently saved; nothing without a match.
std::optional<std::string> FindComment(const CommentList& list, const EntryMatcher& matcher);

// Removes the first matching entry, if any, and appends the new entry at the end.
void ReplaceComment(CommentList& list, const EntryMatcher& matcher, std::string_view comment);

} // namespace comments
