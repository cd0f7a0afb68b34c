#include "game/game_config.h"

#include "game/game_version.h"
#include "platform/ascii_case.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace game {

namespace {

// The binarized config is what the game ships; a text one stands in where it was unpacked.
constexpr std::array<std::string_view, 2> ConfigNames = {"config.bin", "config.cpp"};

// The folder's listing; the first folder that cannot be listed in full is noted in problem.
std::vector<platform::FolderEntry> ListNoting(const std::string& folder, const platform::NameFilter& keep,
                                              std::string& problem)
{
    platform::FolderListing listing = platform::ListFolder(folder, keep);
    if (!listing.Complete() && problem.empty())
        problem = folder + ": " + listing.Problem;
    return std::move(listing.Entries);
}

// The entry of the folder named name in any letter case, the exact spelling first.
std::optional<platform::FolderEntry> EntryIn(const std::string& folder, std::string_view name, bool wantFolder,
                                             std::string& problem)
{
    const auto named = [name](std::string_view entry) { return platform::SameIgnoringAsciiCase(entry, name); };
    std::optional<platform::FolderEntry> found;
    for (platform::FolderEntry& entry : ListNoting(folder, named, problem)) {
        if (entry.IsFolder != wantFolder)
            continue;
        if (!found || entry.Name == name)
            found = std::move(entry);
    }
    return found;
}

std::optional<std::string> SubfolderIn(const std::string& folder, std::string_view name, std::string& problem)
{
    const auto entry = EntryIn(folder, name, true, problem);
    if (!entry)
        return std::nullopt;
    return folder + entry->Name + platform::PathSeparator;
}

void AddConfig(const std::string& gameFolder, GameConfigFiles& found)
{
    const auto bin = SubfolderIn(gameFolder, "bin", found.ListingProblem);
    if (!bin)
        return;
    for (const std::string_view name : ConfigNames) {
        if (const auto entry = EntryIn(*bin, name, false, found.ListingProblem)) {
            found.Files.push_back({*bin + entry->Name, GameConfigKind::Config, entry->Size, entry->ModifiedTime});
            return;
        }
    }
}

void AddArchives(const std::string& gameFolder, GameConfigFiles& found)
{
    const auto dta = SubfolderIn(gameFolder, "dta", found.ListingProblem);
    if (!dta)
        return;
    const auto isArchive = [](std::string_view name) {
        return platform::SameIgnoringAsciiCase(platform::FileExtension(name), ".pbo");
    };
    std::vector<platform::FolderEntry> entries = ListNoting(*dta, isArchive, found.ListingProblem);
    std::erase_if(entries, [](const platform::FolderEntry& entry) { return entry.IsFolder || entry.IsSpecial; });
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; });
    for (const platform::FolderEntry& entry : entries)
        found.Files.push_back({*dta + entry.Name, GameConfigKind::Archive, entry.Size, entry.ModifiedTime});
}

} // namespace

GameConfigFiles FindGameConfig(const std::string& addonFolder)
{
    GameConfigFiles found;
    found.InstallFolder = InstallFolderOf(addonFolder);
    if (found.InstallFolder.empty())
        return found;
    AddConfig(found.InstallFolder, found);
    AddArchives(found.InstallFolder, found);
    if (const auto expansion = SubfolderIn(found.InstallFolder, "res", found.ListingProblem)) {
        AddConfig(*expansion, found);
        AddArchives(*expansion, found);
    }
    return found;
}

} // namespace game
