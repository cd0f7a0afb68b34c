#include "archive/addon_info.h"

#include "archive/binarized_config_writer.h"
#include "archive/pbo_writer.h"
#include "support/reason_text.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace archive_testing;

const std::string Tanks = "class CfgPatches\r\n{\r\n\tclass Tanks_T72\r\n\t{\r\n\t\tunits[] = {\"T72\"};\r\n"
                          "\t\trequiredVersion = 1.85;\r\n\t\tauthor = \"Ivan\";\r\n\t};\r\n};\r\n";

// A config like Tanks, binarized; its names are alike enough that packing shortens it.
ConfigClass TanksTree()
{
    return {"", "",
            {Class({"CfgPatches", "",
                    {Class({"Tanks_T72", "",
                            {Array("units", {"T72", "T72_Desert", "T72_Winter", "T72_Woodland"}), Value("requiredVersion", 1.85f), Value("author", "Ivan")}})}})}};
}

// Its text as the dialog shows it.
const std::string TanksShown = ConfigTextOf(TanksTree());

// An AddonInfo as the dialog shows it, its problem as text ("" for none).
struct ShownInfo {
    std::string ConfigText;
    std::string MinVer;
    std::string Name;
    std::string Author;
    std::string Version;
    std::string Problem;
};

struct InfoCase {
    const char* Name;
    std::string Archive;
    ShownInfo Expected;

    friend void PrintTo(const InfoCase& infoCase, std::ostream* out) { *out << infoCase.Name; }
};

class AddonConfigTest : public testing::TestWithParam<InfoCase> {};

TEST_P(AddonConfigTest, ShowsWhatTheGameReads)
{
    const testing_support::TempFolder folder;
    folder.Write("addon.pbo", GetParam().Archive);

    const archive::AddonInfo info = archive::ReadAddonInfo(folder / "addon.pbo");

    const ShownInfo& expected = GetParam().Expected;
    EXPECT_EQ(info.ConfigText, expected.ConfigText);
    EXPECT_EQ(info.MinVer, expected.MinVer);
    EXPECT_EQ(info.Name, expected.Name);
    EXPECT_EQ(info.Author, expected.Author);
    EXPECT_EQ(info.Version, expected.Version);
    EXPECT_EQ(testing_support::ReasonText(info.Problem), expected.Problem);
}

// A packed "hello" whose checksum is one off.
const std::string BadChecksum = std::string("\xFFhello") + std::string("\x15\x02\x00\x00", 4);

INSTANTIATE_TEST_SUITE_P(
    Members, AddonConfigTest,
    testing::Values(
        InfoCase{"Compressed", PboWriter().PackedMember("config.cpp", Tanks).Bytes(),
                 {Tanks, "1.85", "Tanks_T72", "Ivan", "", ""}},
        InfoCase{"BinarizedTableLayout", PboWriter().Member("config.bin", TableLayoutBytes(TanksTree(), 4)).Bytes(),
                 {TanksShown, "1.85", "Tanks_T72", "Ivan", "", ""}},
        InfoCase{"BinarizedOffsetLayout", PboWriter().PackedMember("config.bin", OffsetLayoutBytes(TanksTree())).Bytes(),
                 {TanksShown, "1.85", "Tanks_T72", "Ivan", "", ""}},
        InfoCase{"SourceBeforeBinarized",
                 PboWriter()
                     .Member("config.bin", TableLayoutBytes({"", "", {Value("requiredVersion", 2.0f)}}, 4))
                     .Member("config.cpp", Tanks)
                     .Bytes(),
                 {Tanks, "1.85", "Tanks_T72", "Ivan", "", ""}},
        InfoCase{"DamagedChecksum", PboWriter().RawPackedMember("config.cpp", 5, BadChecksum).Bytes(),
                 {"config.cpp: the compressed data are damaged (checksum)", "", "", "", "", "config.cpp: the compressed data are damaged (checksum)"}},
        InfoCase{"Encrypted", PboWriter().Member("config.cpp", Tanks, EncryptedMethod).Bytes(),
                 {"config.cpp is encrypted and cannot be shown", "", "", "", "", "config.cpp is encrypted and cannot be shown"}},
        InfoCase{"NotABinarizedConfig", PboWriter().Member("config.bin", "class CfgPatches {};").Bytes(),
                 {"config.bin: not a format this program reads", "", "", "", "", "config.bin: not a format this program reads"}},
        InfoCase{"DamagedBinarizedConfig",
                 PboWriter().Member("config.bin", TableLayoutBytes(TanksTree(), 4).substr(0, 30)).Bytes(),
                 {"config.bin: the binarized config is damaged (cut short in a string at byte 29)", "", "", "", "", "config.bin: the binarized config is damaged (cut short in a string at byte 29)"}}),
    [](const auto& info) { return std::string(info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    WhatTheAddonIs, AddonConfigTest,
    testing::Values(
        // The header's version comes before the config's; the config's author before the header's.
        InfoCase{"HeaderAndConfig",
                 PboWriter()
                     .ProductHeader({"prefix", "tanks", "author", "Crew", "version", "2.1"})
                     .Member("config.cpp", "class CfgPatches { class A { author = \"Ann\"; version = 1; };"
                                           " class B { author = \"Bob\"; }; };")
                     .Bytes(),
                 {"class CfgPatches { class A { author = \"Ann\"; version = 1; }; class B { author = \"Bob\"; }; };",
                  "", "A, B", "Ann", "2.1", ""}},
        InfoCase{"HeaderOnly",
                 PboWriter()
                     .ProductHeader({"author", "Crew", "version", "2.1"})
                     .Member("config.cpp", Tanks, EncryptedMethod)
                     .Bytes(),
                 {"config.cpp is encrypted and cannot be shown", "", "", "Crew", "2.1",
                  "config.cpp is encrypted and cannot be shown"}},
        InfoCase{"ConfigVersion",
                 PboWriter().Member("config.cpp", "class CfgPatches { class A { version = \"0.9b\"; }; };").Bytes(),
                 {"class CfgPatches { class A { version = \"0.9b\"; }; };", "", "A", "", "0.9b", ""}},
        // Includes are read from the same archive, relative to the config or through its prefix.
        InfoCase{"Includes",
                 PboWriter()
                     .ProductHeader({"prefix", "tanks"})
                     .Member("config.cpp", "#include \"cfg\\patches.hpp\"\r\n#include \"\\tanks\\more.hpp\"\r\n"
                                           "#include \"\\other\\more.hpp\"\r\n")
                     .Member("cfg\\Patches.hpp", "class CfgPatches { class A {}; };")
                     .PackedMember("more.hpp", "class CfgPatches { class B { author = \"Bob\"; }; };")
                     .Bytes(),
                 {"#include \"cfg\\patches.hpp\"\r\n#include \"\\tanks\\more.hpp\"\r\n#include \"\\other\\more.hpp\"\r\n",
                  "", "A, B", "Bob", "", ""}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The game finds its members without regard to letter case.
INSTANTIATE_TEST_SUITE_P(
    MemberNames, AddonConfigTest,
    testing::Values(
        InfoCase{"SourceInCapitals", PboWriter().Member("Config.cpp", Tanks).Bytes(),
                 {Tanks, "1.85", "Tanks_T72", "Ivan", "", ""}},
        InfoCase{"BinarizedInCapitals", PboWriter().Member("CONFIG.BIN", TableLayoutBytes(TanksTree(), 4)).Bytes(),
                 {TanksShown, "1.85", "Tanks_T72", "Ivan", "", ""}},
        InfoCase{"SourceInCapitalsBeforeBinarized",
                 PboWriter()
                     .Member("config.bin", TableLayoutBytes({"", "", {Value("requiredVersion", 2.0f)}}, 4))
                     .PackedMember("CONFIG.CPP", Tanks)
                     .Bytes(),
                 {Tanks, "1.85", "Tanks_T72", "Ivan", "", ""}},
        InfoCase{"IncludeInOtherCase",
                 PboWriter()
                     .Member("Config.cpp", "#include \"Cfg/Patches.HPP\"\r\n")
                     .Member("cfg\\patches.hpp", "class CfgPatches { class A { requiredVersion = 1.90; }; };")
                     .Bytes(),
                 {"#include \"Cfg/Patches.HPP\"\r\n", "1.90", "A", "", "", ""}}),
    [](const auto& info) { return std::string(info.param.Name); });

std::string WithConfig(std::string_view config)
{
    return PboWriter().Member("config.cpp", config).Bytes();
}

// The required version that the check reads: the first CfgPatches class's.
INSTANTIATE_TEST_SUITE_P(
    RequiredVersions, AddonConfigTest,
    testing::Values(
        InfoCase{"CommentAfterTheValue",
                 WithConfig("class CfgPatches\r\n{\r\n\tclass A\r\n\t{\r\n\t\trequiredVersion = 1.96; // was 1.85\r\n"
                            "\t};\r\n};"),
                 {"class CfgPatches\r\n{\r\n\tclass A\r\n\t{\r\n\t\trequiredVersion = 1.96; // was 1.85\r\n\t};\r\n};",
                  "1.96", "A", "", "", ""}},
        InfoCase{"ClassOnOneLine", WithConfig("class CfgPatches { class A { units[] = {}; requiredVersion = 1.85; }; };"),
                 {"class CfgPatches { class A { units[] = {}; requiredVersion = 1.85; }; };", "1.85", "A", "", "", ""}},
        InfoCase{"Included",
                 PboWriter()
                     .Member("config.cpp", "#include \"CfgPatches.hpp\"")
                     .Member("CfgPatches.hpp", "class CfgPatches { class A { requiredVersion = 1.91; }; };")
                     .Bytes(),
                 {"#include \"CfgPatches.hpp\"", "1.91", "A", "", "", ""}},
        InfoCase{"FirstClassOnly",
                 WithConfig("class CfgPatches { class A { requiredVersion = 1.75; }; class B { requiredVersion = 1.96; }; };"),
                 {"class CfgPatches { class A { requiredVersion = 1.75; }; class B { requiredVersion = 1.96; }; };",
                  "1.75", "A, B", "", "", ""}},
        InfoCase{"OutsideCfgPatches", WithConfig("class CfgVehicles\r\n{\r\n\trequiredVersion = 1.99;\r\n};"),
                 {"class CfgVehicles\r\n{\r\n\trequiredVersion = 1.99;\r\n};", "", "", "", "", ""}},
        // Where the parser stops before the value, the lines are scanned for it.
        InfoCase{"CannotBeParsed",
                 WithConfig("class CfgPatches\r\n{\r\n\tclass A\r\n\t{\r\n\t\tunits[] = {\"T72\";\r\n"
                            "\t\trequiredVersion = 1.90;\r\n\t};\r\n};"),
                 {"class CfgPatches\r\n{\r\n\tclass A\r\n\t{\r\n\t\tunits[] = {\"T72\";\r\n"
                  "\t\trequiredVersion = 1.90;\r\n\t};\r\n};",
                  "1.90", "A", "", "", ""}}),
    [](const auto& info) { return std::string(info.param.Name); });

const std::string CutShort = "the archive is cut short: its members' data run past the end of the file";
const std::string NoTable = "the archive cannot be read: it is not a PBO archive, or its table of members is cut short";

std::string FirstBytes(const std::string& bytes, std::size_t count)
{
    return bytes.substr(0, count);
}

// The reason takes the config's place, and nothing of the archive is shown beside it.
INSTANTIATE_TEST_SUITE_P(
    UnreadableArchives, AddonConfigTest,
    testing::Values(
        InfoCase{"HtmlPage", "<!DOCTYPE html>\n<html><head><title>Download</title></head></html>\n",
                 {NoTable, "", "", "", "", NoTable}},
        InfoCase{"DownloadCutAt200Bytes",
                 FirstBytes(PboWriter()
                                .ProductHeader({"author", "Crew", "version", "2.1"})
                                .Member("config.cpp", Tanks)
                                .Member("data.paa", std::string(500, 'p'))
                                .Bytes(),
                            200),
                 {CutShort, "", "", "", "", CutShort}},
        InfoCase{"CutInsideTheTable", FirstBytes(PboWriter().Member("config.cpp", Tanks).Bytes(), 20),
                 {NoTable, "", "", "", "", NoTable}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
