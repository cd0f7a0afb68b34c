#pragma once

#include <string>
#include <string_view>

namespace comments {

// Each style keeps its own file; switching style neither converts nor merges them.
enum class CommentStyle { DkmMod, Brimvale };

constexpr std::string_view CommentFileName(CommentStyle style)
{
    return style == CommentStyle::DkmMod ? "comments.txt" : "comments.dat";
}

// The addon folder always ends with the separator, so the name is appended directly.
inline std::string CommentFilePath(const std::string& folder, CommentStyle style)
{
    return folder + std::string(CommentFileName(style));
}

} // namespace comments
