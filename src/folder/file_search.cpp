#include "folder/file_search.h"

namespace folder {

void FileSearch::Report(const AddonFolder& folder) const
{
    const std::vector<Addon>& list = folder.List(State);
    if (OnFileFinded) {
        FileInformations found;
        found.Path = folder.Path;
        for (const Addon& addon : list) {
            found.Name = addon.Name;
            found.Size = addon.Size;
            found.Key = addon.Key;
            OnFileFinded(found);
        }
    }
    if (OnStatistics)
        OnStatistics({list.size(), folder.ListingProblem});
}

} // namespace folder
