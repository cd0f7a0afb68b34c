// Writes the starting corpus of one fuzz target: a few well-formed files made by our own writers,
// so that the fuzzer starts from inputs that reach deep into each reader.
#include "archive/binarized_config_writer.h"
#include "archive/lzss_packer.h"
#include "archive/pbo_writer.h"
#include "check/index_cache.h"
#include "comments/comment_files.h"
#include "game/pe_writer.h"
#include "journal/journal_format.h"
#include "config/configuration_file.h"
#include "download/download_writer.h"
#include "mods/mod_set_file.h"
#include "platform/reg_file.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using Seeds = std::map<std::string, std::string>; // file name, content

const std::string ConfigText = "class CfgPatches\r\n{\r\n\tclass Tanks\r\n\t{\r\n\t\tunits[] = {\"T72\"};\r\n"
                               "\t\trequiredVersion = 1.85;\r\n\t};\r\n};\r\n";

Seeds ArchiveSeeds()
{
    using archive_testing::PboWriter;
    return {
        {"plain.pbo", PboWriter().Member("data\\tex.paa", "texture").Member("config.cpp", ConfigText).Bytes()},
        {"header.pbo", PboWriter()
                           .ProductHeader({"prefix", "tanks", "version", "1.2"})
                           .Member("config.cpp", ConfigText)
                           .Bytes()},
        {"unnamed_first.pbo", PboWriter()
                                  .Member("", "", archive_testing::PackedMethod)
                                  .Member("config.cpp", ConfigText)
                                  .Bytes()},
        {"stored_as_packed.pbo", PboWriter()
                                     .Member("a.txt", "\x01\xFFpacked\x80", archive_testing::PackedMethod)
                                     .Member("config.cpp", "class CfgPatches { requiredVersion = 2; };")
                                     .Bytes()},
        {"packed.pbo", PboWriter()
                           .PackedMember("data\\tex.paa", std::string(300, ' ') + "texture")
                           .PackedMember("Config.cpp", ConfigText + ConfigText)
                           .Member("config.bin", "\0raP"s)
                           .Bytes()},
        {"encrypted.pbo", PboWriter()
                              .ProductHeader({"prefix", "tanks", "encryption", "x"})
                              .Member("config.cpp", ConfigText, archive_testing::EncryptedMethod)
                              .Bytes()},
        {"config.cpp", ConfigText},
    };
}

Seeds BinarizedConfigSeeds()
{
    using namespace archive_testing;
    ConfigClass root{"",
                     "",
                     {Value("author", "Some \"One\""),
                      Class({"CfgPatches",
                             "",
                             {Class({"Tanks",
                                     "",
                                     {Array("units", {"T72", "T80"}), Value("requiredVersion", 1.85f),
                                      Array("requiredAddons", {})}})}}),
                      Class({"CfgVehicles",
                             "",
                             {Class({"Tank", "", {}}),
                              Class({"T72", "Tank",
                                     {Value("armor", std::int32_t{400}),
                                      Array("weapons", {"Gun", std::int32_t{3}, ConfigArray{0.25f, ConfigArray{"T72"}}}),
                                      Value("model", "T72")}})}})}};
    Seeds seeds = {
        {"version2.bin", TableLayoutBytes(root, 2)},
        {"version3.bin", TableLayoutBytes(root, 3)},
        {"version4.bin", TableLayoutBytes(root, 4)},
    };
    root.Entries.push_back(Extern("CfgSounds"));
    root.Entries.push_back(Delete("Old"));
    root.Entries.push_back(AppendArray("units", {"T90"}));
    seeds.emplace("later.bin", OffsetLayoutBytes(root));
    return seeds;
}

// The original size, then the stream.
std::string SizedStream(const std::string& data)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((data.size() >> (8 * i)) & 0xFF);
    return bytes + archive_testing::PackLzss(data);
}

Seeds LzssSeeds()
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    return {
        {"config", SizedStream(ConfigText + ConfigText + ConfigText)},
        {"blanks", SizedStream(std::string(100, ' ') + "x" + std::string(5000, 'y'))},
        {"bytes", SizedStream(bytes + bytes)},
        {"empty", SizedStream("")},
    };
}

Seeds PatchesSeeds()
{
    return {
        {"config.cpp", ConfigText},
        {"every_field.cpp", "class CfgPatches\r\n{\r\n\tclass Tanks_T72\r\n\t{\r\n"
                            "\t\tunits[] = {\"T72\", \"T72_Desert\"};\r\n\t\tweapons[] = {};\r\n"
                            "\t\trequiredVersion = 1.85;\r\n\t\trequiredAddons[] = {\"BIS_Resistance\"};\r\n"
                            "\t\tauthor = \"Some \"\"one\"\"\";\r\n\t\tversion = '1.2';\r\n\t};\r\n};\r\n"},
        {"directives.cpp", "#include \"data\\cfg.hpp\"\n#include <../x.hpp>\n#define NAME Tanks\n"
                           "#define LIST \"a\", \\\n {b}\n#define CALL(x) class x {};\n#ifdef NAME\n#ifndef LIST\n"
                           "#else\nclass CfgPatches { class NAME { units[] = {LIST}; units[] += {CALL(1)}; }; };\n"
                           "#endif\n#endif\n#undef NAME\n"},
        {"skipped.cpp", "// class CfgPatches {\n/* } */ enum { a = 1, b };\nclass CfgVehicles { class T: B "
                        "{ name = \"}{ //\"; arr[] = {1, {2}}; class Inner; }; delete X; };\n"
                        "class CfgPatches { class A: B; class C; delete A; class D { version = 1.2.3 } }\n"},
    };
}

Seeds CommentSeeds()
{
    const comments::CommentList own = {"Tanks\0heavy armour"s, "Jeeps\0fast\r\nand light"s, "Empty\0"s};
    const comments::CommentList dkm = {"Tanksheavy armour\r\n", "Jeepsfast"};
    return {
        {"comments.dat", comments::FormatComments(own, comments::CommentStyle::Brimvale)},
        {"comments.txt", comments::FormatComments(dkm, comments::CommentStyle::DkmMod)},
    };
}

Seeds ConfigurationSeeds()
{
    return {
        {"setup.fac", config::FormatConfiguration({"a.pbo", "Tanks.pbo"}, {"c.pbx"})},
        {"empty.fac", config::FormatConfiguration({}, {})},
    };
}

Seeds JournalSeeds()
{
    const journal::BatchHeader header{"01-2-0", journal::BatchKind::Change, "hide of 2 addons", "hiding 2 addons in",
                                      "/games/addons/", "", 1700000000};
    const std::vector<journal::Step> steps{
        {journal::StepKind::Rename, "/games/addons/A.pbo", "/games/addons/A.pbx", {}},
        {journal::StepKind::Trash, "/games/addons/B.pbo", {}, {}},
        {journal::StepKind::Replace, "/games/addons/comments.txt", "-", "0123456789abcdef"},
        {journal::StepKind::MakeFolder, "/games/@ECP/", {}, {}},
        {journal::StepKind::Place, "/games/@ECP/ecp.pbo", "/games/@ECP/.brimvale-x1", {}}};
    const std::string plan = journal::EncodePlan(header, steps);
    return {
        {"ended.bvj", plan + journal::DoneMark() + journal::IntentMark("/t/files/B.pbo", "/t/info/B.pbo.trashinfo")
                          + journal::DoneMark() + journal::IntentMark("/s/k.kept", "") + journal::LeftMark("-")
                          + journal::RevertedMark() + journal::EndMark()},
        {"stopped.bvj", plan + journal::DoneMark() + journal::FailedMark()},
    };
}

Seeds RegistrySeeds()
{
    platform::RegFile settings;
    platform::RegKey& key = settings.AddKey("HKEY_CURRENT_USER\\Software\\Dunmarrow\\Brimvale");
    key.SetValue({.Name = "DKMStyle", .Type = platform::RegType::Number, .Number = 1});
    key.SetValue({.Name = "Path", .Type = platform::RegType::String, .Text = "C:\\Games\\\"OFP\""});
    key.SetValue({.Name = "Blob", .Type = platform::RegType::Other, .Data = "hex(2):25,00,\\\n  41,00"});
    settings.AddKey("HKEY_CURRENT_USER\\Software\\Empty");
    // Wine writes its own files; this is the shape of its system.reg.
    const std::string system = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n\n"
                               "[Software\\\\Codemasters\\\\Operation Flashpoint] 1700000000\n"
                               "#time=1d9e0f0a0b0c0d0\n"
                               "\"main\"=\"C:\\\\Games\\\\OFP\\x00e9\"\n"
                               "@=dword:0000002a\n"
                               "\"multi\"=str(7):\"a\\0b\\0\"\n"
                               "\"bin\"=hex:01,02,\\\n  03\n";
    return {{"Brimvale.reg", platform::FormatRegFile(settings)}, {"system.reg", system}};
}

// Steam writes these files itself; these are their shapes, old and new.
Seeds SteamSeeds()
{
    return {
        {"libraryfolders.vdf", "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/me/.local/share/Steam\"\n"
                               "\t\t\"apps\"\n\t\t{\n\t\t\t\"65790\"\t\t\"1234\"\n\t\t}\n\t}\n}\n"},
        {"old_libraryfolders.vdf", "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1\"\n"
                                   "\t\"1\"\t\t\"D:\\\\Steam \\\"Library\\\"\"\n}\n"},
        {"appmanifest_65790.acf", "// written by Steam\n\"AppState\"\n{\n\t\"appid\"\t\t\"65790\"\n"
                                  "\t\"installdir\"\t\t\"ARMA Cold War Assault\"\n\t\"x\" \"y\" [$WIN32]\n}\n"},
    };
}

Seeds MissionSeeds()
{
    using namespace archive_testing;
    const ConfigClass mission{"",
                              "",
                              {Value("version", std::int32_t{11}),
                               Class({"Mission",
                                      "",
                                      {Array("addOns", {"bis_resistance", "Tanks_T72"}),
                                       Array("addOnsAuto", {"Jeep"}),
                                       Class({"Groups", "", {Class({"Item0", "", {Value("side", "WEST")}})}})}}),
                               Class({"Intro", "", {Array("addOns", {"Intro_Cam"})}})}};
    return {
        {"mission.sqm", ConfigTextOf(mission)},
        {"table.sqm", TableLayoutBytes(mission, 2)},
        {"later.sqm", OffsetLayoutBytes(mission)},
        {"comments.sqm", "// addOns[]={\"a\"};\n#define X 1\nclass Mission { t=\"addOns[]={\"\"b\"\"}\";"
                         " addOns[]+={{'c'}, \"d\",, /* \"e\" */ f}; class C { addOnsAuto[]={\"D\"}; }; };\n"},
    };
}

Seeds ProgramSeeds()
{
    using namespace game_testing;
    return {
        {"pe32.exe", ProgramBytes({.Kind = PeKind::Pe32, .Major = 1, .Minor = 96, .Build = 2, .Revision = 7})},
        {"pe32plus.exe", ProgramBytes({.Kind = PeKind::Pe32Plus, .Major = 1, .Minor = 5})},
        {"section_name.exe", ProgramBytes({.Directory = ResourceDirectory::OnlyTheSectionName})},
        {"no_version.exe", ProgramBytes({.Version = VersionResource::Absent})},
    };
}

// The index cache target reads its files as the cache of this folder.
// A problem met inside a config's text, with every detail that a problem can carry.
archive::ConfigFault StoppedInText()
{
    archive::ConfigFault fault = archive::FaultOf(archive::ConfigFaultKind::Unexpected, 0, "units");
    fault.Text = "config.cpp: ';' stands where '{' after units[] = should be (cfg.hpp, line 7)";
    fault.Member = "config.cpp";
    fault.Place = archive::TextPlace{"cfg.hpp", 7};
    fault.Token = ";";
    fault.Expected = archive::ExpectedThing::ArrayBrace;
    fault.Binarized = {archive::BinarizedFaultKind::CountPast, 9, 120, 40};
    fault.Cause = platform::Failure("Permission denied");
    return fault;
}

Seeds IndexCacheSeeds()
{
    const std::string folder = "/games/ofp/addons/";
    const std::vector<check::IndexedArchive> archives = {
        {"Tanks.pbo", 1234, 1'700'000'000'123'456'789,
         {{"Tanks", {"T72", "T80"}, {"Gun"}, {"BIS_Resistance"}, "1.85"}, {"Extra", {}, {}, {}, ""}},
         std::nullopt},
        {"Broken.pbx", 10, -1, {}, StoppedInText()},
    };
    const std::vector<check::IndexedArchive> gameFiles = {
        {"/games/ofp/bin/config.bin", 2048, 1'700'000'000'000'000'000, {{"BIS_Resistance", {}, {}, {}, ""}}, std::nullopt},
    };
    return {
        {"index.bin", check::FormatIndexCache(folder, archives, gameFiles)},
        {"empty.bin", check::FormatIndexCache(folder, {}, {})},
    };
}

// Downloads of each format and layout, with a hostile name and a link among them.
Seeds DownloadSeeds()
{
    using namespace download_testing;
    const std::string pbo = Pbo({{"mission.sqm", "version=11;"}, {"config.cpp", ConfigText}});
    const std::vector<Entry> entries = {File("@ECP/addons/ecp.pbo", pbo), File("Hold.Intro/mission.sqm", "version=11;"),
                                        File("readme.txt", "ECP\r\n"), File("../up.pbo", "x"),
                                        Special("link.pbo", EntryType::Symlink, "/etc/passwd")};
    return {
        {"mod.zip", WriteDownload(Format::Zip, entries)},
        {"mod.7z", WriteDownload(Format::SevenZip, entries)},
        {"mod.tar.gz", WriteDownload(Format::TarGzip, entries)},
        {"stored.rar", StoredRar({File("Tanks\\addons\\t.pbo", pbo), File("readme.txt", "Tanks")})},
        {"stored.zip", StoredZip({File("\xD2\xE0\xED\xEA.pbo", pbo)})},
    };
}

// Mod sets as players write them, and as Brimvale does.
Seeds ModSetSeeds()
{
    return {
        {"written.modset", mods::FormatModSet("Coop", {"@ECP", "Mods\\@WGL"})},
        {"edited.modset", "\xEF\xBB\xBF# WW2\r\n\r\n  @WW2 \r\n# later\n\xC3\x9C" "ber\n"},
    };
}

const std::map<std::string, Seeds (*)()> SeedsByTarget = {
    {"download_reader", DownloadSeeds},
    {"mod_set", ModSetSeeds},
    {"index_cache", IndexCacheSeeds},
    {"pbo_reader", ArchiveSeeds},
    {"binarized_config", BinarizedConfigSeeds},
    {"lzss", LzssSeeds},
    {"config_patches", PatchesSeeds},
    {"comment_files", CommentSeeds},
    {"fac_reader", ConfigurationSeeds},
    {"reg_file", RegistrySeeds},
    {"journal_reader", JournalSeeds},
    {"vdf_reader", SteamSeeds},
    {"mission_addons", MissionSeeds},
    {"game_version", ProgramSeeds},
};

} // namespace

// seed_maker TARGET FOLDER: TARGET is the fuzz target's name without "_fuzz".
int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TARGET FOLDER\n", argv[0]);
        return 2;
    }
    const auto maker = SeedsByTarget.find(argv[1]);
    if (maker == SeedsByTarget.end()) {
        std::fprintf(stderr, "no seeds for the fuzz target %s\n", argv[1]);
        return 1;
    }
    for (const auto& [name, content] : maker->second()) {
        const std::string path = std::string(argv[2]) + "/" + name;
        std::ofstream file(path, std::ios::binary);
        if (!(file << content)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
