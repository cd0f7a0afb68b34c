#include "archive/mission_addons.h"
#include "archive/mission_skim.h"

#include "archive/binarized_config_writer.h"
#include "archive/lzss_packer.h"
#include "archive/pbo_writer.h"
#include "support/reason_text.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace archive {

// A fault as its kind's number and its details, for a failed expectation to say.
void PrintTo(const MissionFault& fault, std::ostream* out)
{
    *out << "kind " << static_cast<int>(fault.Kind) << ", cause \"" << fault.Cause.Text << "\", line "
         << (fault.Line ? std::to_string(*fault.Line) : "none") << ", number " << fault.Number << ", binarized "
         << static_cast<int>(fault.Binarized.Kind) << "/" << fault.Binarized.Value << "/" << fault.Binarized.At << ", packing "
         << static_cast<int>(fault.Packing);
}

} // namespace archive

namespace {

using namespace std::string_literals;
using Names = std::vector<std::string>;

struct TextCase {
    const char* Name;
    std::string Sqm;
    Names AddOns;
    std::string Problem = {}; // the start of the problem; empty when there is none

    friend void PrintTo(const TextCase& textCase, std::ostream* out) { *out << textCase.Name; }
};

// A mission with its addons at three levels, as the editor writes one.
archive_testing::ConfigClass EditedMission()
{
    using namespace archive_testing;
    return {"",
            "",
            {Value("version", std::int32_t{11}),
             Class({"Mission",
                    "",
                    {Array("addOns", {"bis_resistance", "Tanks_T72"}),
                     Array("addOnsAuto", {"tanks_t72", "Jeep"}),
                     Class({"Groups", "", {Class({"Item0", "", {Value("side", "WEST"), Array("addOns", {"Deep"})}})}})}}),
             Class({"Intro", "", {Array("addOns", {"Intro_Cam"})}})}};
}

std::string Nested(std::size_t depth, const std::string& inner)
{
    std::string text;
    for (std::size_t i = 0; i < depth; ++i)
        text += "class C{";
    text += inner;
    for (std::size_t i = 0; i < depth; ++i)
        text += "};";
    return text;
}

const Names EditedAddOns = {"bis_resistance", "Tanks_T72", "Jeep", "Deep", "Intro_Cam"};

class MissionTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(MissionTextTest, NamesEveryAddonOnce)
{
    const archive::MissionAddons read = archive::MissionAddonsOfText(GetParam().Sqm);

    EXPECT_EQ(read.AddOns, GetParam().AddOns);
    if (GetParam().Problem.empty())
        EXPECT_EQ(testing_support::ReasonText(read.Problem), "");
    else
        EXPECT_TRUE(testing_support::ReasonText(read.Problem).starts_with(GetParam().Problem)) << testing_support::ReasonText(read.Problem);
    // The quick reading of a skimmed text agrees with the reading of every token.
    if (GetParam().Sqm.starts_with("\0raP"s))
        return;
    const archive::MissionAddons whole = archive::MissionAddonsOfWholeText(GetParam().Sqm);
    EXPECT_EQ(read.AddOns, whole.AddOns);
    EXPECT_EQ(read.Problem, whole.Problem);
    EXPECT_EQ(read.Fault, whole.Fault);
    EXPECT_EQ(read.HasMissionClass, whole.HasMissionClass);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MissionTextTest,
    testing::Values(
        // What the skimmed text must keep or leave out as the whole reading does.
        TextCase{"BracesAndNamesInStrings",
                 "class Mission { t=\"}{ addOns[]={\"\"no\"\"};\"; class G { addOns[] = {\"a\", \"b\"\"c\"}; "
                 "x addOns[]={\"not\"}; }; };",
                 {"a", "b\"c"}},
        TextCase{"TopLevelAndAfterAText", "addOns[]={\"top\"};\nclass Mission {};\0class Intro { addOns[]={\"cut\"}; };"s,
                 {"top"}},
        TextCase{"ANameThatOnlyBeginsLikeOne", "class Mission { addOnsX[]={\"no\"}; addOns = 5; addOns[]={u v, \"w\"}; };",
                 {"u v", "w"}},
        TextCase{"EndsInsideAnArray", "class Mission { class G { addOns[]={\"a\"", {}, "mission.sqm: the text ends inside"},
        TextCase{"EveryLevel",
                 "version=11;\r\nclass Mission\r\n{\r\n\taddOns[]=\r\n\t{\r\n\t\t\"bis_resistance\",\r\n"
                 "\t\t\"Tanks_T72\"\r\n\t};\r\n\taddOnsAuto[]=\r\n\t{\r\n\t\t\"Tanks_T72\",\r\n\t\t\"Jeep\"\r\n\t};\r\n"
                 "\tclass Groups { items=1; class Item0 { side=\"WEST\"; class Vehicles { class Item0 { "
                 "vehicle=\"T72\"; }; }; }; };\r\n};\r\nclass Intro { addOns[]={\"Intro_Cam\"}; };\r\n"
                 "class OutroWin { addOnsAuto[]={\"Outro\"}; };\r\nclass OutroLoose { addOns[]={\"Loose\"}; };\r\n",
                 {"bis_resistance", "Tanks_T72", "Jeep", "Intro_Cam", "Outro", "Loose"}},
        TextCase{"CommentsAndStringsAreNotArrays",
                 "// addOns[]={\"line\"};\n/* addOns[]={\"block\"}; */\nclass Mission { text=\"addOns[]={\"\"quoted\"\"}\";"
                 " name=\"addOns\"; addOns[]={\"real\" /* ,\"inner\" */, // \"tail\"\n \"last\"}; };",
                 {"real", "last"}},
        TextCase{"QuotesUndone", "addOns[]={\"say \"\"hi\"\"\", 'single', bare};", {"say \"hi\"", "single", "bare"}},
        TextCase{"DuplicatesInOtherCaseKeepTheFirstSpelling",
                 "class Mission { addOns[]={\"Tanks\",\"TANKS\"}; addOnsAuto[]={\"tanks\",\"Jeep\"}; };"
                 "class Intro { ADDONS[]={\"jeep\"}; };",
                 {"Tanks", "Jeep"}},
        TextCase{"OnlyTheseTwoArrays",
                 "class Mission { addOnsList[]={\"a\"}; units[]={\"b\"}; x=addOns; addOns=\"c\"; "
                 "class addOns { y[]={\"d\"}; }; z[]={addOns[]}; };",
                 {}},
        TextCase{"AppendedAndFlattened", "addOns[]+={{\"a\"},\"b\",,\"\",{}};", {"a", "b"}},
        TextCase{"DirectivesAreNotFollowed", "#define X \"defined\"\n#include \"other.sqm\"\naddOns[]={X};", {"X"}},
        TextCase{"DeepNesting", Nested(100000, "addOns[]={\"deep\"};"), {"deep"}},
        TextCase{"Binarized", archive_testing::TableLayoutBytes(EditedMission(), 2), EditedAddOns},
        TextCase{"BinarizedLaterLayout", archive_testing::OffsetLayoutBytes(EditedMission()), EditedAddOns},
        TextCase{"Empty", "", {}},
        TextCase{"CutInsideAClass", "class Mission { addOns[]={\"a\",\"b\"}; class Groups {", {"a", "b"},
                 "mission.sqm: the text ends inside a class"},
        TextCase{"CutInsideTheArray", "class Mission { addOns[]={\"a\",\"bis_res", {"a"},
                 "mission.sqm: the text ends inside an addons array"},
        TextCase{"ArrayWithoutItsBrace", "addOns[]={\"a\"; addOnsAuto[]={\"b\"};", {},
                 "mission.sqm: an addons array is not closed"},
        TextCase{"ArrayOfNoBraces", "addOns[]=\"a\"; addOnsAuto[]={\"b\"};", {}, "mission.sqm: an addons array has no '{'"},
        TextCase{"StrayBrace", "addOns[]={\"a\"}; }; addOns[]={\"b\"};", {"a"}, "mission.sqm: a '}' closes no class"},
        TextCase{"BinarizedCutShort",
                 archive_testing::TableLayoutBytes(EditedMission(), 2).substr(0, 60), {},
                 "mission.sqm: the binarized config is damaged"},
        TextCase{"BinarizedOfAnUnknownVersion", "\0raP\x09\0\0\0\0\0\0\0"s, {}, "mission.sqm: not a format"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.Name; });

TEST(MissionText, ANameFloodStopsAtTheCap)
{
    std::string sqm = "addOns[]={";
    for (std::size_t i = 0; i <= archive::MaxMissionAddons; ++i)
        sqm += "\"a" + std::to_string(i) + "\",";
    sqm += "};";

    const archive::MissionAddons read = archive::MissionAddonsOfText(sqm);

    EXPECT_EQ(read.AddOns.size(), archive::MaxMissionAddons);
    EXPECT_EQ(read.AddOns.back(), "a" + std::to_string(archive::MaxMissionAddons - 1));
    EXPECT_TRUE(testing_support::ReasonText(read.Problem).starts_with("mission.sqm: more than 65536 addons")) << testing_support::ReasonText(read.Problem);
    EXPECT_EQ(read.Fault, (archive::MissionFault{.Kind = archive::MissionFaultKind::TooManyAddons, .Line = 1, .Number = 65536}));
}

// Where the reading of a mission.sqm stops reaches the window as a kind and its details, and the
// command line keeps its English.
TEST(MissionText, AFaultOfTheTextIsAKindWithItsPlace)
{
    using archive::BinarizedFaultKind;
    using archive::MissionFault;
    using archive::MissionFaultKind;
    const struct {
        std::string Sqm;
        std::string Problem;
        MissionFault Fault;
    } cases[] = {
        {"class Mission {\n addOns[]={\"a\"};\n", "mission.sqm: the text ends inside a class (the end of the text)",
         {.Kind = MissionFaultKind::TextEndsInClass}},
        {"addOns[]={\"a\"};\r\n};\r\n", "mission.sqm: a '}' closes no class (mission.sqm, line 2)",
         {.Kind = MissionFaultKind::StrayBrace, .Line = 2}},
        {"class Mission {\n\n addOns[]=\"a\"; };", "mission.sqm: an addons array has no '{' (mission.sqm, line 3)",
         {.Kind = MissionFaultKind::ArrayHasNoBrace, .Line = 3}},
        {"addOns[]={\"a\"", "mission.sqm: the text ends inside an addons array (the end of the text)",
         {.Kind = MissionFaultKind::TextEndsInArray}},
        {"\n\n\n\naddOns[]={\"a\";", "mission.sqm: an addons array is not closed (mission.sqm, line 5)",
         {.Kind = MissionFaultKind::ArrayNotClosed, .Line = 5}},
        {"\0raP\x09\0\0\0"s, "mission.sqm: not a format this program reads", {.Kind = MissionFaultKind::BinarizedUnknown}},
        {"\0raP\x01\0\0\0"s, "mission.sqm: the binarized config is damaged (version 1)",
         {.Kind = MissionFaultKind::BinarizedDamaged, .Binarized = {BinarizedFaultKind::UnknownVersion, 1}}},
        {"\0raP\x02\0\0\0\0\0\0\0\0\0\x01\0\0\0\x09"s,
         "mission.sqm: the binarized config is damaged (unknown entry type 9 at byte 18)",
         {.Kind = MissionFaultKind::BinarizedDamaged, .Binarized = {BinarizedFaultKind::UnknownEntryType, 9, 18}}},
    };
    for (const auto& c : cases) {
        const archive::MissionAddons read = archive::MissionAddonsOfText(c.Sqm);
        EXPECT_EQ(testing_support::ReasonText(read.Problem), c.Problem);
        EXPECT_EQ(read.Fault, c.Fault) << c.Problem;
    }
}

struct PathCase {
    const char* Name;
    std::map<std::string, std::string> Files; // path in the temporary folder, bytes
    std::string Target;
    Names AddOns;
    std::string Problem = {};
    archive::MissionFaultKind Fault = archive::MissionFaultKind::InText;

    friend void PrintTo(const PathCase& pathCase, std::ostream* out) { *out << pathCase.Name; }
};

const std::string Sqm = "class Mission { addOns[]={\"Tanks\"}; };";

class MissionPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(MissionPathTest, ReadsTheMissionWhereItLies)
{
    testing_support::TempFolder temp;
    std::filesystem::create_directories(temp / "empty");
    for (const auto& [name, bytes] : GetParam().Files) {
        std::filesystem::create_directories(std::filesystem::path(temp / name).parent_path());
        temp.Write(name, bytes);
    }

    const archive::MissionAddons read = archive::ReadMissionAddons(temp / GetParam().Target);

    EXPECT_EQ(read.AddOns, GetParam().AddOns);
    EXPECT_EQ(testing_support::ReasonText(read.Problem), GetParam().Problem);
    EXPECT_EQ(read.Fault.Kind, GetParam().Fault);
    if (read.Fault.Kind == archive::MissionFaultKind::SqmDamaged) {
        EXPECT_EQ(read.Fault.Packing, archive::PackedDamage::Checksum);
    }
}

// Over its cap a mission.sqm is not read at all, and the cap is a number for the window to say.
TEST(MissionPath, AMissionTooLargeIsRefusedWithItsCap)
{
    testing_support::TempFolder temp;
    temp.Write("mission.sqm", "");
    std::filesystem::resize_file(temp / "mission.sqm", std::uintmax_t{257} << 20);

    const archive::MissionAddons read = archive::ReadMissionAddons(temp / "mission.sqm");

    EXPECT_EQ(testing_support::ReasonText(read.Problem), "mission.sqm cannot be read: the file is larger than 256 MB");
    EXPECT_EQ(read.Fault, (archive::MissionFault{.Kind = archive::MissionFaultKind::SqmTooLarge, .Number = 256}));
}

using archive_testing::PboWriter;

std::string WithoutLastBytes(const std::string& bytes, std::size_t count)
{
    return bytes.substr(0, bytes.size() - count);
}

std::string WithLastByteChanged(std::string bytes)
{
    bytes.back() = static_cast<char>(bytes.back() ^ 1);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, MissionPathTest,
    testing::Values(
        PathCase{"Folder", {{"m.Abel/mission.sqm", Sqm}, {"m.Abel/description.ext", "x"}}, "m.Abel",
                 {"Tanks"}},
        PathCase{"FolderWithTheNameInOtherCase", {{"m.Abel/MISSION.SQM", Sqm}}, "m.Abel/", {"Tanks"}},
        PathCase{"File", {{"m.Abel/mission.sqm", Sqm}}, "m.Abel/mission.sqm", {"Tanks"}},
        PathCase{"Packed",
                 {{"m.Abel.pbo", PboWriter().Member("description.ext", "x").Member("mission.sqm", Sqm).Bytes()}},
                 "m.Abel.pbo",
                 {"Tanks"}},
        PathCase{"PackedMemberInOtherCase", {{"m.Abel.PBO", PboWriter().PackedMember("Mission.SQM", Sqm).Bytes()}},
                 "m.Abel.PBO", {"Tanks"}},
        PathCase{"ArchiveWithoutMission",
                 {{"m.Abel.pbo", PboWriter().Member("description.ext", "x").Bytes()}},
                 "m.Abel.pbo",
                 {},
                 "no mission.sqm in the archive", archive::MissionFaultKind::NoSqmInArchive},
        PathCase{"DamagedPackedMission",
                 {{"m.Abel.pbo", PboWriter().RawPackedMember("mission.sqm", Sqm.size(), WithLastByteChanged(archive_testing::PackLzss(Sqm))).Bytes()}},
                 "m.Abel.pbo",
                 {},
                 "mission.sqm: checksum",
                 archive::MissionFaultKind::SqmDamaged},
        PathCase{"EncryptedMission",
                 {{"m.Abel.pbo", PboWriter().Member("mission.sqm", Sqm, archive_testing::EncryptedMethod).Bytes()}},
                 "m.Abel.pbo",
                 {},
                 "mission.sqm is encrypted",
                 archive::MissionFaultKind::SqmEncrypted},
        PathCase{"CutArchive",
                 {{"m.Abel.pbo", PboWriter().Member("mission.sqm", Sqm).Bytes().substr(0, 9)}},
                 "m.Abel.pbo",
                 {},
                 "the archive cannot be read: it is not a PBO archive, or its table of members is cut short", archive::MissionFaultKind::NotAnArchive},
        PathCase{"ArchiveWithItsDataCut",
                 {{"m.Abel.pbo", WithoutLastBytes(PboWriter().Member("mission.sqm", Sqm).Member("a.paa", "pixels").Bytes(), 2)}},
                 "m.Abel.pbo",
                 {},
                 "the archive is cut short: its members' data run past the end of the file", archive::MissionFaultKind::ArchiveCutShort},
        PathCase{"FolderWithoutMission", {}, "empty", {}, "no mission.sqm in the folder", archive::MissionFaultKind::NoSqmInFolder},
        PathCase{"NotAMission",
                 {{"system.reg", "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n"
                                 "[Software\\\\Wine] 1600000000\n\"Version\"=\"win10\"\n"}},
                 "system.reg",
                 {},
                 "not a mission: it has no class Mission", archive::MissionFaultKind::NotAMission},
        PathCase{"AddonsWithoutAMissionClass",
                 {{"m.Abel/mission.sqm", "class Intro { addOns[]={\"Tanks\"}; }; class Groups { class Mission {}; };"}},
                 "m.Abel",
                 {},
                 "not a mission: it has no class Mission", archive::MissionFaultKind::NotAMission},
        PathCase{"BinarizedMission",
                 {{"m.Abel/mission.sqm", archive_testing::TableLayoutBytes(EditedMission(), 2)}},
                 "m.Abel/mission.sqm",
                 EditedAddOns},
        PathCase{"ClassNameInOtherCase", {{"mission.sqm", "CLASS MISSION { addOns[]={\"a\"}; };"}}, "mission.sqm", {"a"}},
        PathCase{"Nothing", {}, "nowhere", {}, "there is no such file or folder", archive::MissionFaultKind::NoSuchPath}),
    [](const testing::TestParamInfo<PathCase>& info) { return info.param.Name; });

} // namespace

namespace {

// An addons entry, a string that holds braces and a name like one, and "add" in names, at every
// offset against the blocks that the skim passes over at once: the skim reads what the whole
// reading does wherever they fall, with the processor's widest instructions and without them.
TEST(MissionSkimTest, AgreesWithTheWholeReadingWhereverTheEntriesFall)
{
    const std::string group = "\t\tclass Item0\r\n\t\t{\r\n\t\t\tposition[]={9632.54,47.91,3887.49};\r\n"
                              "\t\t\tinit=\"this addAction [\"\"{x}\"\", \"\"s.sqs\"\"]; addOns[]={\"\"no\"\"}\";\r\n"
                              "\t\t\tvehicle=\"Ladder\";\r\n\t\t};\r\n";
    for (std::size_t pad = 0; pad < 140; ++pad) {
        const std::string head = "version=11;\r\nclass Mission\r\n{\r\n\tclass Groups\r\n\t{\r\n" + std::string(pad, ' ');
        std::string text = head;
        for (int i = 0; i < 8; ++i)
            text += group;
        text += "\t\taddOns[]={\"Deep\", \"deep\", \"Other\"};\r\n";
        for (int i = 0; i < 8; ++i)
            text += group;
        text += "\t};\r\n};\r\nclass Intro { addOnsAuto[] = {\"Intro_Cam\"}; };\r\n";
        SCOPED_TRACE(pad);
        const std::optional<std::string> skimmed = archive::SkimMissionText(text);
        ASSERT_TRUE(skimmed);
        EXPECT_EQ(skimmed, archive::SkimMissionText(text, archive::SkimInstructions::Baseline));
        // A comment is for the whole reading, wherever it falls against the blocks.
        const std::string commented = head + "// x\r\n" + text.substr(head.size());
        EXPECT_FALSE(archive::SkimMissionText(commented));
        EXPECT_FALSE(archive::SkimMissionText(commented, archive::SkimInstructions::Baseline));
        const archive::MissionAddons read = archive::MissionAddonsOfText(text);
        EXPECT_EQ(read.AddOns, (Names{"Deep", "Other", "Intro_Cam"}));
        EXPECT_EQ(read.AddOns, archive::MissionAddonsOfWholeText(text).AddOns);
        EXPECT_FALSE(read.Problem) << testing_support::ReasonText(read.Problem);
        EXPECT_TRUE(read.HasMissionClass);
    }
}

} // namespace
