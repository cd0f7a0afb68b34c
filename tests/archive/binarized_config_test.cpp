#include "archive/binarized_config.h"

#include "archive/binarized_config_writer.h"
#include "archive/config_patches.h"

#include "support/reason_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <ostream>

namespace archive {

// A damage as its kind's number and its three numbers, for a failed expectation to say.
void PrintTo(const BinarizedDamage& damage, std::ostream* out)
{
    *out << "kind " << static_cast<int>(damage.Kind) << ", value " << damage.Value << ", at " << damage.At << ", limit "
         << damage.Limit;
}

} // namespace archive

namespace {

using namespace archive_testing;
using namespace std::string_literals;

std::string Header(std::uint32_t version)
{
    return "\0raP"s + Le32(version);
}

std::string FloatBytes(float value)
{
    return Le32(std::bit_cast<std::uint32_t>(value));
}

std::string Le64(std::uint64_t value)
{
    return Le32(static_cast<std::uint32_t>(value)) + Le32(static_cast<std::uint32_t>(value >> 32));
}

// The later layout's header for a root body, and where that body starts.
constexpr std::size_t RootAt = 16;

std::string OffsetLayout(const std::string& afterHeader, std::size_t enumsAt)
{
    return "\0raP"s + Le32(0) + Le32(8) + Le32(static_cast<std::uint32_t>(enumsAt)) + afterHeader;
}

// A version 4 root: the empty name as string 0, no base, then count entries.
std::string TableRoot(std::uint32_t count)
{
    return Header(4) + Compressed(0) + '\0' + '\0' + Compressed(count);
}

struct TextCase {
    const char* Name;
    std::string Bytes;
    std::string Expected;

    friend void PrintTo(const TextCase& textCase, std::ostream* out) { *out << textCase.Name; }
};

class BinarizedConfigTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(BinarizedConfigTextTest, WritesTheTextAsTheToolsDo)
{
    const archive::ConfigText result = archive::TextOfBinarizedConfig(GetParam().Bytes);
    EXPECT_EQ(testing_support::ReasonText(result), "");
    EXPECT_EQ(result.value_or(""), GetParam().Expected);
}

// Index 1 "name", 2 the quoted text, 3 "weight", 4 "count", 5 "list", 6 "Tanks", 7 "Empty".
const std::string EveryKindOfEntry =
    TableRoot(6) + "\1\0"s + Compressed(1) + "name\0"s + Compressed(2) + "say \"hi\"\0"s
    + "\1\1"s + Compressed(3) + "weight\0"s + FloatBytes(1.85f)
    + "\1\2"s + Compressed(4) + "count\0"s + Le32(static_cast<std::uint32_t>(-3))
    + "\2"s + Compressed(5) + "list\0"s + Compressed(3) + "\2"s + Le32(1) + "\3"s + Compressed(2) + "\2"s + Le32(2)
    + "\1"s + FloatBytes(1e20f) + "\0"s + Compressed(1)
    + "\0"s + Compressed(6) + "Tanks\0Base\0"s + Compressed(1) + "\1\2"s + Compressed(3) + Le32(7)
    + "\0"s + Compressed(7) + "Empty\0\0"s + Compressed(0)
    + "what follows the root plays no part";

std::string LaterLayoutEntries()
{
    const std::string beforeOffset = "\0"s + Compressed(7) + "\3ExternOne\0\4Gone\0\5"s + Le32(1) + "more\0"s
                                     + Compressed(1) + "\0x\0"s + "\5"s + Le32(0) + "set\0"s + Compressed(0)
                                     + "\1\4side\0WEST\0"s + "\2big\0"s + Compressed(2) + "\6"s + Le64(5000000000)
                                     + "\4east\0"s + "\0Inner\0"s;
    const std::string innerBody = "Base\0"s + Compressed(1) + "\1\0s\0v\0"s;
    const std::size_t innerAt = RootAt + beforeOffset.size() + 4;
    const std::string enums = Le32(2) + "alpha\0"s + Le32(1) + "beta\0"s + Le32(static_cast<std::uint32_t>(-1));
    return OffsetLayout(beforeOffset + Le32(static_cast<std::uint32_t>(innerAt)) + innerBody,
                        innerAt + innerBody.size())
           + enums;
}

INSTANTIATE_TEST_SUITE_P(
    MadeUpFiles, BinarizedConfigTextTest,
    testing::Values(
        TextCase{"EveryKindOfEntry", EveryKindOfEntry,
                 "name = \"say \"\"hi\"\"\";\r\nweight = 1.85;\r\ncount = -3;\r\nlist[] = {1, {2, 1e+20}, \"name\"};\r\n"
                 "class Tanks: Base\r\n{\r\n\tweight = 7;\r\n};\r\nclass Empty {};\r\n"},
        TextCase{"Version2PlainIndexesAndCounts",
                 Header(2) + Le32(0) + "\0\0"s + Le32(1) + "\1\2"s + Le32(1) + "a\0"s + Le32(5), "a = 5;\r\n"},
        TextCase{"Version3CompressedIndexesPlainCounts",
                 Header(3) + Compressed(0) + "\0\0"s + Le32(1) + "\2"s + Compressed(1) + "a\0"s + Le32(1) + "\0"s
                     + Compressed(1),
                 "a[] = {\"a\"};\r\n"},
        TextCase{"EmptyRoot", TableRoot(0), ""},
        TextCase{"LaterLayout", LaterLayoutEntries(),
                 "class ExternOne;\r\ndelete Gone;\r\nmore[] += {\"x\"};\r\nset[] = {};\r\nside = WEST;\r\n"
                 "big[] = {5000000000, east};\r\nclass Inner: Base\r\n{\r\n\ts = \"v\";\r\n};\r\n"
                 "enum\r\n{\r\n\talpha = 1,\r\n\tbeta = -1\r\n};\r\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

ConfigClass Vehicles()
{
    return {"",
            "",
            {Value("author", "Some \"One\""),
             Value("empty", ""),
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
                            {Value("armor", std::int32_t{-400}), Value("maxSpeed", 60.5f),
                             Array("weapons", {"Gun", std::int32_t{3}, ConfigArray{0.25f, ConfigArray{"T72"}}}),
                             Value("model", "T72")}})}})}};
}

// A root with more strings and entries than one byte of a compressed number holds.
ConfigClass Wide()
{
    ConfigClass root;
    for (std::int32_t i = 0; i < 300; ++i)
        root.Entries.push_back(Value("value" + std::to_string(i), i % 2 == 0 ? ConfigElement{"text" + std::to_string(i)}
                                                                         : ConfigElement{i}));
    return root;
}

ConfigClass WithLaterEntries(ConfigClass root)
{
    root.Entries.push_back(Extern("CfgSounds"));
    root.Entries.push_back(Delete("Old"));
    root.Entries.push_back(AppendArray("units", {"T90"}));
    return root;
}

struct Encoding {
    const char* Name;
    std::string (*Encode)(const ConfigClass&);

    friend void PrintTo(const Encoding& encoding, std::ostream* out) { *out << encoding.Name; }
};

const Encoding Encodings[] = {
    {"Version2", [](const ConfigClass& root) { return TableLayoutBytes(root, 2); }},
    {"Version3", [](const ConfigClass& root) { return TableLayoutBytes(root, 3); }},
    {"Version4", [](const ConfigClass& root) { return TableLayoutBytes(root, 4); }},
    {"LaterLayout", OffsetLayoutBytes},
};

class BinarizedConfigEncodingTest : public testing::TestWithParam<Encoding> {};

TEST_P(BinarizedConfigEncodingTest, RoundTripsATree)
{
    for (const ConfigClass& tree : {Vehicles(), Wide()}) {
        const archive::ConfigText result = archive::TextOfBinarizedConfig(GetParam().Encode(tree));
        EXPECT_EQ(testing_support::ReasonText(result), "");
        EXPECT_EQ(result.value_or(""), ConfigTextOf(tree));
    }
}

TEST_P(BinarizedConfigEncodingTest, EveryCutShortFileIsDamagedWithoutText)
{
    const std::string bytes = GetParam().Encode(Vehicles());
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const std::string_view cut = std::string_view(bytes).substr(0, length);
        const archive::ConfigText result = archive::TextOfBinarizedConfig(cut);
        EXPECT_EQ(result.value_or(""), "") << "cut at " << length;
        EXPECT_EQ(testing_support::ReasonText(archive::PatchesTextOfBinarizedConfig(cut)), testing_support::ReasonText(result)) << "cut at " << length;
        const std::string_view expected =
            length < 4 ? archive::UnknownConfigFormatProblem : archive::DamagedConfigProblem;
        EXPECT_TRUE(testing_support::ReasonText(result).starts_with(expected)) << "cut at " << length << ": " << testing_support::ReasonText(result);
    }
}

// Only a top-level CfgPatches counts, in any letter case; one nested elsewhere is not the addon's.
ConfigClass TwoPatches()
{
    ConfigClass root = Vehicles();
    root.Entries.push_back(Class({"cfgPATCHES", "", {Class({"Boats", "Tanks", {Array("units", {"Rhib"})}})}}));
    root.Entries.push_back(Class({"CfgWorlds", "", {Class({"CfgPatches", "", {Class({"Nested", "", {}})}})}}));
    return root;
}

std::vector<std::string> ClassNames(std::string_view text)
{
    std::vector<std::string> names;
    const archive::ConfigPatches patches = archive::ReadConfigPatches(text, "config.bin", {});
    EXPECT_TRUE(patches.Complete()) << testing_support::ReasonText(patches.StopReason);
    for (const archive::PatchClass& patch : patches.Classes)
        names.push_back(patch.Name + ":" + testing::PrintToString(patch.Units) + ":" + patch.RequiredVersion);
    return names;
}

TEST_P(BinarizedConfigEncodingTest, PatchesTextGivesTheClassesOfTheWholeText)
{
    for (const ConfigClass& tree : {TwoPatches(), Wide()}) {
        const std::string bytes = GetParam().Encode(tree);
        const archive::ConfigText whole = archive::TextOfBinarizedConfig(bytes);
        const archive::ConfigText patches = archive::PatchesTextOfBinarizedConfig(bytes);
        ASSERT_EQ(testing_support::ReasonText(patches), "");
        EXPECT_EQ(ClassNames(patches.value_or("")), ClassNames(whole.value_or("")));
        EXPECT_EQ(patches.value_or("").find("CfgVehicles"), std::string::npos) << patches.value_or("");
        EXPECT_EQ(patches.value_or("").find("value1"), std::string::npos) << patches.value_or("");
    }
    EXPECT_EQ(ClassNames(archive::PatchesTextOfBinarizedConfig(GetParam().Encode(TwoPatches())).value_or("")).size(), 2U);
}

TEST_P(BinarizedConfigEncodingTest, MissionAddonsTextHoldsOnlyFramesAndAddonArrays)
{
    ConfigClass mission{"Mission", "", {Array("addOns", {"a"}), Value("side", "WEST"),
                                         Class({"Groups", "", {Class({"Item0", "", {Array("addOnsAuto", {"b"}),
                                                                                     Array("position", {1.5f})}})}})}};
    const ConfigClass root{"", "", {Value("version", std::int32_t{11}), Class(mission)}};
    const archive::ConfigText text = archive::MissionAddonsTextOfBinarizedConfig(GetParam().Encode(root));
    EXPECT_EQ(testing_support::ReasonText(text), "");
    EXPECT_EQ(text.value_or(""), "class Mission\r\n{\r\n\taddOns[] = {\"a\"};\r\n\t\t\taddOnsAuto[] = {\"b\"};\r\n};\r\n");
    const std::string bytes = GetParam().Encode(Vehicles());
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const std::string_view cut = std::string_view(bytes).substr(0, length);
        EXPECT_EQ(testing_support::ReasonText(archive::MissionAddonsTextOfBinarizedConfig(cut)), testing_support::ReasonText(archive::TextOfBinarizedConfig(cut)));
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, BinarizedConfigEncodingTest, testing::ValuesIn(Encodings),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(BinarizedConfigTest, LaterLayoutRoundTripsItsOwnEntries)
{
    const ConfigClass tree = WithLaterEntries(Vehicles());
    const archive::ConfigText result = archive::TextOfBinarizedConfig(OffsetLayoutBytes(tree));
    EXPECT_EQ(testing_support::ReasonText(result), "");
    EXPECT_EQ(result.value_or(""), ConfigTextOf(tree));
}

TEST(BinarizedConfigTest, OtherBytesAreNotAFormatItReads)
{
    for (const std::string& bytes : {""s, "\0ra"s, "class A {};\r\n"s, "\0raQ"s + Le32(4), Header(5) + "\0\0\0"s})
        EXPECT_EQ(testing_support::ReasonText(archive::TextOfBinarizedConfig(bytes)), archive::UnknownConfigFormatProblem)
            << testing::PrintToString(bytes);
}

using Kind = archive::BinarizedFaultKind;

struct DamageCase {
    const char* Name;
    std::string Bytes;
    const char* Reason;
    Kind Damage;

    friend void PrintTo(const DamageCase& damageCase, std::ostream* out) { *out << damageCase.Name; }
};

class BinarizedConfigDamageTest : public testing::TestWithParam<DamageCase> {};

TEST_P(BinarizedConfigDamageTest, NamesTheDamageAndGivesNoText)
{
    const archive::ConfigText result = archive::TextOfBinarizedConfig(GetParam().Bytes);
    EXPECT_EQ(result.value_or(""), "");
    EXPECT_TRUE(testing_support::ReasonText(result).starts_with(std::string(archive::DamagedConfigProblem) + " ("))
        << testing_support::ReasonText(result);
    EXPECT_NE(testing_support::ReasonText(result).find(GetParam().Reason), std::string::npos) << testing_support::ReasonText(result);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().Damage.Kind, GetParam().Damage);
}


ConfigClass Nested(std::size_t depth)
{
    ConfigClass root;
    for (std::size_t i = 0; i < depth; ++i)
        root = {"C", "", {Class(std::move(root))}};
    return root;
}

ConfigElement NestedArray(std::size_t depth)
{
    ConfigElement element{std::int32_t{1}};
    for (std::size_t i = 0; i < depth; ++i)
        element = ConfigElement{ConfigArray{std::move(element)}};
    return element;
}

// A long string written once and named again by its index, many times over.
std::string RepeatedLongString()
{
    std::string bytes = TableRoot(1) + "\2"s + Compressed(1) + "a\0"s + Compressed(400) + "\0"s + Compressed(2)
                        + std::string(1000, 'x') + '\0';
    for (int i = 1; i < 400; ++i)
        bytes += "\0"s + Compressed(2);
    return bytes;
}

// The later layout with a root whose one class entry points at bodyAt, then more bytes.
std::string OneClassAt(std::size_t bodyAt, const std::string& more = "")
{
    const std::string root = "\0"s + Compressed(1) + "\0C\0"s + Le32(static_cast<std::uint32_t>(bodyAt)) + more;
    return OffsetLayout(root, RootAt + root.size()) + Le32(0);
}

// Two class entries whose offsets both name one body after the root.
std::string SharedBody()
{
    const std::size_t bodyAt = RootAt + 2 + 2 * 7;
    const std::string root = "\0"s + Compressed(2) + "\0A\0"s + Le32(bodyAt) + "\0B\0"s + Le32(bodyAt);
    return OffsetLayout(root + "\0"s + Compressed(0), bodyAt + 2) + Le32(0);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, BinarizedConfigDamageTest,
    testing::Values(DamageCase{"VersionOne", Header(1) + Compressed(0) + "\0\0\0"s, "version 1", Kind::UnknownVersion},
                    DamageCase{"VersionZeroWithoutItsMark", Header(0) + Le32(7) + Le32(16), "version 0", Kind::UnknownVersion},
                    DamageCase{"CutInTheVersion", "\0raP\4"s, "cut short", Kind::CutShort}),
    [](const auto& info) { return std::string(info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    StringTable, BinarizedConfigDamageTest,
    testing::Values(
        DamageCase{"IndexPastTheTable", Header(4) + Compressed(1) + "x\0\0"s + Compressed(0), "string index 1", Kind::StringIndexPast},
        DamageCase{"LaterIndexPastTheTable", TableRoot(1) + "\1\2"s + Compressed(3) + "a\0"s + Le32(1),
                   "string index 3", Kind::StringIndexPast},
        DamageCase{"PlainIndexPastTheTable", Header(2) + Le32(0x01000000) + "\0\0"s + Le32(0), "string index 16777216", Kind::StringIndexPast},
        DamageCase{"IndexOverFiveGroups", Header(4) + "\x80\x80\x80\x80\x80\x01"s + "\0\0\0"s, "five bytes", Kind::NumberTooLong},
        DamageCase{"EntryCountOverTheBytesLeft", TableRoot(100) + "\1\2"s, "larger than the 2 bytes left", Kind::CountPast},
        DamageCase{"PlainCountOverTheBytesLeft", Header(3) + Compressed(0) + "\0\0"s + Le32(0xFFFFFFFF),
                   "count 4294967295", Kind::CountPast},
        DamageCase{"ElementCountOverTheBytesLeft", TableRoot(1) + "\2"s + Compressed(1) + "a\0"s + Compressed(9) + "\2"s,
                   "count 9", Kind::CountPast},
        DamageCase{"UnknownEntryType", TableRoot(1) + "\7"s, "unknown entry type 7", Kind::UnknownEntryType},
        DamageCase{"ExternEntryInTheOlderLayout", TableRoot(1) + "\3"s + Compressed(1) + "a\0"s, "unknown entry type 3", Kind::UnknownEntryType},
        DamageCase{"UnknownValueType", TableRoot(1) + "\1\5"s + Compressed(1) + "a\0"s, "unknown value type 5", Kind::UnknownValueType},
        DamageCase{"ArrayAsAValue", TableRoot(1) + "\1\3"s + Compressed(1) + "a\0"s + Compressed(0),
                   "unknown value type 3", Kind::UnknownValueType},
        DamageCase{"UnknownElementType", TableRoot(1) + "\2"s + Compressed(1) + "a\0"s + Compressed(1) + "\x09"s,
                   "unknown element type 9", Kind::UnknownElementType},
        DamageCase{"VariableInTheOlderLayout", TableRoot(1) + "\2"s + Compressed(1) + "a\0"s + Compressed(1) + "\4b\0"s,
                   "unknown element type 4", Kind::UnknownElementType},
        DamageCase{"ClassesTooDeep", TableLayoutBytes(Nested(65), 4), "classes nested over 64", Kind::ClassesTooDeep},
        DamageCase{"ArraysTooDeep", TableLayoutBytes({"", "", {Array("a", {NestedArray(64)})}}, 4),
                   "arrays nested over 64", Kind::ArraysTooDeep},
        DamageCase{"TextFarLargerThanTheFile", RepeatedLongString(), "times its size", Kind::TextTooLarge}),
    [](const auto& info) { return std::string(info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    BodyOffsets, BinarizedConfigDamageTest,
    testing::Values(
        DamageCase{"ClassOffsetOutsideTheFile", OneClassAt(5000), "class offset 5000", Kind::ClassOffsetOutside},
        DamageCase{"ClassOffsetAtTheEnd", OneClassAt(RootAt + 9 + 4), "outside the file", Kind::ClassOffsetOutside},
        DamageCase{"EnumOffsetOutsideTheFile", OffsetLayout("\0"s + Compressed(0), 900), "enum offset 900", Kind::EnumOffsetOutside},
        DamageCase{"EnumCountOverTheBytesLeft", OffsetLayout("\0"s + Compressed(0), RootAt + 2) + Le32(50),
                   "enum count 50", Kind::EnumCountPast},
        DamageCase{"BodyIsTheRoot", OneClassAt(RootAt), "reached twice", Kind::ClassBodyTwice},
        DamageCase{"BodyNamesItself", OneClassAt(RootAt + 9, "\0"s + Compressed(1) + "\0D\0"s + Le32(RootAt + 9)),
                   "reached twice", Kind::ClassBodyTwice},
        DamageCase{"TwoClassesShareABody", SharedBody(), "reached twice", Kind::ClassBodyTwice},
        DamageCase{"UnknownArrayFlag",
                   OffsetLayout("\0"s + Compressed(1) + "\5"s + Le32(2) + "a\0"s + Compressed(0), RootAt + 12) + Le32(0),
                   "unknown array flag 2", Kind::UnknownArrayFlag},
        DamageCase{"CountOverTheBytesLeft", OffsetLayout("\0"s + Compressed(40), RootAt + 2) + Le32(0), "count 40", Kind::CountPast}),
    [](const auto& info) { return std::string(info.param.Name); });

// The damage's numbers are those that its English names, for the window to say them again.
TEST(BinarizedConfigTest, TheDamageCarriesTheNumbersThatItsTextNames)
{
    const struct {
        std::string Bytes;
        archive::BinarizedDamage Damage;
        std::string Text;
    } cases[] = {
        {TableRoot(100) + "\1\2"s, {Kind::CountPast, 100, 11, 2}, "the count 100 at byte 11 is larger than the 2 bytes left"},
        {TableRoot(1) + "\1\5"s + Compressed(1) + "a\0"s, {Kind::UnknownValueType, 5, 13}, "unknown value type 5 at byte 13"},
        {TableLayoutBytes(Nested(65), 4), {Kind::ClassesTooDeep, 0, 0, 64}, "classes nested over 64 deep"},
        {OneClassAt(5000), {Kind::ClassOffsetOutside, 5000, RootAt + 5}, "the class offset 5000 at byte 21 is outside the file"},
        {"\0raP\4"s, {Kind::CutShort, 0, 4}, "cut short at byte 4"},
    };
    for (const auto& c : cases) {
        const archive::ConfigText result = archive::TextOfBinarizedConfig(c.Bytes);
        ASSERT_FALSE(result) << c.Text;
        EXPECT_EQ(result.error().Damage, c.Damage) << c.Text;
        EXPECT_EQ(result.error().Text, std::string(archive::DamagedConfigProblem) + " (" + c.Text + ")");
    }
    const archive::ConfigText unknown = archive::TextOfBinarizedConfig("\0raP"s + Le32(5));
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error().Damage.Kind, Kind::UnknownFormat);
}

} // namespace
