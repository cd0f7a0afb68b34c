// Makes a game folder shaped like a real install, inside a Wine prefix of its own, to use the
// program on as a player would: demo_install FOLDER [ARCHIVES]. It prints the environment that
// points the program at it. Everything is made with the tests' own writers; the same FOLDER and
// count always give the same files.

#include "archive/binarized_config_writer.h"
#include "archive/lzss_packer.h"
#include "archive/pbo_writer.h"
#include "game/pe_writer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace archive_testing;
using namespace std::string_literals;

// Throws on failure; main catches it and ends with status 1. Missing folders on the way are
// created and an existing file is replaced, so callers may write in any order.
void Write(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open stays failed through the write, so this one check covers both.
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// The classes the game's own configs declare, as addons of its era require them.
const std::vector<std::string> GameClasses = {"BIS_WeaponPack", "BIS_Plane", "BIS_Car", "BIS_Ship"};
// Kept apart from GameClasses because the addons in the main AddOns folder may require only those;
// the other addon folders draw on both lists.
const std::vector<std::string> ResistanceClasses = {"BIS_Resistance", "BIS_WeaponPack2"};

struct Patch {
    std::string Class;
    std::vector<std::string> Required;
    // Held as text because PatchesText pastes it into the config as it stands, while PatchesTree
    // turns it into a float.
    std::string RequiredVersion = "1.85";
};

// Unlike PatchesTree, this also declares a CfgVehicles class and names it in units[]; a binarized
// archive carries CfgPatches alone.
std::string PatchesText(const Patch& patch)
{
    std::string required;
    // The opening quote is in both branches, so A and B become "A", "B", and an empty list leaves
    // requiredAddons[] = {}.
    for (const auto& name : patch.Required)
        required += (required.empty() ? "\"" : ", \"") + name + "\"";
    return "class CfgPatches\r\n{\r\n\tclass " + patch.Class + "\r\n\t{\r\n\t\tunits[] = {\"" + patch.Class
        + "_Unit\"};\r\n\t\tweapons[] = {};\r\n\t\trequiredVersion = " + patch.RequiredVersion
        + "; // tested with 1.85\r\n\t\trequiredAddons[] = {" + required + "};\r\n\t};\r\n};\r\n"
        + "class CfgVehicles\r\n{\r\n\tclass All {};\r\n\tclass " + patch.Class + "_Unit: All\r\n\t{\r\n"
        + "\t\tdisplayName = \"" + patch.Class + "\";\r\n\t};\r\n};\r\n";
}

// Takes several patches because one game config declares several classes; ArchiveBytes passes just
// one. The outermost class has no name and stands for the file itself.
ConfigClass PatchesTree(const std::vector<Patch>& patches)
{
    ConfigClass cfgPatches{"CfgPatches", "", {}};
    for (const auto& patch : patches) {
        ConfigArray required;
        for (const auto& name : patch.Required)
            required.emplace_back(name);
        cfgPatches.Entries.push_back(Class({patch.Class, "",
                                            {Array("units", {}), Array("weapons", {}),
                                             Value("requiredVersion", std::stof(patch.RequiredVersion)),
                                             Array("requiredAddons", required)}}));
    }
    return ConfigClass{"", "", {Class(cfgPatches)}};
}

// How the config of an archive is stored; real folders hold every one of these.
enum class Shape { Text, Packed, Binarized, OddCase, NoConfig, CutShort, WebPage, Encrypted, BadPacking };

// Deals shapes in a cycle of 20: three packed, three binarized, one odd case, one without a config
// and twelve plain text. Index 24 falls on 4 and is binarized. The damaged and encrypted shapes
// never come from here; MakeGame asks for them by name, so their number doesn't grow with the
// count.
Shape ShapeFor(int index)
{
    switch (index % 20) {
    case 3: case 8: case 13: return Shape::Packed;
    case 4: case 9: case 17: return Shape::Binarized;
    case 11: return Shape::OddCase;
    case 19: return Shape::NoConfig;
    default: return Shape::Text;
    }
}

// Every shape but WebPage gives an archive with the same header and the same two data members, so
// only the config differs. WebPage returns from inside the switch and drops the writer, since its
// file is no archive at all.
std::string ArchiveBytes(const Patch& patch, Shape shape)
{
    const std::string text = PatchesText(patch);
    const std::string model(3000, '\x11');
    PboWriter writer;
    writer.ProductHeader({"prefix", patch.Class});
    switch (shape) {
    case Shape::Text: writer.Member("config.cpp", text); break;
    case Shape::Packed: writer.PackedMember("config.cpp", text); break;
    case Shape::Binarized: writer.Member("config.bin", OffsetLayoutBytes(PatchesTree({patch}))); break;
    case Shape::OddCase: writer.Member("Config.cpp", text); break;
    case Shape::NoConfig: break;
    case Shape::Encrypted: writer.Member("config.cpp", text, EncryptedMethod); break;
    case Shape::BadPacking: writer.RawPackedMember("config.cpp", 4000, std::string(40, '\xff')); break;
    case Shape::CutShort: writer.Member("config.cpp", text); break;
    case Shape::WebPage: return "<!DOCTYPE html><html><body>Download limit reached</body></html>\n";
    }
    writer.Member("data\\body.paa", model).Member("model.p3d", model);
    std::string bytes = writer.Bytes();
    // Cut after the whole archive is built, so the beginning is exactly what a complete one would
    // have.
    if (shape == Shape::CutShort)
        bytes.resize(bytes.size() / 2);
    return bytes;
}

// One install's text as its players' systems wrote it: the code page, an addon whose file name
// goes beyond ASCII (Wine keeps it in UTF-8), and its name and a comment in the code page.
struct Language {
    unsigned CodePage;
    std::string FileName, ClassName, NameBytes, CommentBytes;
};

// A \x escape takes in every hex digit that follows, so a literal is split where the next
// character is one: "\xf8" "elo" keeps the e out of the escape, and "\xd2" "34" the 3.
const Language Languages[] = {
    {1250, "\u0160koda_105.pbo", "SKODA_105", "\x8akoda_105", "Tank pro mise na Nogov\xe9, p\xf8" "elo\x9e" "eno"},
    {1251, "\u0422\u0430\u043d\u043a_\u042234.pbo", "TANK_T34", "\xd2\xe0\xed\xea_\xd2" "34",
     "\xd1\xee\xe2\xe5\xf2\xf1\xea\xe8\xe9 \xf2\xe0\xed\xea"},
    {1252, "\u00dc" "ber_Jeep.pbo", "UBER_JEEP", "\xdc" "ber_Jeep", "\xdc" "berarbeitet f\xfcr 1.99"},
};

struct Folder {
    fs::path Path;
    std::string Prefix; // of its own classes
    int Archives = 0;
};

// The caller's shapeIndex goes on from folder to folder, so the cycle of ShapeFor doesn't restart
// in each. Changing the number of archives in one folder therefore changes the shapes in the
// folders made after it.
void MakeAddonFolder(const Folder& folder, const std::vector<std::string>& base, int& shapeIndex)
{
    std::string previous;
    for (int i = 0; i < folder.Archives; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%03d", i);
        // Base classes are handed out in turn: with the four game classes, OFP_006 requires the
        // third, BIS_Car.
        Patch patch{folder.Prefix + "_" + number, {base[static_cast<std::size_t>(i) % base.size()]}};
        // Every seventh archive also requires its neighbour, which makes chains between addons:
        // OFP_006 requires OFP_005. Some neighbours are hidden ones, as OFP_047.pbx is for
        // OFP_048.
        if (i % 7 == 6 && !previous.empty())
            patch.Required.push_back(previous);
        previous = patch.Class;
        // Numbers ending in 7 get the .pbx extension, so OFP_007 is hidden.
        const bool hidden = i % 10 == 7;
        Write(folder.Path / (patch.Class + (hidden ? ".pbx" : ".pbo")), ArchiveBytes(patch, ShapeFor(shapeIndex++)));
    }
}

void MakeGame(const fs::path& game, int archives, const Language& language)
{
    Write(game / "FlashpointResistance.exe", game_testing::ProgramBytes({}));
    Write(game / "bin" / "config.bin",
          OffsetLayoutBytes(PatchesTree({{GameClasses[0], {}}, {GameClasses[1], {}}, {GameClasses[2], {}},
                                         {GameClasses[3], {}}})));
    // Uses the other binarized layout than bin/config.bin, so each install has a game config in
    // both.
    Write(game / "Res" / "bin" / "config.bin",
          TableLayoutBytes(PatchesTree({{ResistanceClasses[0], {}}, {ResistanceClasses[1], {}}}), 2));
    for (const char* name : {"Data.pbo", "Data3D.pbo", "Sound.pbo"})
        Write(game / "DTA" / name, PboWriter().Member("data\\a.paa", std::string(2000, '\x22')).Bytes());
    Write(game / "Res" / "Dta" / "Data3D.pbo", PboWriter().Member("data3d\\b.p3d", std::string(2000, '\x33')).Bytes());

    int shapeIndex = 0;
    std::vector<std::string> all = GameClasses;
    all.insert(all.end(), ResistanceClasses.begin(), ResistanceClasses.end());
    // A count of 300 gives 180 OFP, 60 RES, 30 ECP, 25 WGL and 5 FDF archives. The least that main
    // accepts, 50, gives 30, 10, 5, 0 and 5; a much smaller count would make the WGL share
    // negative. The ten special archives below come on top of the count.
    const int resistance = archives / 5, mods = archives / 5;
    MakeAddonFolder({game / "AddOns", "OFP", archives - resistance - mods}, GameClasses, shapeIndex);
    MakeAddonFolder({game / "Res" / "AddOns", "RES", resistance}, all, shapeIndex);
    MakeAddonFolder({game / "@ECP" / "addons", "ECP", mods / 2}, all, shapeIndex);
    MakeAddonFolder({game / "@WGL" / "AddOns", "WGL", mods - mods / 2 - 5}, all, shapeIndex);
    MakeAddonFolder({game / "FDF" / "addons", "FDF", 5}, all, shapeIndex);

    // The real problems among them: an archive of every damaged kind, a class nobody declares,
    // one that only a hidden archive declares, a version above the game's, a class twice.
    const fs::path res = game / "Res" / "AddOns";
    Write(res / "Broken_Cut.pbo", ArchiveBytes({"BROKEN_CUT", {"BIS_Resistance"}}, Shape::CutShort));
    Write(res / "Broken_Download.pbo", ArchiveBytes({"BROKEN_WEB", {}}, Shape::WebPage));
    Write(res / "Locked.pbo", ArchiveBytes({"LOCKED", {"BIS_Resistance"}}, Shape::Encrypted));
    Write(res / "BadPacking.pbo", ArchiveBytes({"BAD_PACKING", {}}, Shape::BadPacking));
    Write(res / "JAM_Core.pbx", ArchiveBytes({"JAM_Core", {"BIS_Resistance"}}, Shape::Packed));
    Write(res / "JAM_Magazines.pbo", ArchiveBytes({"JAM_Magazines", {"JAM_Core"}}, Shape::Text));
    Write(res / "FFUR_T80.pbo", ArchiveBytes({"FFUR_T80", {"BIS_Resistance", "FFUR_Core"}}, Shape::Text));
    Write(res / "Future_Sight.pbo", ArchiveBytes({"FUTURE_SIGHT", {"BIS_Resistance"}, "2.01"}, Shape::Text));
    // RES_000 is also the first class that MakeAddonFolder makes in this folder, which gives the
    // class declared twice.
    Write(res / "Tanks_Copy.pbo", ArchiveBytes({"RES_000", {"BIS_Resistance"}}, Shape::Binarized));
    Write(res / language.FileName, ArchiveBytes({language.ClassName, {"BIS_Resistance"}}, Shape::Packed));

    // Comments in the code page of the players' systems, in both formats.
    Write(res / "comments.txt", "//JAM_CoreMagazines for every JAM weapon\r\n//" + language.NameBytes
                                    + language.CommentBytes + "\r\n//RES_003Made for the desert missions\r\n");
    // The s suffix keeps the NUL bytes; as plain C strings these literals would end at their first
    // byte. Here a NUL parts class from comment, while in comments.txt the two run together.
    Write(game / "AddOns" / "comments.dat",
          "\0OFP_001\0"s + language.CommentBytes + "\0OFP_002\0Heavy armour\0\0"s);
    Write(game / "@WGL" / "AddOns" / "comments.dat", "\0WGL_000\0"s + language.CommentBytes + "\0\0"s);

    // Missions: what each needs, in a folder and packed.
    const std::string sqm = "version=11;\r\nclass Mission\r\n{\r\n\taddOns[]=\r\n\t{\r\n\t\t\"BIS_Resistance\",\r\n"
                            "\t\t\"JAM_Magazines\"\r\n\t};\r\n\taddOnsAuto[]={\"RES_001\"};\r\n\trandomSeed=42;\r\n};\r\n"
                            "class Intro\r\n{\r\n\taddOns[]={};\r\n};\r\n";
    // JAM_Magazines in turn requires JAM_Core, which only the hidden JAM_Core.pbx declares, so
    // that gap appears one step beyond the mission's own list.
    Write(game / "MPMissions" / "1-8_Coop_Nogova.Noe" / "mission.sqm", sqm);
    Write(game / "MPMissions" / "CTI_Everon.Eden.pbo", PboWriter().PackedMember("mission.sqm", sqm).Bytes());
    // TANK_T34 exists only in an install made for code page 1251; FFUR_Core is declared in none.
    Write(game / "MPMissions" / "Tank_Hunt.Malden" / "mission.sqm",
          "class Mission\r\n{\r\n\taddOns[]={\"BIS_Resistance\",\"FFUR_Core\",\"TANK_T34\"};\r\n};\r\n");
    Write(game / "Users" / "Player" / "UserInfo.cfg", "name=\"Player\";\r\n");
}

void MakePrefix(const fs::path& prefix, unsigned codePage)
{
    fs::create_directories(prefix / "dosdevices");
    // The target is relative to dosdevices, so the prefix can be moved whole. drive_c itself
    // appears only when MakeGame writes into it.
    fs::create_symlink("../drive_c", prefix / "dosdevices" / "c:");
    // Backslashes are doubled in the registry file and again in the literal, hence four.
    // C:\Games\OFP must stay in step with the folder that main gives MakeGame.
    Write(prefix / "system.reg",
          "WINE REGISTRY Version 2\n\n"
          "[Software\\\\Codemasters\\\\Operation Flashpoint] 1600000000\n\"main\"=\"C:\\\\Games\\\\OFP\"\n\n"
          "[Software\\\\Codemasters\\\\Flashpoint Resistance] 1600000000\n\"main\"=\"C:\\\\Games\\\\OFP\"\n\n"
          "[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\CodePage] 1600000000\n\"ACP\"=\""
              + std::to_string(codePage) + "\"\n");
}

// Gives null for a code page without a row, which main refuses; text that is no number becomes 0
// and ends there too.
const Language* LanguageOf(unsigned codePage)
{
    for (const auto& language : Languages)
        if (language.CodePage == codePage)
            return &language;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 4) {
        std::cerr << "usage: demo_install FOLDER [ARCHIVES [CODEPAGE]]\n";
        return 2;
    }
    // Made absolute because the printed variables must hold from whatever directory the program is
    // started in.
    const fs::path root = fs::absolute(argv[1]);
    const int archives = argc >= 3 ? std::atoi(argv[2]) : 300;
    const Language* language = LanguageOf(argc == 4 ? static_cast<unsigned>(std::atoi(argv[3])) : 1251);
    if (archives < 50 || language == nullptr) {
        std::cerr << "demo_install: at least 50 archives, and code page 1250, 1251 or 1252\n";
        return 2;
    }
    // An existing folder is accepted only while empty. A run that failed halfway leaves its files,
    // so the folder must be cleared before another try.
    if (fs::exists(root) && !fs::is_empty(root)) {
        std::cerr << "demo_install: " << root << " is not empty\n";
        return 1;
    }
    try {
        MakePrefix(root / "prefix", language->CodePage);
        MakeGame(root / "prefix" / "drive_c" / "Games" / "OFP", archives, *language);
        for (const char* folder : {"home", "config", "cache", "state", "data"})
            fs::create_directories(root / folder);
    } catch (const std::exception& error) {
        std::cerr << "demo_install: " << error.what() << "\n";
        return 1;
    }
    // Printed only once everything is made, and errors go to the other stream, so captured output
    // is the environment or nothing.
    std::cout << "WINEPREFIX=" << (root / "prefix").string() << " HOME=" << (root / "home").string()
              << " XDG_CONFIG_HOME=" << (root / "config").string() << " XDG_CACHE_HOME=" << (root / "cache").string()
              << " XDG_STATE_HOME=" << (root / "state").string() << " XDG_DATA_HOME=" << (root / "data").string()
              << "\n";
    return 0;
}
