#include "folder/addon_find.h"

#include <algorithm>

namespace folder {

namespace {

std::string AsciiLowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

} // namespace

FindableAddon MakeFindable(std::string_view fileName, std::string_view comment, const platform::CodePageCodec& codec)
{
    FindableAddon addon;
    addon.Comment = codec.LowerCase(comment);
    if (const auto name = platform::FileNameToCodePage(codec, fileName)) {
        addon.Name = codec.LowerCase(*name);
        return addon;
    }
    addon.Name = AsciiLowerCase(fileName);
    addon.NameInCodePage = false;
    return addon;
}

AddonFind::AddonFind(std::string_view typed, const platform::CodePageCodec& codec) : Raw(AsciiLowerCase(typed))
{
    if (const auto text = codec.FromUtf8(typed))
        InCodePage = codec.LowerCase(*text);
}

bool AddonFind::Matches(const FindableAddon& addon) const
{
    if (Raw.empty())
        return true;
    if (!addon.NameInCodePage && addon.Name.find(Raw) != std::string::npos)
        return true;
    if (!InCodePage)
        return false;
    return (addon.NameInCodePage && addon.Name.find(*InCodePage) != std::string::npos)
           || addon.Comment.find(*InCodePage) != std::string::npos;
}

bool MatchesFind(std::string_view typed, std::string_view fileName, std::string_view comment,
                 const platform::CodePageCodec& codec)
{
    return AddonFind(typed, codec).Matches(MakeFindable(fileName, comment, codec));
}

} // namespace folder
