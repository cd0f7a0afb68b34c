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

// Lists the folders of the game's config, noting the first that cannot be listed in full.
class ConfigSearch final {
public:
    explicit ConfigSearch(GameConfigFiles& found) : Found(found) {}

    void AddConfig(const std::string& gameFolder)
    {
        const auto bin = SubfolderIn(gameFolder, "bin");
        if (!bin)
            return;
        for (const std::string_view name : ConfigNames) {
            if (const auto entry = EntryIn(*bin, name, false)) {
                Found.Files.push_back({*bin + entry->Name, GameConfigKind::Config, entry->Size, entry->ModifiedTime});
                return;
            }
        }
    }

    void AddArchives(const std::string& gameFolder)
    {
        const auto dta = SubfolderIn(gameFolder, "dta");
        if (!dta)
            return;
        const auto isArchive = [](std::string_view name) {
            return platform::SameIgnoringAsciiCase(platform::FileExtension(name), ".pbo");
        };
        std::vector<platform::FolderEntry> entries = ListNoting(*dta, isArchive);
        std::erase_if(entries, [](const platform::FolderEntry& entry) { return entry.IsFolder || entry.IsSpecial; });
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; });
        for (const platform::FolderEntry& entry : entries)
            Found.Files.push_back({*dta + entry.Name, GameConfigKind::Archive, entry.Size, entry.ModifiedTime});
    }

    // The folder's subfolder named name in any letter case, the exact spelling first; nothing when
    // there is none, which is no failure.
    std::optional<std::string> SubfolderIn(const std::string& folder, std::string_view name)
    {
        const auto entry = EntryIn(folder, name, true);
        if (!entry)
            return std::nullopt;
        return folder + entry->Name + platform::PathSeparator;
    }

private:
    std::vector<platform::FolderEntry> ListNoting(const std::string& folder, const platform::NameFilter& keep)
    {
        platform::FolderListing listing = platform::ListFolder(folder, keep);
        if (listing.Problem && !Found.ListingProblem)
            Found.ListingProblem = platform::Failure(folder + ": " + listing.Problem->Text);
        return std::move(listing.Entries);
    }

    std::optional<platform::FolderEntry> EntryIn(const std::string& folder, std::string_view name, bool wantFolder)
    {
        const auto named = [name](std::string_view entry) { return platform::SameIgnoringAsciiCase(entry, name); };
        std::optional<platform::FolderEntry> found;
        for (platform::FolderEntry& entry : ListNoting(folder, named)) {
            if (entry.IsFolder != wantFolder)
                continue;
            if (!found || entry.Name == name)
                found = std::move(entry);
        }
        return found;
    }

    GameConfigFiles& Found;
};

} // namespace

GameConfigFiles FindGameConfig(const std::string& addonFolder)
{
    GameConfigFiles found;
    found.InstallFolder = InstallFolderOf(addonFolder);
    if (found.InstallFolder.empty())
        return found;
    ConfigSearch search(found);
    search.AddConfig(found.InstallFolder);
    search.AddArchives(found.InstallFolder);
    if (const auto expansion = search.SubfolderIn(found.InstallFolder, "res")) {
        search.AddConfig(*expansion);
        search.AddArchives(*expansion);
    }
    return found;
}

} // namespace game
