/*
 * Feeds broken configs to the readers and checks the fault that comes back field by field, down to
 * its exact English sentence. Text goes straight into ReadConfigPatches; archive bytes are first
 * written to a temporary folder and then read through PboArchive, ArchiveReading and
 * ReadArchivePatches; loose files go through ReadLooseConfig. Two parameterised tests take their
 * cases as rows, and single tests cover inputs that need a computed cap, a budget or two files.
 * Every expected value is compared, so a row must also state the fields that its fault has no use
 * for.
 */
#include "archive/addon_config.h"
#include "archive/binarized_config_writer.h"
#include "archive/config_patches.h"
#include "archive/loose_config.h"
#include "archive/pbo_writer.h"
#include "archive/reading_budget.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using namespace archive_testing;
using archive::ConfigFaultKind;
using archive::ExpectedThing;

// A chain of defines one deeper than the lexer follows.
std::string DeepDefines()
{
    std::string text;
    // Writes D0 as D1 up to D64 as D65, and D65 itself is never defined. Resolving D0 thus takes
    // 65 steps, where the limit named in the expected fault is 64; keep the count one above that
    // limit.
    for (int i = 0; i < 65; ++i)
        text += "#define D" + std::to_string(i) + " D" + std::to_string(i + 1) + "\n";
    return text + "class CfgPatches { class A { units[] = {D0}; }; };";
}

// Defines that expand to far more text than the config's own size allows.
std::string HugeExpansion()
{
    std::string text = "#define X " + std::string(1000, 'a') + "\nclass CfgPatches { class A { units[] = {";
    // 5000 uses of 1000 letters each ask for 5,000,000 bytes, from a text of only about 11,000.
    for (int i = 0; i < 5000; ++i)
        text += "X ";
    return text + "}; }; };";
}

// Rows fill this by position, so a new field or a changed order has to be carried through all the
// rows below.
struct TextCase {
    const char* Name;
    std::string Text;
    ConfigFaultKind Kind;
    // Line(n) for a line of config.cpp, or End when the text ran out. Each row gives one of the
    // two, so a missing place is never expected here.
    std::optional<archive::TextPlace> Place;
    // The token that stood in the wrong place, such as the ';' in "units[] = ;". Left without a
    // value when the text ended there or when the kind names no token.
    std::optional<std::string> Token;
    // The array, class or define that the fault is about. The underscore keeps it apart from Name,
    // which is the label of the row.
    std::string Name_;
    // Tells the Unexpected rows apart; rows of other kinds state Entry.
    ExpectedThing Expected;
    // The limit that was passed, 64 for DefinesTooDeep, and 0 in the other rows.
    std::size_t Number;
    std::string English;

    // GoogleTest finds this by argument-dependent lookup and prints the row's label; without it a
    // failure would dump the raw bytes of the object.
    friend void PrintTo(const TextCase& textCase, std::ostream* out) { *out << textCase.Name; }
};

class ConfigTextFaultTest : public testing::TestWithParam<TextCase> {};

// Each stop of a config's text carries its kind and what it names; its English is as it was.
TEST_P(ConfigTextFaultTest, NamesTheKindWhereAndWhatStoodThere)
{
    const TextCase& c = GetParam();
    // No row has an #include, so this reader only fills the parameter.
    const archive::IncludeReader none = [](const std::string&) { return std::nullopt; };

    // The name given here comes back in the place and in the English, so it has to match the one
    // in Line().
    const archive::ConfigPatches patches = archive::ReadConfigPatches(c.Text, "config.cpp", none);

    // A fatal check, because the next line dereferences the optional.
    ASSERT_TRUE(patches.StopReason);
    const archive::ConfigFault& fault = *patches.StopReason;
    EXPECT_EQ(fault.Fault, c.Kind);
    EXPECT_EQ(fault.Place, c.Place);
    EXPECT_EQ(fault.Token, c.Token);
    EXPECT_EQ(fault.Name, c.Name_);
    EXPECT_EQ(fault.Expected, c.Expected);
    EXPECT_EQ(fault.Number, c.Number);
    EXPECT_EQ(fault.Text, c.English);
}

const archive::TextPlace End{};

archive::TextPlace Line(std::size_t line)
{
    return {"config.cpp", line};
}

INSTANTIATE_TEST_SUITE_P(
    Stops, ConfigTextFaultTest,
    testing::Values(
        TextCase{"EndsInClass", "class CfgPatches {\nclass A {\n", ConfigFaultKind::TextEndsInClass, End, {}, "",
                 ExpectedThing::Entry, 0, "the text ends inside a class (the end of the text)"},
        TextCase{"StrayBrace", "class A {};\n};", ConfigFaultKind::StrayBrace, Line(2), {}, "", ExpectedThing::Entry, 0,
                 "a '}' closes no class (config.cpp, line 2)"},
        TextCase{"DefineForClass", "#define M(x) class x {};\nM(A)\n", ConfigFaultKind::DefineForClass, Line(2), {}, "",
                 ExpectedThing::Entry, 0, "a define with arguments stands where a class is expected (config.cpp, line 2)"},
        TextCase{"TokenForArrayBrace", "class CfgPatches {\n class A { units[] = ; };\n};", ConfigFaultKind::Unexpected,
                 Line(2), ";", "units", ExpectedThing::ArrayBrace, 0,
                 "';' stands where '{' after units[] = should be (config.cpp, line 2)"},
        TextCase{"EndForAssign", "class CfgPatches { class A { units", ConfigFaultKind::Unexpected, End, {}, "units",
                 ExpectedThing::Assign, 0, "the text ends where '=' after units should be (the end of the text)"},
        TextCase{"TokenForClassBody", "class A = 5;", ConfigFaultKind::Unexpected, Line(1), "=", "A",
                 ExpectedThing::ClassBody, 0, "'=' stands where '{' or ';' after class A should be (config.cpp, line 1)"},
        TextCase{"ArraySeparator", "class CfgPatches { class A { units[] = {a;} }; };", ConfigFaultKind::Unexpected,
                 Line(1), ";", "", ExpectedThing::ArraySeparator, 0,
                 "';' stands where ',' or '}' in an array should be (config.cpp, line 1)"},
        TextCase{"ArgumentsNotClosed", "#define M(x) x\nclass CfgPatches { class A { units[] = {M(a}; }; };",
                 ConfigFaultKind::ArgumentsNotClosed, Line(2), {}, "M", ExpectedThing::Entry, 0,
                 "the arguments of M are not closed (config.cpp, line 2)"},
        TextCase{"DefinesTooDeep", DeepDefines(), ConfigFaultKind::DefinesTooDeep, Line(66), {}, "",
                 ExpectedThing::Entry, 64, "defines nest deeper than 64 (config.cpp, line 66)"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The rows above are registered under the prefix Stops/, so a plain TEST with the same suite name
// forms a separate suite and does not clash with them.
TEST(ConfigTextFaultTest, DefinesThatMakeTooMuchTextNameTheCap)
{
    const std::string text = HugeExpansion();
    const archive::IncludeReader none = [](const std::string&) { return std::nullopt; };

    const archive::ConfigPatches patches = archive::ReadConfigPatches(text, "config.cpp", none);

    ASSERT_TRUE(patches.StopReason);
    EXPECT_EQ(patches.StopReason->Fault, ConfigFaultKind::ExpandedTooLarge);
    // The cap depends on the size of the text passed in, so it is computed from that same text and
    // not written out as a number.
    EXPECT_EQ(patches.StopReason->Number, archive::ExpandedTextCap(text.size()));
    EXPECT_EQ(patches.StopReason->Text, "the includes and defines make more than " + std::to_string(archive::ExpandedTextCap(text.size()))
                                            + " bytes of text (config.cpp, line 2)");
}

// The reading's budget, spent inside a text, names the limit and where the text was.
TEST(ConfigTextFaultTest, ABudgetSpentInsideATextNamesItsLimitAndPlace)
{
    const archive::IncludeReader include = [](const std::string&) { return std::string("class B {};"); };
    // Room for one include: a.hpp uses it up and b.hpp is refused. The budget goes in by pointer
    // and so has to outlive the call.
    archive::ReadingBudget budget({.Includes = 1});

    const archive::ConfigPatches patches =
        archive::ReadConfigPatches("#include \"a.hpp\"\n#include \"b.hpp\"\n", "config.cpp", include, &budget);

    ASSERT_TRUE(patches.StopReason);
    EXPECT_EQ(patches.StopReason->Fault, ConfigFaultKind::TooManyIncludes);
    EXPECT_EQ(patches.StopReason->Number, 1U);
    EXPECT_EQ(patches.StopReason->Place, Line(3));
    EXPECT_EQ(patches.StopReason->Text, "more than 1 includes (config.cpp, line 3)");
}

struct ArchiveCase {
    const char* Name;
    std::optional<std::string> Bytes; // nothing: no file at all
    ConfigFaultKind Kind;
    // Empty when the fault concerns the archive as a whole and not one member.
    std::string Member;
    // Only the Damaged row expects a value besides Other, but the field is compared in each row.
    archive::PackedDamage Packing;
    // UnknownFormat in each row but BinarizedCut, where it says how the binarized config broke.
    archive::BinarizedFaultKind Binarized;
    std::string English;

    friend void PrintTo(const ArchiveCase& archiveCase, std::ostream* out) { *out << archiveCase.Name; }
};

class ArchiveConfigFaultTest : public testing::TestWithParam<ArchiveCase> {};

TEST_P(ArchiveConfigFaultTest, NamesWhatStoodInTheWayOfTheConfig)
{
    const ArchiveCase& c = GetParam();
    // Declared before the archive and its reading, so it is destroyed after both.
    const testing_support::TempFolder folder;
    // The NoFile row writes nothing. Opening must then end in a Problem like the other faults; an
    // exception would fail the test.
    if (c.Bytes)
        folder.Write("addon.pbo", *c.Bytes);
    archive::PboArchive pbo(folder / "addon.pbo");
    archive::ArchiveReading reading(pbo);

    const archive::ArchivePatches read = archive::ReadArchivePatches(reading, 1 << 20);

    ASSERT_TRUE(read.Problem);
    EXPECT_EQ(read.Problem->Fault, c.Kind);
    EXPECT_EQ(read.Problem->Member, c.Member);
    EXPECT_EQ(read.Problem->Packing, c.Packing);
    EXPECT_EQ(read.Problem->Binarized.Kind, c.Binarized);
    EXPECT_EQ(read.Problem->Text, c.English);
    // Only a file that the system could not open has a reason of the system's.
    EXPECT_EQ(read.Problem->Cause.Text.empty(), c.Kind != ConfigFaultKind::ArchiveUnopened) << read.Problem->Cause.Text;
}

const std::string Config = "class CfgPatches { class A {}; };";
// The length of 4 keeps the zero bytes; built from the bare literal, the string would stop at the
// first of them.
const std::string BadChecksum = std::string("\xFFhello") + std::string("\x15\x02\x00\x00", 4);

// The nameless root holds the outermost entries. The tree stands for class CfgPatches { class
// Tanks_T72 { units[] = {"T72", "T72_Desert"}; }; };
ConfigClass Tree()
{
    return {"", "", {Class({"CfgPatches", "", {Class({"Tanks_T72", "", {Array("units", {"T72", "T72_Desert"})}})}})}};
}

// The two substr calls choose which fault appears. Keeping 30 bytes of the binarized config leaves
// offsets 0 to 29 and cuts inside a string, so a change to Tree() or to the table layout can move
// the cut elsewhere. Keeping 60 bytes of the archive leaves its table of members readable but not
// all the data it announces; a shorter cut could reach the table and give NotAnArchive instead.
INSTANTIATE_TEST_SUITE_P(
    Archives, ArchiveConfigFaultTest,
    testing::Values(
        ArchiveCase{"Damaged", PboWriter().RawPackedMember("config.cpp", 5, BadChecksum).Bytes(),
                    ConfigFaultKind::MemberDamaged, "config.cpp", archive::PackedDamage::Checksum,
                    archive::BinarizedFaultKind::UnknownFormat, "config.cpp: the compressed data are damaged (checksum)"},
        ArchiveCase{"Encrypted", PboWriter().Member("config.cpp", Config, EncryptedMethod).Bytes(),
                    ConfigFaultKind::MemberEncrypted, "config.cpp", archive::PackedDamage::Other,
                    archive::BinarizedFaultKind::UnknownFormat, "config.cpp is encrypted and cannot be shown"},
        ArchiveCase{"BinarizedCut", PboWriter().Member("config.bin", TableLayoutBytes(Tree(), 4).substr(0, 30)).Bytes(),
                    ConfigFaultKind::Binarized, "config.bin", archive::PackedDamage::Other,
                    archive::BinarizedFaultKind::CutShortInString,
                    "config.bin: the binarized config is damaged (cut short in a string at byte 29)"},
        ArchiveCase{"NoTable", std::string("\x01\x02\x03", 3), ConfigFaultKind::NotAnArchive, "",
                    archive::PackedDamage::Other, archive::BinarizedFaultKind::UnknownFormat,
                    "the archive cannot be read: it is not a PBO archive, or its table of members is cut short"},
        ArchiveCase{"CutShort", PboWriter().Member("config.cpp", Config).Bytes().substr(0, 60),
                    ConfigFaultKind::ArchiveCutShort, "", archive::PackedDamage::Other,
                    archive::BinarizedFaultKind::UnknownFormat,
                    "the archive is cut short: its members' data run past the end of the file"},
        ArchiveCase{"NoFile", std::nullopt, ConfigFaultKind::ArchiveUnopened, "", archive::PackedDamage::Other,
                    archive::BinarizedFaultKind::UnknownFormat, "the archive cannot be read: No such file or directory"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A loose config names its file before what stopped it, and keeps the system's reason.
TEST(LooseConfigFaultTest, NamesTheFileAndKeepsTheSystemsReason)
{
    const testing_support::TempFolder folder;
    folder.Write("config.cpp", "class CfgPatches {\n};\n};");

    const archive::LooseConfig stopped = archive::ReadLooseConfig(folder / "config.cpp");
    // Never written to the folder, so this read fails at the file itself.
    const archive::LooseConfig missing = archive::ReadLooseConfig(folder / "config.bin");

    ASSERT_TRUE(stopped.Problem);
    EXPECT_EQ(stopped.Problem->Fault, ConfigFaultKind::StrayBrace);
    EXPECT_EQ(stopped.Problem->Member, "config.cpp");
    EXPECT_EQ(stopped.Problem->Place, Line(3));
    // The same sentence that a stray brace gives in ReadConfigPatches, with the file's name in
    // front.
    EXPECT_EQ(stopped.Problem->Text, "config.cpp: a '}' closes no class (config.cpp, line 3)");
    ASSERT_TRUE(missing.Problem);
    EXPECT_EQ(missing.Problem->Fault, ConfigFaultKind::FileUnreadable);
    EXPECT_EQ(missing.Problem->Member, "config.bin");
    // Only the presence of the system's reason is checked, and Text leaves it out.
    EXPECT_FALSE(missing.Problem->Cause.Text.empty());
    EXPECT_EQ(missing.Problem->Text, "config.bin cannot be read");
}

} // namespace
