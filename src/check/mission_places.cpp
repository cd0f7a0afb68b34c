/*
 * Finds the folders where missions may lie, then lists the missions directly inside them.
 * MissionFolders tries fixed names under the install folder, its user profiles, the user data
 * folder and each mod, and FolderCollector gathers the hits in that order without repeats.
 * FindMissions takes that list and keeps folders and packed files. Fixed names match in any ASCII
 * case, but results carry the spelling found on disk.
 */
#include "check/mission_places.h"

#include "platform/ascii_case.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string_view>

namespace check {

namespace {

constexpr std::string_view PackedExtension = ".pbo";

// The sub-folder of the folder whose name is name in any letter case; the exact name wins.
std::optional<std::string> SubFolder(const std::string& folder, std::string_view name)
{
    const platform::FolderListing listing = platform::ListFolder(
        folder, [name](std::string_view entry) { return platform::SameIgnoringAsciiCase(entry, name); });
    std::optional<std::string> found;
    for (const platform::FolderEntry& entry : listing.Entries) {
        // The first match stands unless a later one is spelled exactly as asked: for "Missions", a
        // listing of "missions" then "Missions" ends with the second.
        if (entry.IsFolder && (!found || entry.Name == name))
            found = entry.Name;
    }
    if (!found)
        return std::nullopt;
    // Parts are simply joined, so folder must already end with its separator; the result ends with
    // one too and can serve as the next root.
    return folder + *found + platform::PathSeparator;
}

std::string Joined(const std::string& where, const std::string& name)
{
    return where.empty() ? name : where + "/" + name;
}

class FolderCollector final {
public:
    // The folders under root named by each of names, shown under where as the folder spells them.
    void Add(const std::string& root, const std::string& where, MissionRoot kind, std::initializer_list<std::string_view> names)
    {
        for (const std::string_view name : names) {
            const auto found = SubFolder(root, name);
            // A path met again is dropped, so the first root to reach a folder decides its label
            // and kind.
            if (!found || !Seen.insert(platform::AsciiLowered(*found)).second)
                continue;
            // Cuts off the root and the closing separator: root "/g/" (3) and found "/g/Missions/"
            // (12) leave 12 - 3 - 1 = 8 characters, "Missions".
            const std::string_view spelled = std::string_view(*found).substr(root.size(), found->size() - root.size() - 1);
            Folders.push_back({*found, Joined(where, std::string(spelled)), kind, std::string(spelled)});
        }
    }

    std::vector<MissionFolder> Folders;

private:
    std::set<std::string> Seen;
};

std::string IslandOf(std::string_view name)
{
    if (name.size() > PackedExtension.size()
        && platform::SameIgnoringAsciiCase(name.substr(name.size() - PackedExtension.size()), PackedExtension))
        name.remove_suffix(PackedExtension.size());
    // The last dot counts, after any packed extension is gone: "Raid.v2.Abel.pbo" gives "Abel",
    // and "Raid.pbo" has no dot left and gives an empty string.
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot + 1));
}

bool IsPacked(std::string_view name)
{
    // Strictly longer, so that a file named just ".pbo" doesn't count; the test also keeps the
    // subtraction below from wrapping around on short names.
    return name.size() > PackedExtension.size()
        && platform::SameIgnoringAsciiCase(name.substr(name.size() - PackedExtension.size()), PackedExtension);
}

} // namespace

std::vector<MissionFolder> MissionFolders(const std::string& installFolder, const std::vector<ModMissionRoot>& mods,
                                          const std::string& userDataFolder)
{
    FolderCollector collector;
    if (!installFolder.empty()) {
        collector.Add(installFolder, "", MissionRoot::Install, {"Missions", "MPMissions", "MPMissionsCache"});
        // Each profile folder becomes a root of its own, labelled like "Users/Name" with Users as
        // the disk spells it.
        if (const auto users = SubFolder(installFolder, "Users")) {
            for (const platform::FolderEntry& profile : platform::ListFolder(*users).Entries) {
                if (profile.IsFolder && !profile.Name.starts_with('.'))
                    collector.Add(*users + profile.Name + platform::PathSeparator,
                                  users->substr(installFolder.size(), users->size() - installFolder.size() - 1) + "/"
                                      + profile.Name,
                                  MissionRoot::Install, {"missions", "MPMissions"});
            }
        }
    }
    if (!userDataFolder.empty())
        collector.Add(platform::WithTrailingSeparator(userDataFolder), "user data", MissionRoot::UserData,
                      {"missions", "MPMissions"});
    for (const ModMissionRoot& mod : mods)
        collector.Add(platform::WithTrailingSeparator(mod.Folder), mod.Name, MissionRoot::Mod, {"Missions", "MPMissions"});
    // A member isn't moved implicitly on return, so without std::move the whole vector would be
    // copied.
    return std::move(collector.Folders);
}

MissionList FindMissions(const std::vector<MissionFolder>& folders)
{
    MissionList list;
    for (const MissionFolder& folder : folders) {
        const platform::FolderListing listing = platform::ListFolder(folder.Path);
        // An incomplete listing is noted with its problem, yet the entries it did give are still
        // searched below.
        if (!listing.Complete())
            list.Unlisted.push_back({folder.Path, *listing.Problem});
        for (const platform::FolderEntry& entry : listing.Entries) {
            // A folder counts by not starting with a dot, whatever it holds; a file must be an
            // ordinary one with the packed extension.
            const bool mission = entry.IsFolder ? !entry.Name.starts_with('.') : !entry.IsSpecial && IsPacked(entry.Name);
            if (!mission)
                continue;
            list.Missions.push_back(
                {folder.Path + entry.Name, entry.Name, IslandOf(entry.Name), folder.Where, folder.Root, folder.Below});
        }
    }
    return list;
}

} // namespace check
