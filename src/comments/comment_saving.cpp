#include "comments/comment_saving.h"

namespace comments {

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
