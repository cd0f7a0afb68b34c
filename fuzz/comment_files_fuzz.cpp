#include "comments/comment_files.h"
#include "comments/comment_matching.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

std::size_t TotalSize(const comments::CommentList& list)
{
    std::size_t size = 0;
    for (const auto& entry : list)
        size += entry.size();
    return size;
}

} // namespace

// Any bytes as either comment file. A Brimvale entry holds at most the file's bytes and one NUL
// added to a cut record; a DKM-Mod text at most doubles when every byte is a line end. A list
// that the reader gave must also survive being written and matched.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const comments::CommentList own = comments::ParseBrimvaleComments(bytes);
    if (TotalSize(own) > size + 1 || own.size() > size + 1)
        __builtin_trap();
    (void)comments::FormatComments(own, comments::CommentStyle::Brimvale);

    const comments::CommentList dkm = comments::ParseDkmComments(bytes);
    if (dkm.empty() || TotalSize(dkm) > 2 * size + 2)
        __builtin_trap();
    (void)comments::FormatComments(dkm, comments::CommentStyle::DkmMod);

    // The first few bytes as a base name, and every entry as an addon that stands in the lists.
    // A save removes at most one entry and adds one. In the Brimvale style the saved comment is
    // then the one found; a DKM-Mod entry may be taken by a longer addon's name, which the format
    // cannot tell apart.
    const std::string baseName(bytes.substr(0, bytes.empty() ? 0 : data[0] % 8));
    static const platform::CodePageCodec codec(1252);
    for (const auto style : {comments::CommentStyle::DkmMod, comments::CommentStyle::Brimvale}) {
        comments::EntryMatcher matcher(style, baseName, codec);
        const auto& list = style == comments::CommentStyle::DkmMod ? dkm : own;
        for (const auto& entry : list)
            matcher.NoteAddon(entry);
        (void)comments::FindComment(list, matcher);
        comments::CommentList changed = list;
        comments::ReplaceComment(changed, matcher, "x");
        if (changed.size() != list.size() && changed.size() != list.size() + 1)
            __builtin_trap();
        const bool plainName = baseName.find('\0') == std::string::npos;
        if (style == comments::CommentStyle::Brimvale && plainName
            && comments::FindComment(changed, matcher) != std::string("x"))
            __builtin_trap();
    }
    return 0;
}
