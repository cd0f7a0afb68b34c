#include "check/mission_scan.h"

#include "archive/mission_addons.h"
#include "game/game_version.h"
#include "game/places.h"
#include "platform/ascii_case.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <utility>

namespace check {

namespace {

// The addon folder's own name and its parent's, when the parent is "Res" and the game folder
// beside it has an "AddOns" of its own.
std::string BaseAddonFolder(const std::string& addonFolder, const std::string& installFolder)
{
    if (installFolder.empty() || addonFolder.size() <= installFolder.size())
        return {};
    const std::string_view below = std::string_view(addonFolder).substr(installFolder.size());
    const std::size_t separator = below.find_first_of("\\/");
    if (separator == std::string_view::npos || !platform::SameIgnoringAsciiCase(below.substr(0, separator), "res"))
        return {};
    const platform::FolderListing listing = platform::ListFolder(
        installFolder, [](std::string_view name) { return platform::SameIgnoringAsciiCase(name, "addons"); });
    for (const platform::FolderEntry& entry : listing.Entries) {
        if (entry.IsFolder)
            return installFolder + entry.Name + platform::PathSeparator;
    }
    return {};
}

} // namespace

MissionScanRequest MissionScanOfFolder(const std::string& addonFolder, unsigned codePage,
                                       const std::string& userDataFolder)
{
    MissionScanRequest request;
    request.CodePage = codePage;
    request.AddonFolders.push_back(platform::WithTrailingSeparator(addonFolder));
    const std::string install = game::InstallFolderOf(request.AddonFolders.front());
    std::vector<std::string> mods;
    if (std::string base = BaseAddonFolder(request.AddonFolders.front(), install); !base.empty()) {
        request.AddonFolders.push_back(std::move(base));
        mods.emplace_back("Res");
    }
    request.Places = MissionFolders(install, mods, userDataFolder);
    return request;
}

MissionScan ScanMissions(const MissionScanRequest& request, const IndexProgress& progress,
                         const MissionChecked& checked, std::stop_token stop)
{
    MissionScan scan;
    for (const std::string& folder : request.AddonFolders) {
        scan.Indexes.push_back(ReadIndex(folder, IndexCachePath(folder), progress, stop, request.CodePage));
        if (!scan.Indexes.back().ListingProblem.empty())
            scan.Problems.push_back(folder + ": " + scan.Indexes.back().ListingProblem);
        if (stop.stop_requested())
            return scan;
    }
    std::vector<LoadedFolder> loaded;
    for (std::size_t i = 0; i < scan.Indexes.size(); ++i)
        loaded.push_back({request.AddonFolders[i], &scan.Indexes[i]});
    const LoadedClasses classes(loaded);

    MissionList missions = FindMissions(request.Places);
    scan.Problems.insert(scan.Problems.end(), missions.Problems.begin(), missions.Problems.end());
    for (MissionEntry& mission : missions.Missions) {
        if (stop.stop_requested())
            break;
        MissionVerdict verdict = classes.Check(archive::ReadMissionAddons(mission.Path));
        ++scan.MissionsChecked;
        if (checked)
            checked({std::move(mission), std::move(verdict)}, missions.Missions.size());
    }
    return scan;
}

std::string RemasterUserDataFolder()
{
    const std::string mods = game::PlacesOfThisSystem().ModsFolder;
    if (mods.empty())
        return {};
    const std::string_view name = platform::FileNameOf(mods);
    return mods.substr(0, mods.size() - name.size());
}

} // namespace check
