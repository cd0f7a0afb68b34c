#include "mods/mod_folders.h"

#include "folder/addon_names.h"
#include "platform/ascii_case.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace mods {

namespace {

// The entry of the folder named name in any letter case, the exact spelling first.
std::optional<std::string> SubfolderNamed(const std::string& folder, std::string_view name)
{
    const auto named = [name](std::string_view entry) { return platform::SameIgnoringAsciiCase(entry, name); };
    std::optional<std::string> found;
    for (platform::FolderEntry& entry : platform::ListFolder(folder, named).Entries) {
        if (!entry.IsFolder)
            continue;
        if (!found || entry.Name == name)
            found = std::move(entry.Name);
    }
    if (!found)
        return std::nullopt;
    return folder + *found + platform::PathSeparator;
}

// Whether the folder, links resolved, lies within the root, links resolved.
bool WithinRoot(const std::string& folder, const std::string& root)
{
    const std::string inside = platform::WithTrailingSeparator(platform::FolderIdentity(folder));
    const std::string base = platform::WithTrailingSeparator(platform::FolderIdentity(root));
    return inside.size() > base.size() && inside.compare(0, base.size(), base) == 0;
}

// Its addons and dta folders, and the counts of its archives.
void Describe(ModFolder& mod)
{
    mod.AddonsFolder = SubfolderNamed(mod.Folder, "addons").value_or(std::string());
    mod.DataFolder = SubfolderNamed(mod.Folder, "dta").value_or(std::string());
    if (mod.AddonsFolder.empty())
        return;
    const platform::FolderListing listing = platform::ListFolder(mod.AddonsFolder, folder::IsAddonName);
    if (!listing.Complete())
        mod.Problem = listing.Problem;
    for (const platform::FolderEntry& entry : listing.Entries) {
        if (entry.IsFolder || entry.IsSpecial)
            continue;
        if (folder::StateOfName(entry.Name) == folder::AddonState::Active)
            ++mod.ActiveArchives;
        else
            ++mod.HiddenArchives;
    }
}

std::string Shown(const std::string& folder)
{
    return folder.empty() ? folder : folder.substr(0, folder.size() - 1);
}

LoadProblem LeadsOutside(const std::string& name, const std::string& folder, ModPlace place)
{
    std::string target = platform::FolderIdentity(folder);
    LoadProblem problem{platform::Failure("The mod folder " + name + " leads outside the " + std::string(PlaceName(place))
                                          + " (to " + target + "), so it is not used."),
                        LoadProblemKind::LeadsOutside, name};
    problem.Place = place;
    problem.Target = std::move(target);
    return problem;
}

ModFolder Named(std::string name, std::string folder, ModPlace place)
{
    ModFolder mod;
    mod.Name = std::move(name);
    mod.Folder = std::move(folder);
    mod.Place = place;
    return mod;
}

struct Root {
    const std::string& Folder;
    ModPlace Place;
};

std::vector<Root> RootsInOrder(const ModRoots& roots)
{
    std::vector<Root> inOrder;
    if (!roots.GameFolder.empty())
        inOrder.push_back({roots.GameFolder, ModPlace::GameFolder});
    if (!roots.ModsFolder.empty())
        inOrder.push_back({roots.ModsFolder, ModPlace::Mods});
    if (!roots.WorkshopFolder.empty())
        inOrder.push_back({roots.WorkshopFolder, ModPlace::Workshop});
    return inOrder;
}

} // namespace

std::string_view PlaceName(ModPlace place)
{
    switch (place) {
    case ModPlace::GameFolder: return "game folder";
    case ModPlace::Mods: return "Mods folder";
    case ModPlace::Workshop: return "Workshop folder";
    }
    return {};
}

ModRoots RootsOf(std::string gameFolder, std::string modsFolder)
{
    ModRoots roots;
    if (!gameFolder.empty())
        roots.GameFolder = platform::WithTrailingSeparator(std::move(gameFolder));
    if (modsFolder.empty())
        return roots;
    roots.ModsFolder = platform::WithTrailingSeparator(std::move(modsFolder));
    const std::string_view withoutSeparator = std::string_view(roots.ModsFolder).substr(0, roots.ModsFolder.size() - 1);
    const std::size_t parent = withoutSeparator.size() - platform::FileNameOf(withoutSeparator).size();
    roots.WorkshopFolder = roots.ModsFolder.substr(0, parent) + "Workshop" + platform::PathSeparator;
    return roots;
}

FoundMods FindModFolders(const ModRoots& roots)
{
    FoundMods found;
    for (const Root& root : RootsInOrder(roots)) {
        if (!platform::IsFolder(root.Folder))
            continue;
        platform::FolderListing listing = platform::ListFolder(root.Folder);
        if (!listing.Complete()) {
            LoadProblem problem{platform::Failure("The " + std::string(PlaceName(root.Place)) + " " + Shown(root.Folder)
                                                  + " cannot be read: " + listing.Problem->Text),
                                LoadProblemKind::PlaceUnreadable, Shown(root.Folder), *listing.Problem};
            problem.Place = root.Place;
            found.Problems.push_back(std::move(problem));
        }
        for (platform::FolderEntry& entry : listing.Entries) {
            if (!entry.IsFolder)
                continue;
            if (root.Place == ModPlace::GameFolder && platform::SameIgnoringAsciiCase(entry.Name, "res"))
                continue;
            const bool taken = std::any_of(found.Mods.begin(), found.Mods.end(), [&](const ModFolder& mod) {
                return platform::SameIgnoringAsciiCase(mod.Name, entry.Name);
            });
            if (taken)
                continue;
            ModFolder mod = Named(entry.Name, root.Folder + entry.Name + platform::PathSeparator, root.Place);
            Describe(mod);
            if (root.Place == ModPlace::GameFolder && mod.AddonsFolder.empty())
                continue;
            if (!WithinRoot(mod.Folder, root.Folder)) {
                found.Problems.push_back(LeadsOutside(mod.Name, mod.Folder, root.Place));
                continue;
            }
            found.Mods.push_back(std::move(mod));
        }
    }
    std::sort(found.Mods.begin(), found.Mods.end(), [](const ModFolder& a, const ModFolder& b) {
        const std::string left = platform::AsciiLowered(a.Name), right = platform::AsciiLowered(b.Name);
        return left != right ? left < right : a.Name < b.Name;
    });
    return found;
}

platform::Result<ModFolder, LoadProblem> LocateMod(const ModRoots& roots, std::string_view name)
{
    for (const Root& root : RootsInOrder(roots)) {
        std::optional<std::string> at = root.Folder;
        std::size_t start = 0;
        while (at && start <= name.size()) {
            const std::size_t end = std::min(name.find_first_of("\\/", start), name.size());
            at = SubfolderNamed(*at, name.substr(start, end - start));
            start = end + 1;
        }
        if (!at)
            continue;
        if (!WithinRoot(*at, root.Folder))
            return LeadsOutside(std::string(name), *at, root.Place);
        ModFolder mod = Named(std::string(name), std::move(*at), root.Place);
        Describe(mod);
        return mod;
    }
    return LoadProblem{platform::NotFound("The mod " + std::string(name)
                                          + " is in none of the game folder, the Mods folder and the Workshop folder."),
                       LoadProblemKind::ModMissing, std::string(name)};
}

ModFolder GameFolderItself(const ModRoots& roots)
{
    ModFolder game = Named({}, roots.GameFolder, ModPlace::GameFolder);
    if (!roots.GameFolder.empty())
        Describe(game);
    return game;
}

} // namespace mods
