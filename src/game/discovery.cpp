#include "game/discovery.h"

#include "game/game_paths.h"
#include "game/machine_hive.h"
#include "game/steam_library.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace game {

namespace {

constexpr const char* AddonsSuffix = "\\addons\\";
constexpr const char* ResistanceSuffix = "\\res\\addons\\";
constexpr const char* OperationFlashpointKeyPath = "Software\\Codemasters\\Operation Flashpoint";
constexpr const char* ResistanceKeyPath = "Software\\Codemasters\\Flashpoint Resistance";
constexpr const char* GogGamesKeyPath = "Software\\GOG.com\\Games";

struct RegistrySource {
    std::unique_ptr<MachineHive> Hive;
    std::string WinePrefix;
    NamedIn Where;
};

std::string Shown(const std::string& path, const std::string& home)
{
    if (home.empty() || !path.starts_with(home + '/'))
        return path;
    std::string shown = path.substr(home.size());
    return shown.insert(0, 1, '~');
}

class Finder final {
public:
    explicit Finder(const Places& places) : Home(places.Home), ModsFolder(places.ModsFolder)
    {
        for (const std::string& prefix : places.WinePrefixes)
            AddWineRegistry(prefix, NamedIn::Kind::WinePrefix);
        Libraries = SteamLibraries(places.SteamFolders);
        for (const std::string& library : Libraries)
            AddWineRegistry(ProtonPrefix(library), NamedIn::Kind::ProtonPrefix);
        if (places.SystemRegistry)
            Registries.push_back({std::make_unique<SystemHive>(), {}, {NamedIn::Kind::Registry}});
        Found.DefaultPrefix = places.WinePrefixes.empty() ? std::string() : places.WinePrefixes.front();
    }

    Discovery Run()
    {
        Found.OperationFlashpointKey = FromKey(Game::OperationFlashpoint, Source::CodemastersKey,
                                               OperationFlashpointKeyPath, "main");
        FromKey(Game::OperationFlashpoint, Source::ColdWarAssaultKey,
                "Software\\Bohemia Interactive Studio\\ColdWarAssault", "MAIN");
        FromKey(Game::OperationFlashpoint, Source::SteamUninstallKey,
                "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Steam App 65790", "InstallLocation");
        FromGogKeys();
        FromSteamLibraries();
        Found.ResistanceKey = FromKey(Game::Resistance, Source::CodemastersKey, ResistanceKeyPath, "main");
        for (Install& install : Found.Installs) {
            install.HasResistance = install.ForGame == Game::OperationFlashpoint
                && platform::IsFolder(ResolveGameFolder(install.WinePrefix, install.InstallPath, ResistanceSuffix));
        }
        Found.ModFolders = ModAddonFolders();
        return std::move(Found);
    }

private:
    void AddWineRegistry(const std::string& prefix, NamedIn::Kind kind)
    {
        const bool known = std::ranges::any_of(Registries, [&](const RegistrySource& r) { return r.WinePrefix == prefix; });
        if (prefix.empty() || known || !platform::IsFolder(prefix))
            return;
        Registries.push_back({std::make_unique<WineHive>(prefix), prefix, {kind, Shown(prefix, Home)}});
    }

    // Tries the key in every registry; gives the key as the first registry that holds it has it.
    GameKey FromKey(Game game, Source source, const std::string& key, const std::string& name)
    {
        GameKey first;
        for (RegistrySource& registry : Registries) {
            const StringRead read = registry.Hive->Read(key, name);
            if (!read.KeyFound)
                continue;
            if (!first.Opened) {
                first.Opened = true;
                first.Main = read.Text.value_or(std::string());
                first.WinePrefix = registry.WinePrefix;
                first.Error = read.Problem;
            }
            if (read.Text)
                Add({game, source, *read.Text, registry.WinePrefix, registry.Where, false});
        }
        return first;
    }

    void FromGogKeys()
    {
        for (RegistrySource& registry : Registries) {
            for (const std::string& id : registry.Hive->SubKeys(GogGamesKeyPath)) {
                const std::string key = std::string(GogGamesKeyPath) + '\\' + id;
                const auto title = registry.Hive->Read(key, "gameName").Text;
                if (!title || title->find("Cold War Assault") == std::string::npos)
                    continue;
                if (const auto path = registry.Hive->Read(key, "path").Text)
                    Add({Game::OperationFlashpoint, Source::GogKey, *path, registry.WinePrefix, registry.Where, false});
            }
        }
    }

    void FromSteamLibraries()
    {
        for (const std::string& library : Libraries) {
            if (const auto folder = SteamInstallFolder(library))
                Add({Game::OperationFlashpoint, Source::SteamLibrary, *folder, {},
                     {NamedIn::Kind::SteamLibrary, Shown(library, Home)}, false});
        }
    }

    std::vector<std::string> ModAddonFolders() const
    {
        std::vector<std::string> folders;
        if (ModsFolder.empty())
            return folders;
        const std::string modsFolder = platform::WithTrailingSeparator(ModsFolder);
        for (const platform::FolderEntry& entry : platform::ListFolder(modsFolder).Entries) {
            if (!entry.IsFolder)
                continue;
            const std::string addons = ResolveGameFolder({}, modsFolder + entry.Name, AddonsSuffix);
            if (platform::IsFolder(addons))
                folders.push_back(addons);
        }
        // The listing's order says nothing; the picker shows them alike at every start.
        std::ranges::sort(folders);
        return folders;
    }

    void Add(Install install)
    {
        if (install.InstallPath.empty())
            return;
        const std::string folder = ResolveGameFolder(install.WinePrefix, install.InstallPath, "\\");
        if (!platform::IsFolder(folder))
            return;
        // The original Resistance shares the base game's folder, so a folder counts once per game.
        std::string identity = std::to_string(static_cast<int>(install.ForGame)) + platform::FolderIdentity(folder);
        if (std::ranges::find(Identities, identity) != Identities.end())
            return;
        Identities.push_back(std::move(identity));
        Found.Installs.push_back(std::move(install));
    }

    std::string Home;
    std::string ModsFolder;
    std::vector<RegistrySource> Registries;
    std::vector<std::string> Libraries;
    std::vector<std::string> Identities;
    Discovery Found;
};

const char* SuffixOf(Game game)
{
    return game == Game::Resistance ? ResistanceSuffix : AddonsSuffix;
}

std::string ShownFolder(const Install& install, Game game)
{
    return install.WinePrefix.empty() ? ResolveGameFolder({}, install.InstallPath, SuffixOf(game))
                                      : install.InstallPath + SuffixOf(game);
}

} // namespace

std::string NamedIn::Text() const
{
    switch (What) {
    case Kind::Nowhere: return {};
    case Kind::WinePrefix: return "Wine prefix " + Place;
    case Kind::ProtonPrefix: return "Proton prefix " + Place;
    case Kind::Registry: return "registry";
    case Kind::SteamLibrary: return "Steam library " + Place;
    }
    return {};
}

const Install* BestInstall(const Discovery& discovery, Game game)
{
    const auto& installs = discovery.Installs;
    const auto own = std::ranges::find_if(installs, [&](const Install& i) { return i.ForGame == game; });
    if (own != installs.end() || game == Game::OperationFlashpoint)
        return own != installs.end() ? &*own : nullptr;
    const auto base = std::ranges::find_if(installs, [](const Install& i) { return i.HasResistance; });
    return base != installs.end() ? &*base : nullptr;
}

Discovery Discover(const Places& places)
{
    return Finder(places).Run();
}

AddonFolderChoice ChooseAddonFolder(const Discovery& discovery, Game game)
{
    AddonFolderChoice choice;
    if (const Install* install = BestInstall(discovery, game)) {
        choice.Folder = ResolveGameFolder(install->WinePrefix, install->InstallPath, SuffixOf(game));
        choice.ShownFolder = ShownFolder(*install, game);
        choice.Where = install->Where;
        const std::string where = install->Where.Text();
        choice.Description = where.empty() ? choice.ShownFolder : choice.ShownFolder + " (" + where + ")";
        choice.Found = true;
        return choice;
    }
    const GameKey& key = game == Game::Resistance ? discovery.ResistanceKey : discovery.OperationFlashpointKey;
    const std::string& prefix = key.Opened ? key.WinePrefix : discovery.DefaultPrefix;
    choice.Folder = ResolveGameFolder(prefix, key.Main, SuffixOf(game));
    choice.Description = "not found";
    choice.Beep = !key.Opened;
    choice.Error = key.Error;
    return choice;
}

std::vector<std::string> FoundAddonFolders(const Discovery& discovery)
{
    std::vector<std::string> folders;
    // Two installs may reach one folder by other names (a link, a Steam folder linked to another).
    std::vector<std::string> identities;
    const auto add = [&](const std::string& folder) {
        if (!platform::IsFolder(folder))
            return;
        std::string identity = platform::FolderIdentity(folder);
        if (std::ranges::find(identities, identity) != identities.end())
            return;
        identities.push_back(std::move(identity));
        folders.push_back(folder);
    };
    for (const Install& install : discovery.Installs) {
        add(ResolveGameFolder(install.WinePrefix, install.InstallPath, SuffixOf(install.ForGame)));
        if (install.HasResistance)
            add(ResolveGameFolder(install.WinePrefix, install.InstallPath, ResistanceSuffix));
    }
    for (const std::string& folder : discovery.ModFolders)
        add(folder);
    return folders;
}

std::string GamePrefix(const Discovery& discovery)
{
    for (const Install& install : discovery.Installs) {
        if (!install.WinePrefix.empty())
            return install.WinePrefix;
        // A game that Steam installed runs in the Proton prefix beside it, when there is one.
        if (install.From == Source::SteamLibrary) {
            const auto apps = std::filesystem::path(install.InstallPath).parent_path().parent_path();
            const std::string proton = apps.string() + "/compatdata/" + SteamAppId + "/pfx";
            if (platform::IsFolder(proton))
                return proton;
        }
    }
    return discovery.DefaultPrefix;
}

} // namespace game
