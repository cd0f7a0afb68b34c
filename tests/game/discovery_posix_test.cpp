#include "game/discovery.h"
#include "game/places.h"
#include "platform/reg_file.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using game::Game;
using game::Source;

constexpr const char* CwaFolder = "ARMA Cold War Assault";

// Registry lines in the form of a Wine system.reg: key names with doubled backslashes.
std::string Key(const std::string& path)
{
    std::string escaped;
    for (const char c : path)
        escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return "[" + escaped + "] 1600000000\n";
}

std::string Value(const std::string& name, const std::string& text)
{
    std::string escaped;
    for (const char c : text)
        escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return "\"" + name + "\"=\"" + escaped + "\"\n";
}

// A made-up home with a Wine prefix at ~/.wine, Steam in ~/.local/share/Steam and nothing else.
class DiscoveryTest : public ::testing::Test {
protected:
    DiscoveryTest() { fs::create_directories(Home); }

    game::Places Places() const { return game::UnixPlaces({Home, {}, {}}); }
    game::Discovery Discover() const { return game::Discover(Places()); }

    // A prefix whose drive C: holds the game's folders as they ship.
    void MakePrefix(const std::string& prefix, const std::string& registry) const
    {
        fs::create_directories(prefix + "/dosdevices");
        fs::create_directories(prefix + "/drive_c");
        if (!fs::exists(fs::symlink_status(prefix + "/dosdevices/c:")))
            fs::create_directory_symlink("../drive_c", prefix + "/dosdevices/c:");
        Temp.Write(Relative(prefix) + "/system.reg",
                   "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n" + registry);
    }

    void MakeGameFolder(const std::string& folder) const
    {
        fs::create_directories(folder + "/AddOns");
        fs::create_directories(folder + "/Res/AddOns");
    }

    // A library that holds the game in steamapps/common.
    void MakeSteamGame(const std::string& library, const std::string& apps = "steamapps") const
    {
        MakeGameFolder(library + "/" + apps + "/common/" + CwaFolder);
        Temp.Write(Relative(library) + "/" + apps + "/appmanifest_65790.acf",
                   "\"AppState\"\n{\n\t\"appid\"\t\t\"65790\"\n\t\"installdir\"\t\t\"" + std::string(CwaFolder)
                       + "\"\n}\n");
    }

    void WriteLibraryFolders(const std::string& text) const
    {
        fs::create_directories(Steam + "/steamapps");
        Temp.Write(Relative(Steam) + "/steamapps/libraryfolders.vdf", text);
    }

    std::string Relative(const std::string& path) const { return path.substr(Temp.Path().size()); }

    testing_support::TempFolder Temp;
    const std::string Home = Temp / "home";
    const std::string Wine = Home + "/.wine";
    const std::string Steam = Home + "/.local/share/Steam";
    const std::string Library = Temp / "library";
};

TEST_F(DiscoveryTest, ProtonPrefixAndASecondSteamLibraryGiveTheSteamInstall)
{
    fs::create_directories(Steam);
    WriteLibraryFolders("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + Steam
                        + "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + Library + "\"\n\t}\n}\n");
    MakeSteamGame(Library);
    const std::string proton = Library + "/steamapps/compatdata/65790/pfx";
    MakePrefix(proton, Key("System\\CurrentControlSet\\Control\\Nls\\CodePage") + Value("ACP", "1250"));

    const auto found = Discover();

    const std::string game = Library + "/steamapps/common/" + CwaFolder;
    const auto ofp = game::ChooseAddonFolder(found, Game::OperationFlashpoint);
    EXPECT_EQ(ofp.Folder, game + "/AddOns/");
    EXPECT_EQ(ofp.Description, game + "/AddOns/ (Steam library " + Library + ")");
    EXPECT_FALSE(ofp.Beep);
    EXPECT_EQ(game::ChooseAddonFolder(found, Game::Resistance).Folder, game + "/Res/AddOns/");
    EXPECT_EQ(game::GamePrefix(found), proton) << "the game's text is in the code page of its Proton prefix";
}

TEST_F(DiscoveryTest, ColdWarAssaultKeyUnderWow6432NodeInTheWinePrefix)
{
    MakePrefix(Wine, Key("Software\\Wow6432Node\\Bohemia Interactive Studio\\ColdWarAssault")
                         + Value("MAIN", "C:\\Games\\CWA"));
    MakeGameFolder(Wine + "/drive_c/Games/CWA");

    const auto found = Discover();

    ASSERT_EQ(found.Installs.size(), 1U);
    EXPECT_EQ(found.Installs[0].From, Source::ColdWarAssaultKey);
    const auto ofp = game::ChooseAddonFolder(found, Game::OperationFlashpoint);
    EXPECT_EQ(ofp.Folder, Wine + "/dosdevices/c:/Games/CWA/AddOns/");
    EXPECT_EQ(ofp.Description, "C:\\Games\\CWA\\addons\\ (Wine prefix ~/.wine)");
    EXPECT_EQ(game::GamePrefix(found), Wine);
}

TEST_F(DiscoveryTest, CodemastersKeyWinsOverEveryOtherSource)
{
    MakePrefix(Wine, Key("Software\\Codemasters\\Operation Flashpoint") + Value("main", "C:\\Games\\OFP")
                         + Key("Software\\Bohemia Interactive Studio\\ColdWarAssault") + Value("MAIN", "C:\\CWA")
                         + Key("Software\\Codemasters\\Flashpoint Resistance") + Value("main", "C:\\Games\\OFP"));
    fs::create_directories(Wine + "/drive_c/Games/OFP/AddOns");
    fs::create_directories(Wine + "/drive_c/Games/OFP/Res/AddOns");
    MakeGameFolder(Wine + "/drive_c/CWA");
    fs::create_directories(Steam);
    MakeSteamGame(Steam);

    const auto found = Discover();

    ASSERT_EQ(found.Installs.size(), 4U);
    EXPECT_EQ(found.Installs[0].From, Source::CodemastersKey);
    EXPECT_EQ(found.Installs[1].From, Source::ColdWarAssaultKey);
    EXPECT_EQ(found.Installs[2].From, Source::SteamLibrary);
    EXPECT_EQ(found.Installs[3].ForGame, Game::Resistance);
    EXPECT_EQ(game::ChooseAddonFolder(found, Game::OperationFlashpoint).Folder,
              Wine + "/dosdevices/c:/Games/OFP/AddOns/");
    EXPECT_EQ(game::ChooseAddonFolder(found, Game::Resistance).Folder, Wine + "/dosdevices/c:/Games/OFP/Res/AddOns/");
    // Every edition's folders, each once, for the picker.
    EXPECT_EQ(game::FoundAddonFolders(found),
              (std::vector<std::string>{Wine + "/dosdevices/c:/Games/OFP/AddOns/",
                                        Wine + "/dosdevices/c:/Games/OFP/Res/AddOns/",
                                        Wine + "/dosdevices/c:/CWA/AddOns/", Wine + "/dosdevices/c:/CWA/Res/AddOns/",
                                        Steam + "/steamapps/common/" + CwaFolder + "/AddOns/",
                                        Steam + "/steamapps/common/" + CwaFolder + "/Res/AddOns/"}));
}

TEST_F(DiscoveryTest, TheFolderPickerIsOfferedEachFolderOnceByWhatItNames)
{
    // The expansion's key names the base game's folder through a link.
    MakePrefix(Wine, Key("Software\\Codemasters\\Operation Flashpoint") + Value("main", "C:\\Games\\OFP")
                         + Key("Software\\Codemasters\\Flashpoint Resistance") + Value("main", "C:\\Games\\Link"));
    MakeGameFolder(Wine + "/drive_c/Games/OFP");
    fs::create_directory_symlink("OFP", Wine + "/drive_c/Games/Link");

    const auto found = Discover();

    ASSERT_EQ(found.Installs.size(), 2U);
    EXPECT_EQ(game::FoundAddonFolders(found), (std::vector<std::string>{Wine + "/dosdevices/c:/Games/OFP/AddOns/",
                                                                        Wine + "/dosdevices/c:/Games/OFP/Res/AddOns/"}));
}

TEST_F(DiscoveryTest, EachRegistrySourceIsFoundAndAMissingFolderIsPassedOver)
{
    const struct {
        std::string Registry;
        Source Expected;
    } cases[] = {
        {Key("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Steam App 65790")
             + Value("InstallLocation", "C:\\Game"),
         Source::SteamUninstallKey},
        {Key("Software\\GOG.com\\Games\\1207658680") + Value("gameName", "Other Game") + Value("path", "C:\\Other")
             + Key("Software\\Wow6432Node\\GOG.com\\Games\\1207658681")
             + Value("gameName", "Arma: Cold War Assault") + Value("path", "C:\\Game"),
         Source::GogKey},
        // The first key names a folder that is gone, so the next source counts.
        {Key("Software\\Codemasters\\Operation Flashpoint") + Value("main", "C:\\Gone")
             + Key("Software\\Bohemia Interactive Studio\\ColdWarAssault") + Value("MAIN", "C:\\Game"),
         Source::ColdWarAssaultKey},
    };
    MakeGameFolder(Wine + "/drive_c/Game");
    fs::create_directories(Wine + "/drive_c/Other");
    for (const auto& c : cases) {
        MakePrefix(Wine, c.Registry);
        const auto found = Discover();
        ASSERT_EQ(found.Installs.size(), 1U) << c.Registry;
        EXPECT_EQ(found.Installs[0].From, c.Expected) << c.Registry;
        EXPECT_EQ(game::ChooseAddonFolder(found, Game::OperationFlashpoint).Folder,
                  Wine + "/dosdevices/c:/Game/AddOns/");
    }
}

TEST_F(DiscoveryTest, OldLibraryFormatOldSpellingAndFlatpakSteam)
{
    const std::string flatpak = Home + "/.var/app/com.valvesoftware.Steam/.local/share/Steam";
    fs::create_directories(flatpak + "/SteamApps");
    Temp.Write(Relative(flatpak) + "/SteamApps/libraryfolders.vdf",
               "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1\"\n\t\"1\"\t\t\"" + Library + "\"\n}\n");
    MakeSteamGame(Library, "SteamApps");

    const auto found = Discover();

    EXPECT_EQ(game::ChooseAddonFolder(found, Game::OperationFlashpoint).Folder,
              Library + "/SteamApps/common/" + CwaFolder + "/AddOns/");
    EXPECT_EQ(game::GamePrefix(found), Wine) << "without a Proton prefix the default one counts";
}

TEST_F(DiscoveryTest, DamagedSteamFilesGiveNoLibrary)
{
    const std::string good = "\"libraryfolders\" { \"1\" { \"path\" \"" + Library + "\" } }";
    const std::string manifest = "\"AppState\" { \"installdir\" \"" + std::string(CwaFolder) + "\" }";
    const struct {
        std::string Libraries;
        std::string Manifest;
    } cases[] = {
        {good.substr(0, good.size() - 3), manifest},
        {good + std::string(5 * 1024 * 1024, ' '), manifest},
        {"\"libraryfolders\" { \"1\" { \"path\" \"" + Library + "\" } } }", manifest},
        {good, manifest.substr(0, manifest.size() - 10)},
        {good, "\"AppState\" { \"installdir\" \"../../elsewhere\" }"},
        {good, "\"AppState\" { \"installdir\" { } }"},
        {good, manifest + std::string(5 * 1024 * 1024, '\n')},
    };
    fs::create_directories(Steam);
    MakeSteamGame(Library);
    for (const auto& c : cases) {
        WriteLibraryFolders(c.Libraries);
        Temp.Write("library/steamapps/appmanifest_65790.acf", c.Manifest);
        const auto found = Discover();
        EXPECT_TRUE(found.Installs.empty()) << c.Libraries.substr(0, 80) << " / " << c.Manifest.substr(0, 80);
    }
    WriteLibraryFolders(good);
    Temp.Write("library/steamapps/appmanifest_65790.acf", manifest);
    EXPECT_EQ(Discover().Installs.size(), 1U) << "the same files whole give the library";
}

TEST_F(DiscoveryTest, NothingFoundKeepsTheOriginalRule)
{
    auto found = Discover();
    auto choice = game::ChooseAddonFolder(found, Game::OperationFlashpoint);
    EXPECT_EQ(choice.Folder, "/addons/");
    EXPECT_EQ(choice.Description, "not found");
    EXPECT_TRUE(choice.Beep);
    EXPECT_EQ(game::ChooseAddonFolder(found, Game::Resistance).Folder, "/res/addons/");

    // A key without "main" opens, so nothing beeps.
    MakePrefix(Wine, Key("Software\\Codemasters\\Operation Flashpoint") + Value("other", "x"));
    choice = game::ChooseAddonFolder(Discover(), Game::OperationFlashpoint);
    EXPECT_FALSE(choice.Beep);
    EXPECT_EQ(choice.Folder, "/addons/");

    // A key whose folder is gone is still the folder shown, as before.
    MakePrefix(Wine, Key("Software\\Codemasters\\Operation Flashpoint") + Value("main", "C:\\Gone"));
    EXPECT_EQ(game::ChooseAddonFolder(Discover(), Game::OperationFlashpoint).Folder,
              Wine + "/dosdevices/c:/Gone/addons/");

    MakePrefix(Wine, Key("Software\\Codemasters\\Operation Flashpoint") + "\"main\"=dword:00000001\n");
    choice = game::ChooseAddonFolder(Discover(), Game::OperationFlashpoint);
    EXPECT_EQ(choice.Error, platform::InvalidDataType("main"));
    EXPECT_EQ(choice.Error->Text, "Invalid data type for 'main'");
    EXPECT_FALSE(choice.Beep);
}

TEST_F(DiscoveryTest, ResistanceOfColdWarAssaultOnlyWhereItsFolderExists)
{
    MakePrefix(Wine, Key("Software\\Bohemia Interactive Studio\\ColdWarAssault") + Value("MAIN", "C:\\NoRes")
                         + Key("Software\\GOG.com\\Games\\1") + Value("gameName", "Cold War Assault")
                         + Value("path", "C:\\WithRes"));
    fs::create_directories(Wine + "/drive_c/NoRes/AddOns");
    MakeGameFolder(Wine + "/drive_c/WithRes");

    const auto found = Discover();

    EXPECT_EQ(game::ChooseAddonFolder(found, Game::OperationFlashpoint).Folder, Wine + "/dosdevices/c:/NoRes/AddOns/");
    const auto resistance = game::ChooseAddonFolder(found, Game::Resistance);
    EXPECT_EQ(resistance.Folder, Wine + "/dosdevices/c:/WithRes/Res/AddOns/");
    EXPECT_EQ(resistance.Description, "C:\\WithRes\\res\\addons\\ (Wine prefix ~/.wine)");
}

TEST_F(DiscoveryTest, ModFoldersWithAnAddonsFolderAreOffered)
{
    const std::string mods = Home + "/.local/share/Cold War Assault/Mods";
    fs::create_directories(mods + "/b_mod/AddOns");
    fs::create_directories(mods + "/a_mod/addons");
    fs::create_directories(mods + "/no_addons/other");
    Temp.Write(Relative(mods) + "/file_mod", "");

    const auto found = Discover();

    EXPECT_EQ(found.ModFolders, (std::vector<std::string>{mods + "/a_mod/addons/", mods + "/b_mod/AddOns/"}));
    EXPECT_EQ(game::FoundAddonFolders(found), found.ModFolders);
}

TEST_F(DiscoveryTest, ThePlacesOfAUnixEnvironment)
{
    auto places = game::UnixPlaces({"/home/me/", "", ""});
    EXPECT_EQ(places.WinePrefixes, std::vector<std::string>{"/home/me/.wine"});
    EXPECT_EQ(places.SteamFolders,
              (std::vector<std::string>{"/home/me/.steam/steam", "/home/me/.local/share/Steam",
                                        "/home/me/.var/app/com.valvesoftware.Steam/.local/share/Steam"}));
    EXPECT_EQ(places.ModsFolder, "/home/me/.local/share/Cold War Assault/Mods");
    EXPECT_FALSE(places.SystemRegistry);

    places = game::UnixPlaces({"/home/me", "/games/prefix/", "/data"});
    EXPECT_EQ(places.WinePrefixes, std::vector<std::string>{"/games/prefix"});
    EXPECT_EQ(places.ModsFolder, "/data/Cold War Assault/Mods");
    EXPECT_EQ(game::UnixPlaces({"/home/me", "", "relative"}).ModsFolder, "/home/me/.local/share/Cold War Assault/Mods");

    places = game::UnixPlaces({});
    EXPECT_TRUE(places.WinePrefixes.empty());
    EXPECT_TRUE(places.SteamFolders.empty());
    EXPECT_TRUE(places.ModsFolder.empty());
}

TEST_F(DiscoveryTest, ALinkedSteamFolderAndAPrefixNamedTwiceCountOnce)
{
    fs::create_directories(Steam);
    fs::create_directories(Home + "/.steam");
    fs::create_directory_symlink(Steam, Home + "/.steam/steam");
    MakeSteamGame(Steam);
    const std::string proton = Steam + "/steamapps/compatdata/65790/pfx";
    MakePrefix(proton, Key("Software\\Bohemia Interactive Studio\\ColdWarAssault") + Value("MAIN", "C:\\CWA"));
    MakeGameFolder(proton + "/drive_c/CWA");

    auto places = Places();
    places.WinePrefixes = {proton};
    const auto found = game::Discover(places);

    ASSERT_EQ(found.Installs.size(), 2U);
    EXPECT_EQ(found.Installs[0].Where.Text(), "Wine prefix ~/.local/share/Steam/steamapps/compatdata/65790/pfx");
    EXPECT_EQ(found.Installs[0].Where.What, game::NamedIn::Kind::WinePrefix);
    EXPECT_EQ(found.Installs[1].From, Source::SteamLibrary);
}

} // namespace
