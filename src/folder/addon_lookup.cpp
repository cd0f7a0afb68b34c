#include "folder/addon_lookup.h"

#include "platform/ascii_case.h"
#include "platform/file_names.h"

#include <iterator>

namespace folder {

AddonFinder::AddonFinder(const std::vector<Addon>& list, const platform::CodePageCodec& codec) : Codec(codec)
{
    ByBase.reserve(list.size());
    ByName.reserve(list.size());
    for (const auto& addon : list) {
        ByBase.emplace(Folded(BaseNameOf(addon.Name)), &addon);
        ByName.emplace(Folded(addon.Name), &addon);
    }
}

std::string AddonFinder::Folded(std::string_view name) const
{
    if (const auto bytes = platform::FileNameToCodePage(Codec, name))
        return Codec.LowerCase(*bytes);
    // A name without a code-page form is matched by its bytes; the leading NUL, which no name
    // holds, keeps it apart from the code-page forms.
    return '\0' + platform::AsciiLowered(name);
}

Lookup AddonFinder::Find(std::string_view typed) const
{
    // A typed name with its extension is compared with whole file names, one without with their base.
    const bool withExtension = IsAddonName(typed);
    const auto [first, last] = (withExtension ? ByName : ByBase).equal_range(Folded(typed));
    if (first == last)
        return platform::NotFound("no addon of that name");
    for (auto match = first; match != last; ++match) {
        const std::string& name = match->second->Name;
        if ((withExtension ? std::string_view(name) : BaseNameOf(name)) == typed)
            return match->second;
    }
    if (std::next(first) == last)
        return first->second;
    return platform::Failure("several addons differ from that name only in letter case; give its exact name");
}

Lookup FindAddon(const AddonFolder& folder, std::string_view typed, const platform::CodePageCodec& codec)
{
    auto found = AddonFinder(folder.Active, codec).Find(typed);
    if (found)
        return found;
    auto hidden = AddonFinder(folder.Hidden, codec).Find(typed);
    const bool ambiguous = found.error().Kind != platform::ReasonKind::NotFound;
    return hidden || !ambiguous ? hidden : found;
}

} // namespace folder
