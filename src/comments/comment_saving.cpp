#include "comments/comment_saving.h"

#include <algorithm>

namespace comments {

namespace {

// Each "/" that another follows, or that ends the comment, gets a space after it, so that no
// "//" can form however many slashes stand together.
std::string SeparatedSlashes(std::string_view comment)
{
    std::string separated;
    separated.reserve(comment.size() * 2);
    for (std::size_t i = 0; i < comment.size(); ++i) {
        separated += comment[i];
        if (comment[i] == '/' && (i + 1 == comment.size() || comment[i + 1] == '/'))
            separated += ' ';
    }
    return separated;
}

} // namespace

StorableComment ToStorableComment(std::string_view typed, CommentStyle style, const platform::CodePageCodec& codec)
{
    StorableComment storable;
    std::string text = WithCrLfLineEnds(typed);
    if (std::ranges::find(text, '\0') != text.end()) {
        std::ranges::replace(text, '\0', '?');
        storable.ReplacedUnstorable = true;
    }
    if (auto bytes = codec.FromUtf8(text)) {
        storable.Bytes = std::move(*bytes);
    } else {
        storable.Bytes = codec.FromUtf8Replacing(text);
        storable.ReplacedUnstorable = true;
    }
    if (style == CommentStyle::DkmMod) {
        std::string separated = SeparatedSlashes(storable.Bytes);
        storable.ReplacedEntryMarks = separated != storable.Bytes;
        storable.Bytes = std::move(separated);
    }
    return storable;
}

std::optional<std::string> OwnerMistakenFor(const EntryMatcher& matcher, std::string_view comment)
{
    return matcher.LongerOwnerOf(matcher.MakeEntry(comment));
}

SavedComment SaveComment(const std::string& folder, CommentStyle style, const CommentList& entries,
                         CommentFileState state, const EntryMatcher& matcher, std::string_view comment)
{
    CommentWriter writer(folder, style);
    writer.Create();
    SavedComment saved{entries, {}};
    if (state == CommentFileState::Damaged)
        saved.KeptDamagedAs = KeepDamagedCopy(folder, style);
    ReplaceComment(saved.Entries, matcher, comment);
    writer.Write(saved.Entries);
    return saved;
}

} // namespace comments
