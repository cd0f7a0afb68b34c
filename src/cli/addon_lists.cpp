#include "cli/addon_lists.h"

#include "folder/file_search.h"
#include "front/error_guard.h"
#include "platform/ascii_case.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <algorithm>
#include <stdexcept>

namespace cli {

namespace {

std::vector<Addon> ReadList(const std::string& folder, const char* mask, const platform::CaptionCollation& collation)
{
    std::vector<Addon> list;
    folder::FileSearch search(mask);
    search.RootPath = folder;
    search.OnFileFinded = [&](const folder::FileInformations& found) {
        list.push_back({found.Name, found.Size, platform::MakeCaptionKey(found.Name, collation)});
    };
    std::string problem;
    search.OnStatistics = [&](const folder::Statistics& statistics) { problem = statistics.Problem; };
    search.Start();
    if (!problem.empty())
        throw std::runtime_error(front::UnlistedFolderText(folder, problem));
    std::sort(list.begin(), list.end(),
              [](const Addon& a, const Addon& b) { return platform::CaptionLess(a.Key, b.Key); });
    return list;
}

std::string_view BaseOf(std::string_view name)
{
    return name.substr(0, name.size() - platform::FileExtension(name).size());
}

bool HasAddonExtension(std::string_view name)
{
    const std::string extension = platform::AsciiLowered(platform::FileExtension(name));
    return extension == ".pbo" || extension == ".pbx";
}

} // namespace

AddonLists ReadAddonLists(const std::string& folder, unsigned codePage)
{
    const platform::CaptionCollation collation(codePage);
    return {ReadList(folder, "*.pbo", collation), ReadList(folder, "*.pbx", collation)};
}

AddonLists ReadAddonNames(const std::string& folder)
{
    AddonLists lists;
    // Only regular files are addons, which the listing tells only of the entries its filter keeps.
    const platform::FolderListing listing =
        platform::ListFolder(platform::WithTrailingSeparator(folder), [](std::string_view name) {
            return folder::MatchesMask(name, "*.pbo") || folder::MatchesMask(name, "*.pbx");
        });
    if (!listing.Complete())
        throw std::runtime_error(front::UnlistedFolderText(folder, listing.Problem));
    for (const platform::FolderEntry& entry : listing.Entries) {
        if (entry.IsFolder || entry.IsSpecial)
            continue;
        (folder::MatchesMask(entry.Name, "*.pbo") ? lists.Active : lists.Hidden).push_back({entry.Name, 0, {}});
    }
    return lists;
}

std::vector<std::string> NamesOf(const std::vector<Addon>& list)
{
    std::vector<std::string> names;
    names.reserve(list.size());
    for (const auto& addon : list)
        names.push_back(addon.Name);
    return names;
}

void CheckTypedName(std::string_view typed)
{
    const bool separator = typed.find_first_of("/\\:") != std::string_view::npos;
    if (typed.empty() || typed == "." || typed == ".." || separator || typed.find("..") != std::string_view::npos)
        throw std::invalid_argument("not an addon name: \"" + std::string(typed)
                                    + "\" (a name has no path separator and no \"..\")");
}

AddonFinder::AddonFinder(const std::vector<Addon>& list, const platform::CodePageCodec& codec) : Codec(codec)
{
    ByBase.reserve(list.size());
    ByName.reserve(list.size());
    for (const auto& addon : list) {
        ByBase.emplace(Folded(BaseOf(addon.Name)), &addon);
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
    const bool withExtension = HasAddonExtension(typed);
    const auto [first, last] = (withExtension ? ByName : ByBase).equal_range(Folded(typed));
    if (first == last)
        return {nullptr, "no addon of that name"};
    for (auto match = first; match != last; ++match) {
        const std::string& name = match->second->Name;
        if ((withExtension ? std::string_view(name) : BaseOf(name)) == typed)
            return {match->second, {}};
    }
    if (std::next(first) == last)
        return {first->second, {}};
    return {nullptr, "several addons differ from that name only in letter case; give its exact name", true};
}

} // namespace cli
