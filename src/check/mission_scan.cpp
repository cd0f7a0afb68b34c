#include "check/mission_scan.h"

#include "archive/mission_addons.h"
#include "game/game_version.h"
#include "game/places.h"
#include "platform/ascii_case.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <map>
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

// The load set's archives of other folders than the one shown go by the names the game gives
// them; each is unhidden in its own folder under its own name.
void PlaceInTheirFolders(std::vector<HiddenArchive>& archives, const std::map<std::string, std::string>& pathsByName)
{
    for (HiddenArchive& archive : archives) {
        const auto path = pathsByName.find(archive.FileName);
        if (path == pathsByName.end())
            continue;
        const std::string_view name = platform::FileNameOf(path->second);
        archive = {path->second.substr(0, path->second.size() - name.size()), std::string(name)};
    }
}

} // namespace

MissionScanRequest MissionScanOfFolder(const std::string& addonFolder, unsigned codePage,
                                       const std::string& userDataFolder)
{
    MissionScanRequest request;
    request.CodePage = codePage;
    request.AddonFolders.push_back(platform::WithTrailingSeparator(addonFolder));
    const std::string install = game::InstallFolderOf(request.AddonFolders.front());
    std::vector<ModMissionRoot> mods;
    if (std::string base = BaseAddonFolder(request.AddonFolders.front(), install); !base.empty()) {
        request.AddonFolders.push_back(std::move(base));
        const std::string& shown = request.AddonFolders.front();
        const std::size_t resEnd = shown.find_first_of("\\/", install.size());
        mods.push_back({shown.substr(install.size(), resEnd - install.size()), shown.substr(0, resEnd + 1)});
    }
    request.Places = MissionFolders(install, mods, userDataFolder);
    return request;
}

MissionScanRequest MissionScanOfLoadSet(const std::string& addonFolder, const mods::LoadSet& set,
                                        const mods::ModRoots& roots, unsigned codePage, const std::string& userDataFolder)
{
    MissionScanRequest request;
    request.CodePage = codePage;
    request.AddonFolders.push_back(platform::WithTrailingSeparator(addonFolder));
    request.LoadSet = set;
    request.Roots = roots;
    std::vector<ModMissionRoot> mods;
    for (const std::string& mod : mods::LoadedMods(set)) {
        // A mod that is not there brings no missions; the check of what loads tells of it.
        if (const auto located = mods::LocateMod(roots, mod))
            mods.push_back({mod, located->Folder});
    }
    request.Places = MissionFolders(roots.GameFolder, mods, userDataFolder);
    return request;
}

MissionScan ScanMissions(const MissionScanRequest& request, const IndexProgress& progress,
                         const MissionChecked& checked, std::stop_token stop)
{
    MissionScan scan;
    std::vector<LoadedFolder> loaded;
    if (request.LoadSet) {
        const std::string& shown = request.AddonFolders.front();
        scan.Load = ReadLoadIndex(*request.LoadSet, request.Roots, shown, progress, stop, request.CodePage);
        if (scan.Load->Combined.ListingProblem)
            scan.UnlistedAddonFolders.push_back({shown, *scan.Load->Combined.ListingProblem});
        scan.LoadProblems = scan.Load->Plan.Problems;
        loaded.push_back({shown, &scan.Load->Combined});
    } else {
        for (const std::string& folder : request.AddonFolders) {
            scan.Indexes.push_back(ReadIndex(folder, IndexCachePath(folder), progress, stop, request.CodePage));
            if (scan.Indexes.back().ListingProblem)
                scan.UnlistedAddonFolders.push_back({folder, *scan.Indexes.back().ListingProblem});
        }
        for (std::size_t i = 0; i < scan.Indexes.size(); ++i)
            loaded.push_back({request.AddonFolders[i], &scan.Indexes[i]});
    }
    if (stop.stop_requested())
        return scan;
    const LoadedClasses classes(loaded);

    MissionList missions = FindMissions(request.Places);
    scan.UnlistedMissionFolders = std::move(missions.Unlisted);
    for (MissionEntry& mission : missions.Missions) {
        if (stop.stop_requested())
            break;
        MissionVerdict verdict = classes.Check(archive::ReadMissionAddons(mission.Path));
        if (scan.Load)
            PlaceInTheirFolders(verdict.Unhide, scan.Load->PathsByName);
        ++scan.MissionsChecked;
        if (checked)
            checked({std::move(mission), std::move(verdict)}, missions.Missions.size());
    }
    return scan;
}

std::vector<std::string> MissionScanNotes(const MissionScan& scan)
{
    std::vector<std::string> notes;
    for (const UnlistedFolder& folder : scan.UnlistedAddonFolders)
        notes.push_back(folder.Text());
    for (const mods::LoadProblem& problem : scan.LoadProblems)
        notes.push_back(problem.Text);
    for (const UnlistedFolder& folder : scan.UnlistedMissionFolders)
        notes.push_back(folder.Text());
    return notes;
}

platform::Result<void, CacheProblems> KeepMissionScanCaches(const MissionScan& scan)
{
    if (scan.Load)
        return KeepLoadIndexCaches(*scan.Load);
    CacheProblems problems;
    for (const AddonIndex& index : scan.Indexes) {
        if (auto kept = KeepIndexCache(index); !kept)
            problems.Add(std::move(kept).error());
    }
    return problems.Each.empty() ? platform::Result<void, CacheProblems>() : std::move(problems);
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
