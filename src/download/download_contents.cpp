#include "download/download_contents.h"

#include "platform/ascii_case.h"
#include "platform/file_names.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace download {

namespace {

using Path = std::vector<std::string>;

bool Same(std::string_view a, std::string_view b)
{
    return platform::SameIgnoringAsciiCase(a, b);
}

// The worlds of the game and its expansion, as a mission's name ends with its world.
bool HasIslandSuffix(std::string_view name)
{
    const std::string_view base = name.substr(0, name.size() - platform::FileExtension(name).size());
    const auto dot = base.rfind('.');
    if (dot == std::string_view::npos)
        return false;
    static constexpr std::array<std::string_view, 6> Islands = {"eden", "cain", "abel", "noe", "intro", "desert_island"};
    const std::string_view island = base.substr(dot + 1);
    return std::ranges::any_of(Islands, [&](std::string_view known) { return Same(island, known); });
}

bool StartsWith(const Path& path, const Path& prefix)
{
    return path.size() > prefix.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

// The folders that hold an "addons" folder, outermost only.
std::vector<Path> ModRoots(const DownloadListing& listing)
{
    std::vector<Path> roots;
    for (const auto& file : listing.Files) {
        // "addons" must be a folder, so it stands before the file's own name, below some folder.
        for (std::size_t i = 1; i + 1 < file.Path.size(); ++i) {
            if (!Same(file.Path[i], "addons"))
                continue;
            Path root(file.Path.begin(), file.Path.begin() + static_cast<std::ptrdiff_t>(i));
            if (std::ranges::find(roots, root) == roots.end())
                roots.push_back(std::move(root));
            break;
        }
    }
    std::erase_if(roots, [&](const Path& root) {
        return std::ranges::any_of(roots, [&](const Path& other) { return StartsWith(root, other); });
    });
    return roots;
}

// The folders that hold a "mission.sqm" outside every mod folder, outermost only; the empty path
// for one at the download's top.
std::vector<Path> MissionRoots(const DownloadListing& listing, const std::vector<Path>& mods)
{
    std::vector<Path> roots;
    for (const auto& file : listing.Files) {
        if (file.Path.empty() || !Same(file.Path.back(), "mission.sqm"))
            continue;
        if (std::ranges::any_of(mods, [&](const Path& mod) { return StartsWith(file.Path, mod); }))
            continue;
        Path root(file.Path.begin(), file.Path.end() - 1);
        if (std::ranges::find(roots, root) == roots.end())
            roots.push_back(std::move(root));
    }
    std::erase_if(roots, [&](const Path& root) {
        return std::ranges::any_of(roots, [&](const Path& other) { return root != other && (other.empty() || StartsWith(root, other)); });
    });
    return roots;
}

// The file's path below the root, under the root's own name.
Path Below(const Path& file, const Path& root, const std::string& rootName)
{
    Path target{rootName};
    target.insert(target.end(), file.begin() + static_cast<std::ptrdiff_t>(root.size()), file.end());
    return target;
}

std::string Lowered(const Path& path)
{
    std::string joined;
    for (const auto& part : path)
        joined += platform::AsciiLowered(part) + '/';
    return joined;
}

} // namespace

std::vector<PlacedFile> ClassifyDownload(const DownloadListing& listing, std::string_view downloadName)
{
    const auto mods = ModRoots(listing);
    const auto missions = MissionRoots(listing, mods);
    std::string topMission(downloadName.substr(0, downloadName.size() - platform::FileExtension(downloadName).size()));
    if (topMission.empty())
        topMission = "Mission";
    std::vector<PlacedFile> placed;
    // Windows folders know no case, so two names that differ in it would be one file.
    std::unordered_set<std::string> taken;
    for (std::size_t index = 0; index < listing.Files.size(); ++index) {
        const ListedFile& file = listing.Files[index];
        PlacedFile place;
        place.Index = index;
        place.Kind = ContentKind::Refused;
        if (file.Refused) {
            placed.push_back(std::move(place));
            continue;
        }
        const Path& path = file.Path;
        const auto mod = std::ranges::find_if(mods, [&](const Path& root) { return StartsWith(path, root); });
        const auto mission = std::ranges::find_if(missions, [&](const Path& root) { return root.empty() || StartsWith(path, root); });
        if (mod != mods.end()) {
            place.Kind = ContentKind::ModFolder;
            place.Group = mod->back();
            place.Target = Below(path, *mod, place.Group);
        } else if (mission != missions.end()) {
            place.Kind = ContentKind::Mission;
            place.Group = mission->empty() ? topMission : mission->back();
            place.Target = Below(path, *mission, place.Group);
        } else if (platform::SameIgnoringAsciiCase(platform::FileExtension(path.back()), ".pbo")) {
            // The game loads "*.pbo" of any case, and the folder lists the exact extension.
            const std::string name = platform::ChangeFileExtension(path.back(), ".pbo");
            const bool isMission = file.HoldsMission || HasIslandSuffix(name);
            place.Kind = isMission ? ContentKind::Mission : ContentKind::Addon;
            place.Group = isMission ? platform::ChangeFileExtension(name, "") : std::string();
            place.Target = {name};
        } else {
            place.Kind = ContentKind::Other;
        }
        if (place.Kind != ContentKind::Other
            && !taken.insert(std::to_string(static_cast<int>(place.Kind)) + ':' + Lowered(place.Target)).second) {
            place.Kind = ContentKind::Refused;
            place.Refusal = Refused(RefusalKind::SameTargetInDownload, "another file of the download is installed under its name");
        }
        placed.push_back(std::move(place));
    }
    return placed;
}

} // namespace download
