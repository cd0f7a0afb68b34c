#pragma once

#include "comments/comment_files.h"
#include "comments/comment_style.h"
#include "platform/text_codec.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace comments {

// Decides which entries of a comment list belong to one addon, given by its base name.
//
// A DKM-Mod entry has no separator between name and comment, so an entry of "TanksDesert" also
// begins with "Tanks". The matcher is told every addon that stands in the lists and keeps the
// longer base names that begin with its own, so that their entries are never taken for its own:
// otherwise showing "Tanks" would show a piece of another addon's comment, and saving "Tanks"
// would remove that addon's entry.
//
// Names in the file are code-page text, file names are what the file system gives: an entry
// matches the name's code-page form, and also its bytes as they are, which is all a name that
// does not convert has. A saved entry gets the code-page form.
class EntryMatcher final {
public:
    EntryMatcher(CommentStyle style, std::string_view baseName, const platform::CodePageCodec& codec);

    // Called with the file name of every addon in either list, extension included.
    void NoteAddon(std::string_view fileName);

    bool Matches(std::string_view entry) const;
    // The comment of an entry that matches.
    std::string_view CommentOf(std::string_view entry) const;
    // The entry that stores this comment for the addon.
    std::string MakeEntry(std::string_view comment) const;
    // The base name of the longer addon whose comment the entry would be read as, if any.
    std::optional<std::string> LongerOwnerOf(std::string_view entry) const;
    // The base name of the addon whose entries it matches.
    const std::string& Addon() const { return BaseName; }

private:
    // The length of the form of the name that the entry starts with, if any.
    std::optional<std::size_t> FormAtStart(std::string_view entry) const;

    // Lets an entry's beginning be looked up without copying it.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    const platform::CodePageCodec& Codec;
    CommentStyle Style;
    std::string BaseName;
    // The code-page form of the name first, then its bytes when they differ.
    std::vector<std::string> Forms;
    // Each form of a longer name, with that name as the file system gives it.
    std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> LongerNames;
    // The distinct lengths of LongerNames, so that an entry is probed only at those lengths.
    std::unordered_set<std::size_t> LongerLengths;
};

// The matcher of the addon of this base name, told the file name of every addon in either list,
// as both front ends look up and save an addon's comment.
[[nodiscard("the matcher is the only result")]] EntryMatcher
MatcherAmong(CommentStyle style, std::string_view baseName, const platform::CodePageCodec& codec,
             const std::vector<std::string_view>& fileNames);

// The comment of the last matching entry, which is the most recently saved; nothing without a match.
std::optional<std::string> FindComment(const CommentList& list, const EntryMatcher& matcher);

// The comment of each addon, by its file name, as FindComment gives it for a matcher that was told
// every addon of the names: a whole folder at once, in time that follows the entries rather than
// their number times the addons'.
std::vector<std::optional<std::string>> FindComments(const CommentList& list, CommentStyle style,
                                                     const std::vector<std::string>& fileNames,
                                                     const platform::CodePageCodec& codec);

// Removes the first matching entry, if any, and appends the new entry at the end.
void ReplaceComment(CommentList& list, const EntryMatcher& matcher, std::string_view comment);

} // namespace comments
