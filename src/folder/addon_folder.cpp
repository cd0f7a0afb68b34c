#include "folder/addon_folder.h"

#include "platform/file_names.h"
#include "platform/file_system.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace folder {

namespace {

bool KeyLess(const Addon& a, const Addon& b)
{
    return platform::CaptionLess(a.Key, b.Key);
}

} // namespace

std::vector<std::string> AddonFolder::FileNames() const
{
    std::vector<std::string> names = NamesOf(Active);
    for (const Addon& addon : Hidden)
        names.push_back(addon.Name);
    return names;
}

AddonFolder ReadAddonFolder(const std::string& folder, unsigned codePage, ListOrder order)
{
    AddonFolder read;
    read.Path = platform::WithTrailingSeparator(folder);
    platform::FolderListing listing = platform::ListFolder(read.Path, IsAddonName);
    read.ListingProblem = std::move(listing.Problem);
    std::optional<platform::CaptionCollation> collation;
    if (order == ListOrder::Caption)
        collation.emplace(codePage);
    for (platform::FolderEntry& entry : listing.Entries) {
        if (entry.IsFolder || entry.IsSpecial)
            continue;
        auto& list = *StateOfName(entry.Name) == AddonState::Active ? read.Active : read.Hidden;
        platform::CaptionKey key = collation ? platform::MakeCaptionKey(entry.Name, *collation) : platform::CaptionKey();
        list.push_back({std::move(entry.Name), entry.Size, entry.ModifiedTime, std::move(key)});
    }
    if (collation) {
        std::sort(read.Active.begin(), read.Active.end(), KeyLess);
        std::sort(read.Hidden.begin(), read.Hidden.end(), KeyLess);
    }
    return read;
}

std::vector<Addon> InCaptionOrder(const AddonFolder& folder)
{
    std::vector<Addon> all;
    all.reserve(folder.Active.size() + folder.Hidden.size());
    std::merge(folder.Active.begin(), folder.Active.end(), folder.Hidden.begin(), folder.Hidden.end(),
               std::back_inserter(all), KeyLess);
    return all;
}

std::vector<std::string> NamesOf(const std::vector<Addon>& list)
{
    std::vector<std::string> names;
    names.reserve(list.size());
    for (const Addon& addon : list)
        names.push_back(addon.Name);
    return names;
}

} // namespace folder
