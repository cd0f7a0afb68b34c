#include "folder/file_search.h"

#include "platform/ascii_case.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <algorithm>
#include <chrono>

namespace folder {

bool MatchesMask(std::string_view name, std::string_view mask)
{
    const std::string_view ending = mask.substr(std::min(mask.find_first_not_of('*'), mask.size()));
    if (name.size() < ending.size())
        return false;
    return platform::SameIgnoringAsciiCase(name.substr(name.size() - ending.size()), ending);
}

void FileSearch::Start() const
{
    const auto started = std::chrono::steady_clock::now();
    const std::string root = platform::WithTrailingSeparator(RootPath);
    Statistics statistics;
    FileInformations found;
    found.Path = root;
    const auto matches = [this](std::string_view name) { return MatchesMask(name, Filter); };
    platform::FolderListing listing = platform::ListFolder(root, matches);
    for (auto& entry : listing.Entries) {
        if (entry.IsFolder)
            ++statistics.Folders;
        if (entry.IsFolder || entry.IsSpecial)
            continue;
        ++statistics.Files;
        found.Name = std::move(entry.Name);
        found.Size = entry.Size;
        if (OnFileFinded)
            OnFileFinded(found);
    }
    statistics.Problem = std::move(listing.Problem);
    statistics.Milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now() - started)
                                  .count();
    if (OnStatistics)
        OnStatistics(statistics);
}

} // namespace folder
