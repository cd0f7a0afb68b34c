#include "folder/addon_find.h"

#include "platform/ascii_case.h"

namespace folder {

FindableAddon MakeFindable(std::string_view fileName, std::string_view comment, const platform::CodePageCodec& codec)
{
    FindableAddon addon;
    addon.Comment = codec.LowerCase(comment);
    if (const auto name = platform::FileNameToCodePage(codec, fileName)) {
        addon.Name = codec.LowerCase(*name);
        return addon;
    }
    addon.Name = platform::AsciiLowered(fileName);
    addon.NameInCodePage = false;
    return addon;
}

AddonFind::AddonFind(std::string_view typed, const platform::CodePageCodec& codec) : Raw(platform::AsciiLowered(typed))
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
