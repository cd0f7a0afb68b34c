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

EntryMatcher MatcherAmong(CommentStyle style, std::string_view baseName, const platform::CodePageCodec& codec,
                          const std::vector<std::string_view>& fileNames)
{
    EntryMatcher matcher(style, baseName, codec);
    for (const std::string_view fileName : fileNames)
        matcher.NoteAddon(fileName);
    return matcher;
}

std::optional<std::string> FindComment(const CommentList& list, const EntryMatcher& matcher)
{
    for (std::size_t at = list.size(); at-- > 0;) {
        if (matcher.Matches(list[at]))
            return std::string(matcher.CommentOf(list[at]));
    }
    return std::nullopt;
}

namespace {

std::string_view BaseOf(std::string_view fileName)
{
    return fileName.substr(0, fileName.size() - platform::FileExtension(fileName).size());
}

// A matcher per name, told only the names that begin with its own: in byte order those follow
// it, so each is told a few names rather than all of them.
std::vector<EntryMatcher> MatchersFor(CommentStyle style, const std::vector<std::string>& fileNames,
                                      const platform::CodePageCodec& codec)
{
    std::vector<std::size_t> order(fileNames.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return BaseOf(fileNames[a]) < BaseOf(fileNames[b]); });
    std::vector<EntryMatcher> matchers;
    matchers.reserve(fileNames.size());
    for (const auto& name : fileNames)
        matchers.emplace_back(style, BaseOf(name), codec);
    for (std::size_t at = 0; at < order.size(); ++at) {
        const std::string_view base = BaseOf(fileNames[order[at]]);
        for (std::size_t next = at + 1; next < order.size(); ++next) {
            const std::string& longer = fileNames[order[next]];
            if (!BaseOf(longer).starts_with(base))
                break;
            matchers[order[at]].NoteAddon(longer);
        }
    }
    return matchers;
}

} // namespace

std::vector<std::optional<std::string>> FindComments(const CommentList& list, CommentStyle style,
                                                     const std::vector<std::string>& fileNames,
                                                     const platform::CodePageCodec& codec)
{
    const auto matchers = MatchersFor(style, fileNames, codec);
    // Each form of each name, so that an entry is probed only at the lengths that forms have.
    std::unordered_multimap<std::string, std::size_t> owners;
    std::unordered_set<std::size_t> lengths;
    for (std::size_t i = 0; i < fileNames.size(); ++i) {
        AddForms(codec, BaseOf(fileNames[i]), [&](std::string form) {
            lengths.insert(form.size());
            owners.emplace(std::move(form), i);
        });
    }
    std::vector<std::optional<std::string>> found(fileNames.size());
    // A later entry is the more recent one, so it wins.
    for (const std::string_view entry : list) {
        for (const std::size_t length : lengths) {
            if (length > entry.size())
                continue;
            const auto [first, last] = owners.equal_range(std::string(entry.substr(0, length)));
            for (auto owner = first; owner != last; ++owner) {
                if (matchers[owner->second].Matches(entry))
                    found[owner->second] = std::string(matchers[owner->second].CommentOf(entry));
            }
        }
    }
    return found;
}

void ReplaceComment(CommentList& list, const EntryMatcher& matcher, std::string_view comment)
{
    const auto first = std::find_if(list.begin(), list.end(),
                                    [&](std::string_view entry) { return matcher.Matches(entry); });
    if (first != list.end())
        list.erase(first.index());
    list.push_back(matcher.MakeEntry(comment));
}

} // namespace comments
