#include "comments/comment_matching.h"

#include "platform/file_names.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace comments {

namespace {

// The forms of a name that entries may hold: its code-page form, and its bytes as they are when
// they differ.
void AddForms(const platform::CodePageCodec& codec, std::string_view name, const std::function<void(std::string)>& add)
{
    const auto converted = platform::FileNameToCodePage(codec, name);
    add(converted.value_or(std::string(name)));
    if (converted && *converted != name)
        add(std::string(name));
}

} // namespace

EntryMatcher::EntryMatcher(CommentStyle style, std::string_view baseName, const platform::CodePageCodec& codec)
    : Codec(codec), Style(style), BaseName(baseName)
{
    AddForms(Codec, BaseName, [this](std::string form) { Forms.push_back(std::move(form)); });
}

void EntryMatcher::NoteAddon(std::string_view fileName)
{
    // An empty base name matches nothing in this style, so nothing can be mistaken for it.
    if (Style != CommentStyle::DkmMod || BaseName.empty())
        return;
    const std::string_view base = fileName.substr(0, fileName.size() - platform::FileExtension(fileName).size());
    // A longer name starts with this one in its bytes exactly when it does in the code page, so
    // only the few that pass are converted.
    if (base.size() <= BaseName.size() || !base.starts_with(BaseName))
        return;
    AddForms(Codec, base, [&](std::string form) {
        LongerLengths.insert(form.size());
        LongerNames.emplace(std::move(form), base);
    });
}

std::optional<std::size_t> EntryMatcher::FormAtStart(std::string_view entry) const
{
    for (const auto& form : Forms) {
        if (!entry.starts_with(form))
            continue;
        if (Style == CommentStyle::Brimvale ? entry.size() > form.size() && entry[form.size()] == '\0' : !form.empty())
            return form.size();
    }
    return std::nullopt;
}

bool EntryMatcher::Matches(std::string_view entry) const
{
    return FormAtStart(entry) && !LongerOwnerOf(entry);
}

std::optional<std::string> EntryMatcher::LongerOwnerOf(std::string_view entry) const
{
    for (const std::size_t length : LongerLengths) {
        if (length > entry.size())
            continue;
        if (const auto found = LongerNames.find(entry.substr(0, length)); found != LongerNames.end())
            return found->second;
    }
    return std::nullopt;
}

std::string_view EntryMatcher::CommentOf(std::string_view entry) const
{
    const std::size_t nameLength = FormAtStart(entry).value_or(0);
    return entry.substr(Style == CommentStyle::DkmMod ? nameLength : nameLength + 1);
}

std::string EntryMatcher::MakeEntry(std::string_view comment) const
{
    std::string entry = Forms.front();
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
