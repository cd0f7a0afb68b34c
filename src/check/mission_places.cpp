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
        if (entry.IsFolder && (!found || entry.Name == name))
            found = entry.Name;
    }
    if (!found)
        return std::nullopt;
    return folder + *found + platform::PathSeparator;
}

std::string Joined(const std::string& where, const std::string& name)
{
    return where.empty() ? name : where + "/" + name;
}

class FolderCollector final {
public:
    // The folders under root named by each of names, shown under where as the folder spells them.
    void Add(const std::string& root, const std::string& where, std::initializer_list<std::string_view> names)
    {
        for (const std::string_view name : names) {
            const auto found = SubFolder(root, name);
            if (!found || !Seen.insert(platform::AsciiLowered(*found)).second)
                continue;
            const std::string_view spelled = std::string_view(*found).substr(root.size(), found->size() - root.size() - 1);
            Folders.push_back({*found, Joined(where, std::string(spelled))});
        }
    }

    std::vector<MissionFolder> Folders;

private:
    std::set<std::string> Seen;
};

// A mod's folder: a relative name ("@ECP", "Mods\@ECP") is found part by part under the install
// folder in any letter case; an absolute one is taken as it stands.
std::optional<std::string> ModFolder(const std::string& installFolder, const std::string& mod)
{
    const bool absolute = mod.starts_with('/') || mod.starts_with('\\') || (mod.size() > 1 && mod[1] == ':');
    if (absolute)
        return platform::IsFolder(mod) ? std::optional(platform::WithTrailingSeparator(mod)) : std::nullopt;
    std::string folder = installFolder;
    std::size_t start = 0;
    while (start < mod.size()) {
        const std::size_t end = std::min(mod.find_first_of("\\/", start), mod.size());
        if (end > start) {
            const auto found = SubFolder(folder, std::string_view(mod).substr(start, end - start));
            if (!found)
                return std::nullopt;
            folder = *found;
        }
        start = end + 1;
    }
    return folder;
}

std::string IslandOf(std::string_view name)
{
    if (name.size() > PackedExtension.size()
        && platform::SameIgnoringAsciiCase(name.substr(name.size() - PackedExtension.size()), PackedExtension))
        name.remove_suffix(PackedExtension.size());
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot + 1));
}

bool IsPacked(std::string_view name)
{
    return name.size() > PackedExtension.size()
        && platform::SameIgnoringAsciiCase(name.substr(name.size() - PackedExtension.size()), PackedExtension);
}

} // namespace

std::vector<MissionFolder> MissionFolders(const std::string& installFolder, const std::vector<std::string>& mods,
                                          const std::string& userDataFolder)
{
    FolderCollector collector;
    if (!installFolder.empty()) {
        collector.Add(installFolder, "", {"Missions", "MPMissions", "MPMissionsCache"});
        if (const auto users = SubFolder(installFolder, "Users")) {
            for (const platform::FolderEntry& profile : platform::ListFolder(*users).Entries) {
                if (profile.IsFolder && !profile.Name.starts_with('.'))
                    collector.Add(*users + profile.Name + platform::PathSeparator,
                                  users->substr(installFolder.size(), users->size() - installFolder.size() - 1) + "/"
                                      + profile.Name,
                                  {"missions", "MPMissions"});
            }
        }
    }
    if (!userDataFolder.empty())
        collector.Add(platform::WithTrailingSeparator(userDataFolder), "user data", {"missions", "MPMissions"});
    for (const std::string& mod : mods) {
        if (const auto folder = ModFolder(installFolder, mod))
            collector.Add(*folder, mod, {"Missions", "MPMissions"});
    }
    return std::move(collector.Folders);
}

MissionList FindMissions(const std::vector<MissionFolder>& folders)
{
    MissionList list;
    for (const MissionFolder& folder : folders) {
        const platform::FolderListing listing = platform::ListFolder(folder.Path);
        if (!listing.Complete())
            list.Problems.push_back(folder.Path + ": " + listing.Problem);
        for (const platform::FolderEntry& entry : listing.Entries) {
            const bool mission = entry.IsFolder ? !entry.Name.starts_with('.') : !entry.IsSpecial && IsPacked(entry.Name);
            if (!mission)
                continue;
            list.Missions.push_back({folder.Path + entry.Name, entry.Name, IslandOf(entry.Name), folder.Where});
        }
    }
    return list;
}

} // namespace check
