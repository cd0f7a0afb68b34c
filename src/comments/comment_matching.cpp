#include "comments/comment_matching.h"

#include "platform/file_names.h"

#include <algorithm>
#include <utility>

namespace comments {

EntryMatcher::EntryMatcher(CommentStyle style, std::string baseName)
    : Style(style), BaseName(std::move(baseName))
{
}

void EntryMatcher::NoteAddon(std::string_view fileName)
{
    // An empty base name matches nothing in this style, so nothing can be mistaken for it.
    if (Style != CommentStyle::DkmMod || BaseName.empty())
        return;
    const std::string_view base = fileName.substr(0, fileName.size() - platform::FileExtension(fileName).size());
    if (base.size() <= BaseName.size() || !base.starts_with(BaseName))
        return;
    LongerNames.emplace(base);
    LongerLengths.insert(base.size());
}

bool EntryMatcher::Matches(std::string_view entry) const
{
    if (Style == CommentStyle::Brimvale)
        return entry.size() > BaseName.size() && entry.starts_with(BaseName) && entry[BaseName.size()] == '\0';
    return !BaseName.empty() && entry.starts_with(BaseName) && !BelongsToLongerName(entry);
}

bool EntryMatcher::BelongsToLongerName(std::string_view entry) const
{
    return std::any_of(LongerLengths.begin(), LongerLengths.end(), [&](std::size_t length) {
        return length <= entry.size() && LongerNames.contains(entry.substr(0, length));
    });
}

std::string_view EntryMatcher::CommentOf(std::string_view entry) const
{
    if (Style == CommentStyle::DkmMod)
        return entry.substr(BaseName.size());
    return entry.substr(entry.find('\0') + 1);
}

std::string EntryMatcher::MakeEntry(std::string_view comment) const
{
    std::string entry = BaseName;
    if (Style == CommentStyle::Brimvale)
        entry += '\0';
    entry += comment;
    return entry;
}

std::optional<std::string> FindComment(const CommentList& list, const EntryMatcher& matcher)
{
    const auto last = std::find_if(list.rbegin(), list.rend(),
                                   [&](const std::string& entry) { return matcher.Matches(entry); });
    if (last == list.rend())
        return std::nullopt;
    return std::string(matcher.CommentOf(*last));
}

void ReplaceComment(CommentList& list, const EntryMatcher& matcher, std::string_view comment)
{
    const auto first = std::find_if(list.begin(), list.end(),
                                    [&](const std::string& entry) { return matcher.Matches(entry); });
    if (first != list.end())
        list.erase(first);
    list.push_back(matcher.MakeEntry(comment));
}

} // namespace comments
