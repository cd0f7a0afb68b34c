#include "cli/addon_lists.h"

#include "folder/file_search.h"
#include "platform/file_names.h"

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
    search.Start();
    std::sort(list.begin(), list.end(),
              [](const Addon& a, const Addon& b) { return platform::CaptionLess(a.Key, b.Key); });
    return list;
}

char FoldCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameWithoutCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldCase(x) == FoldCase(y);
           });
}

bool HasAddonExtension(std::string_view name)
{
    const std::string_view extension = platform::FileExtension(name);
    return SameWithoutCase(extension, ".pbo") || SameWithoutCase(extension, ".pbx");
}

// A typed name with its extension is compared with whole file names, one without with their base.
std::string_view ComparedPart(const Addon& addon, bool withExtension)
{
    if (withExtension)
        return addon.Name;
    return std::string_view(addon.Name).substr(0, addon.Name.size() - platform::FileExtension(addon.Name).size());
}

} // namespace

AddonLists ReadAddonLists(const std::string& folder, unsigned codePage)
{
    const platform::CaptionCollation collation(codePage);
    return {ReadList(folder, "*.pbo", collation), ReadList(folder, "*.pbx", collation)};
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

Lookup FindAddon(const std::vector<Addon>& list, std::string_view typed)
{
    const bool withExtension = HasAddonExtension(typed);
    std::vector<const Addon*> matches;
    for (const auto& addon : list) {
        const std::string_view compared = ComparedPart(addon, withExtension);
        if (compared == typed)
            return {&addon, {}};
        if (SameWithoutCase(compared, typed))
            matches.push_back(&addon);
    }
    if (matches.size() == 1)
        return {matches.front(), {}};
    if (matches.empty())
        return {nullptr, "no addon of that name"};
    return {nullptr, "several addons differ from that name only in letter case; give its exact name"};
}

} // namespace cli
