/*
 * Runs ReadConfigPatches over small configs held in memory and checks which classes it finds under
 * CfgPatches, with what fields, and whether it got to the end. A case's members go through Read,
 * which answers includes from a map, and the result is turned by Summaries into one line per class
 * to compare with the expected lines. Parameterised rows cover syntax, comments, defines, includes
 * and broken texts; the single tests at the end cover include depth, skipped includes, reading
 * caps and the place named in a stop reason. A reading that stops early still has to return the
 * classes it met before the stop.
 */
#include "archive/config_patches.h"

#include "support/reason_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using Members = std::map<std::string, std::string>; // member name, text; "config.cpp" is read first

// One line per class, empty fields left out, so that a table row shows all that was read.
std::string Summary(const archive::PatchClass& patch)
{
    std::string summary = patch.Name;
    // Appends a list as " units=[T72,T72_Desert]". An empty list adds nothing, so "weapons[] = {}"
    // looks the same as no weapons entry at all.
    const auto list = [&](const char* label, const std::vector<std::string>& items) {
        if (items.empty())
            return;
        // The s suffix makes a std::string, to which label can be added; two plain character
        // pointers could not be joined with +.
        summary += " "s + label + "=[";
        for (std::size_t i = 0; i < items.size(); ++i)
            summary += (i > 0 ? "," : "") + items[i];
        summary += "]";
    };
    const auto value = [&](const char* label, const std::string& text) {
        if (!text.empty())
            summary += " "s + label + "=" + text;
    };
    // This order is fixed, whatever the order in the config, and expected lines have to follow it:
    // the UnquotedValues row sets version before author, yet expects author first.
    list("units", patch.Units);
    list("weapons", patch.Weapons);
    list("addons", patch.RequiredAddons);
    value("rv", patch.RequiredVersion);
    value("author", patch.Author);
    value("version", patch.Version);
    return summary;
}

archive::ConfigPatches Read(const Members& members)
{
    // Looks the name up exactly as the reader asks for it, so the keys of a case must be in
    // resolved form: an include of "data/cfg.hpp" is found only under data\cfg.hpp. The lambda
    // holds members by reference, which is enough because it is used within this call.
    const archive::IncludeReader include = [&](const std::string& name) -> std::optional<std::string> {
        const auto found = members.find(name);
        return found == members.end() ? std::nullopt : std::optional(found->second);
    };
    // at() throws std::out_of_range when there is no config.cpp, so each case has to supply one.
    return archive::ReadConfigPatches(members.at("config.cpp"), "config.cpp", include);
}

std::vector<std::string> Summaries(const archive::ConfigPatches& patches)
{
    std::vector<std::string> summaries;
    for (const archive::PatchClass& patch : patches.Classes)
        summaries.push_back(Summary(patch));
    return summaries;
}

struct PatchesCase {
    const char* Name;
    // Keyed by the full name from the archive's root, with backslashes.
    Members Files;
    // Expected summaries, in the order in which the classes were first met.
    std::vector<std::string> Classes;
    // False for a text that stops the reading. An include that is merely skipped leaves this true.
    bool Complete = true;

    friend void PrintTo(const PatchesCase& patchesCase, std::ostream* out) { *out << patchesCase.Name; }
};

// Shortens the common case of a lone config.cpp; cases with includes build a PatchesCase directly.
PatchesCase Config(const char* name, std::string text, std::vector<std::string> classes, bool complete = true)
{
    return {name, {{"config.cpp", std::move(text)}}, std::move(classes), complete};
}

class ConfigPatchesTest : public testing::TestWithParam<PatchesCase> {};

TEST_P(ConfigPatchesTest, FindsTheClassesUnderCfgPatches)
{
    const archive::ConfigPatches patches = Read(GetParam().Files);

    // Compared for stopped readings too, which pins down how much survives a stop.
    EXPECT_EQ(Summaries(patches), GetParam().Classes);
    EXPECT_EQ(patches.Complete(), GetParam().Complete) << testing_support::ReasonText(patches.StopReason);
    // A stop has to come with words for the user, but their content is not checked here.
    if (patches.StopReason) {
        EXPECT_FALSE(patches.StopReason->Text.empty());
    }
}

// Labels become test names, so within one instantiation they must be unique and made of letters,
// digits and underscores.
const auto CaseName = [](const auto& info) { return std::string(info.param.Name); };

// Several rows pin down rules that are easy to break. "=" replaces an array and "+=" extends it,
// even one not yet set. A class reopened in another CfgPatches merges regardless of letter case
// and keeps its first spelling, so A with {a} and a with {b} give "A units=[a,b]". "class
// Declared;" alone is not listed, but "class Derived: Declared;" is, and delete removes a class.
// Entries of an inner class do not leak into the outer one. Empty strings and trailing commas add
// no item.
INSTANTIATE_TEST_SUITE_P(
    Entries, ConfigPatchesTest,
    testing::Values(
        Config("EveryField",
               "class CfgPatches\r\n{\r\n\tclass Tanks_T72\r\n\t{\r\n\t\tunits[] = {\"T72\", \"T72_Desert\"};\r\n"
               "\t\tweapons[] = {};\r\n\t\trequiredVersion = 1.85;\r\n\t\trequiredAddons[] = {\"BIS_Resistance\"};\r\n"
               "\t\tauthor = \"Someone\";\r\n\t\tversion = \"1.2\";\r\n\t};\r\n};\r\n",
               {"Tanks_T72 units=[T72,T72_Desert] addons=[BIS_Resistance] rv=1.85 author=Someone version=1.2"}),
        Config("UnquotedValues",
               "class CfgPatches { class A { units[] = {T72, BMP-2}; requiredVersion = 1.96; version = 1.2.3;"
               " author = Bob's Tanks; }; };",
               {"A units=[T72,BMP-2] rv=1.96 author=Bob's Tanks version=1.2.3"}),
        Config("Quotes",
               "class CfgPatches { class A { units[] = {'T72', \"\"}; requiredVersion = \"1.96\";"
               " author = \"a \"\"b\"\"\"; version = 'x;y'; }; };",
               {"A units=[T72] rv=1.96 author=a \"b\" version=x;y"}),
        Config("NestedArraysFlattened", "class CfgPatches { class A { units[] = {\"a\", {\"b\", {c}}, d,}; }; };",
               {"A units=[a,b,c,d]"}),
        Config("AppendedArrays",
               "class CfgPatches { class A { units[] = {a}; units[] += {b}; weapons[] += {w};"
               " requiredAddons[] = {x}; requiredAddons[] = {y}; }; };",
               {"A units=[a,b] weapons=[w] addons=[y]"}),
        Config("AuthorAsArray", "class CfgPatches { class A { author[] = {\"Ann\", \"Bo\"}; }; };",
               {"A author=Ann, Bo"}),
        Config("ClassForms",
               "class Base;\n"
               "class CfgVehicles { class Tank: Base { units[] = {no}; class Turret {}; }; };\n"
               "class CfgPatches {\n"
               "  class Declared;\n"
               "  class Derived: Declared;\n"
               "  class Full: Declared { units[] = {a}; class Inner { units[] = {no}; }; weapons[] = {w}; };\n"
               "  class Gone { units[] = {g}; };\n"
               "  delete Gone;\n"
               "};\n",
               {"Derived", "Full units=[a] weapons=[w]"}),
        Config("OnlyTheTopLevelCfgPatches",
               "class CfgVehicles { class CfgPatches { class Fake {}; }; }; class CfgPatches { class Real {}; };",
               {"Real"}),
        Config("SecondCfgPatchesMerges",
               "class CfgPatches { class A { units[] = {a}; author = x; }; class B {}; };\n"
               "class CfgPatches { class a { units[] += {b}; version = 2; }; class C {}; };",
               {"A units=[a,b] author=x version=2", "B", "C"}),
        Config("LetterCase",
               "CLASS cfgpatches { Class A { UNITS[] = {u}; Weapons[] = {w}; RequiredAddons[] = {r};"
               " REQUIREDVERSION = 1.1; Author = me; VERSION = 3; }; };",
               {"A units=[u] weapons=[w] addons=[r] rv=1.1 author=me version=3"}),
        Config("MissingSemicolons", "class CfgPatches { class A { units[] = {a} author = x } class B {} }",
               {"A units=[a] author=x", "B"}),
        Config("EnumsAndValuesAtTheTop",
               "enum { destructNo = 0, destructBuilding };\nx = 1;\nlist[] = {1, {2}};\n"
               "class CfgPatches { class A {}; };",
               {"A"})),
    CaseName);

// Comment marks and braces inside strings are plain text, and a string left open ends before its
// line break, so the "\r\n" is not part of the author. In the last row the s suffix matters: it
// keeps the zero byte and the class after it. Without it the literal would be cut at the zero
// before the reader saw it, and the row would prove nothing.
INSTANTIATE_TEST_SUITE_P(
    CommentsAndStrings, ConfigPatchesTest,
    testing::Values(
        Config("CommentsHideClasses",
               "// class CfgPatches { class Hidden1 {}; };\n"
               "/* class CfgPatches { class Hidden2 {}; };\n */ class CfgPatches {\n"
               "  class Shown { author = \"a // b /* c */\"; units[] = {\"}\", \"{\"}; }; // };\n"
               "};",
               {"Shown units=[},{] author=a // b /* c */"}),
        Config("BracesInStringsOfOtherClasses",
               "class CfgVehicles { class X { displayName = \"}}; class CfgPatches {\"; }; };\n"
               "class CfgPatches { class A {}; };",
               {"A"}),
        Config("StringEndsAtItsLineEnd", "class CfgPatches { class A { author = \"open\r\n; version = 1; }; };",
               {"A author=open version=1"}),
        Config("TextEndsAtAZeroByte", "class CfgPatches { class A {}; };\0class CfgPatches { class B {}; };"s,
               {"A"})),
    CaseName);

// In IfdefBranches the "#if 1" sits in a skipped branch, yet its #endif must pair with it;
// otherwise Wrong3 would show. A define with arguments yields nothing inside an array or value, so
// {F(a, (b)), c} leaves only c, and the ")" in quotes does not end the arguments. Where a class is
// expected the same kind of define stops the reading, since it might have declared one: A stays
// and C is lost.
INSTANTIATE_TEST_SUITE_P(
    Defines, ConfigPatchesTest,
    testing::Values(
        Config("ReplaceNamesAndValues",
               "#define NAME Tanks\n#define UNITS \"T72\", \\\n  \"BMP\" // two of them\n#define RV 1.85\n"
               "class CfgPatches { class NAME { units[] = {UNITS}; requiredVersion = RV; }; };",
               {"Tanks units=[T72,BMP] rv=1.85"}),
        Config("Undef", "#define A Replaced\n#undef A\nclass CfgPatches { class A {}; };", {"A"}),
        Config("IfdefBranches",
               "#define HAVE\n"
               "#ifdef HAVE\n#ifndef HAVE\nclass CfgPatches { class Wrong1 {}; };\n#else\n"
               "class CfgPatches { class Right1 {}; };\n#endif\n#else\nclass CfgPatches { class Wrong2 {}; };\n#endif\n"
               "#ifdef MISSING\n#if 1\n#endif\nclass CfgPatches { class Wrong3 {}; };\n#define X Wrong4\n#else\n"
               "#define X Right2\n#endif\n"
               "class CfgPatches { class X {}; };",
               {"Right1", "Right2"}),
        Config("DefineWithParametersYieldsNothing",
               "#define F(x) x\nclass CfgPatches { class A { units[] = {F(a, (b)), c}; author = F(\")\") me; F(1); };"
               " };",
               {"A units=[c] author=me"}),
        Config("SelfAndMutualDefinesStayNames",
               "#define A A\n#define B C\n#define C B\nclass CfgPatches { class X { units[] = {A, B, C}; }; };",
               {"X units=[A,B,C]"}),
        Config("DefineWithParametersWhereAClassIsExpected",
               "#define PATCH(n) class n {};\nclass CfgPatches { class A {}; PATCH(B) class C {}; };", {"A"}, false)),
    CaseName);

// Calls line with 0 to count - 1 and ends each result with a newline, as each #define needs a line
// of its own.
std::string Lines(int count, const std::function<std::string(int)>& line)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line(i) + "\n";
    return text;
}

// Every define doubles the one before: left unbounded it would make 2^40 names.
const std::string DoublingDefines = "#define D0 x\n" + Lines(40, [](int i) {
    // The leading space keeps the two copies apart: for i = 0 the line is "#define D1 D0 D0", and
    // for i = 39 it defines D40.
    const std::string previous = " D" + std::to_string(i);
    return "#define D" + std::to_string(i + 1) + previous + previous;
});

// C0 leads to C1 and so on up to C100, which is undefined. Unlike the doubling defines this makes
// no more text at each step, only more depth.
const std::string ChainedDefines =
    Lines(100, [](int i) { return "#define C" + std::to_string(i) + " C" + std::to_string(i + 1); });

// The stop falls inside the units array, so the class that holds it is still listed, but without
// units.
INSTANTIATE_TEST_SUITE_P(
    ExpansionLimits, ConfigPatchesTest,
    testing::Values(Config("DoublingDefines",
                           DoublingDefines + "class CfgPatches { class A {}; class B { units[] = {D40}; }; };",
                           {"A", "B"}, false),
                    Config("LongChainOfDefines", ChainedDefines + "class CfgPatches { class A { units[] = {C0}; }; };",
                           {"A"}, false)),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Includes, ConfigPatchesTest,
    testing::Values(
        PatchesCase{"RelativeToTheIncludingMember",
                    {{"config.cpp", "#include \"data/cfg.hpp\"\nclass CfgPatches {\n#include \"data\\units.hpp\"\n};"},
                     {"data\\cfg.hpp", "#include \"names.hpp\""},
                     {"data\\names.hpp", "#define NAME Tanks"},
                     {"data\\units.hpp", "class NAME { units[] = {a}; };"}},
                    {"Tanks units=[a]"}},
        PatchesCase{"DotsFoldedAndAngleBrackets",
                    {{"config.cpp", "#include <data\\sub\\..\\.\\b.hpp>\n#include \"data/./sub/../../c.hpp\""},
                     {"data\\b.hpp", "class CfgPatches { class B {}; };"},
                     {"c.hpp", "class CfgPatches { class C {}; };"}},
                    {"B", "C"}},
        PatchesCase{"FromTheRootKeepsItsSeparator",
                    {{"config.cpp", "#include \"/tanks\\c.hpp\""},
                     {"\\tanks\\c.hpp", "#include \"d.hpp\""},
                     {"\\tanks\\d.hpp", "class CfgPatches { class D {}; };"}},
                    {"D"}},
        PatchesCase{"UnreadIncludesAreSkipped",
                    {{"config.cpp", "#include \"missing.hpp\"\n#include \"..\\up.hpp\"\n#include plain.hpp\n"
                                    "class CfgPatches { class A {}; };"},
                     {"up.hpp", "class CfgPatches { class Up {}; };"}},
                    {"A"}},
        PatchesCase{"IfdefLeftOpenEndsWithItsFile",
                    {{"config.cpp", "#include \"open.hpp\"\nclass CfgPatches { class Shown {}; };"},
                     {"open.hpp", "#ifdef MISSING\nclass CfgPatches { class Hidden {}; };"}},
                    {"Shown"}},
        PatchesCase{"SelfInclude",
                    {{"config.cpp", "#include \"loop.hpp\""},
                     {"loop.hpp", "class CfgPatches { class A { units[] += {a}; }; };\n#include \"loop.hpp\""}},
                    {"A units=[a,a,a,a,a,a,a,a]"}}),
    CaseName);

// What is already read stays, and what follows the stop is lost. A class whose body was opened is
// listed even if the text ends inside it, with the items read so far, as in "A units=[a]". When
// the stop comes before the body, as in "class A units[]", the class is not listed at all. The
// unclosed call to F swallows the rest of the text, so A is left without units.
INSTANTIATE_TEST_SUITE_P(
    Unreadable, ConfigPatchesTest,
    testing::Values(
        Config("ExtraClosingBrace", "class CfgPatches { class A {}; }; }; class CfgPatches { class B {}; };", {"A"},
               false),
        Config("EndsInsideAPatchClass", "class CfgPatches { class A { units[] = {a};", {"A units=[a]"}, false),
        Config("EndsInsideAnotherClass", "class CfgPatches { class A {}; }; class Other { class B {", {"A"}, false),
        Config("EndsInsideAnArray", "class CfgPatches { class A { units[] = {a, ", {"A units=[a]"}, false),
        Config("EndsInsideACall", "#define F(x)\nclass CfgPatches { class A { units[] = {F(a, {b}; }; };", {"A"},
               false),
        Config("StringWhereAnEntryIsExpected", "class CfgPatches { class A {}; \"x\" class B {}; };", {"A"}, false),
        Config("ClassWithoutABody", "class CfgPatches { class A units[] = {}; class B {}; };", {}, false),
        Config("UnknownCallInAPatchClass", "class CfgPatches { class A { MACRO(x); }; class B {}; };", {"A"},
               false)),
    CaseName);

// config.cpp includes i1.hpp, which includes i2.hpp, and so on; each declares its own class.
Members IncludeChain(int length)
{
    // The last member includes one that is not in the map: with length 9, i9.hpp asks for i10.hpp.
    Members members{{"config.cpp", "#include \"i1.hpp\""}};
    for (int i = 1; i <= length; ++i) {
        const std::string n = std::to_string(i);
        const std::string next = "#include \"i" + std::to_string(i + 1) + ".hpp\"";
        members["i" + n + ".hpp"] = "class CfgPatches { class C" + n + " {}; };\n" + next;
    }
    return members;
}

TEST(ConfigPatchesIncludeTest, ReadsEightIncludesDeepAndSkipsTheNinth)
{
    // All nine members exist, so i9.hpp can be skipped only for its depth and not for being
    // absent. As it is never read, its own include of i10.hpp must not be reported.
    const archive::ConfigPatches patches = Read(IncludeChain(9));

    EXPECT_EQ(Summaries(patches), (std::vector<std::string>{"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8"}));
    EXPECT_TRUE(patches.Complete()) << testing_support::ReasonText(patches.StopReason);
    EXPECT_EQ(patches.SkippedIncludes,
              (std::vector<archive::SkippedInclude>{{"i9.hpp", archive::IncludeProblem::TooDeep}}));
}

TEST(ConfigPatchesIncludeTest, SaysWhichIncludesWentUnreadAndWhy)
{
    // From data\cfg.hpp, "../.." climbs past the root: the first step leaves data and the second
    // has nowhere to go.
    const archive::ConfigPatches patches =
        Read({{"config.cpp", "#include \"data/cfg.hpp\""},
              {"data\\cfg.hpp", "#include \"missing.hpp\"\n#include \"../../up.hpp\"\n#include plain.hpp\n"
                                "#ifdef MISSING\n#include \"unread.hpp\"\n#endif\n#include \"missing.hpp\""}});

    using archive::IncludeProblem;
    // A name that could be resolved is listed in full, the other two as they were written.
    // missing.hpp is included twice but listed once, and unread.hpp is not listed because its
    // branch is skipped.
    EXPECT_EQ(patches.SkippedIncludes, (std::vector<archive::SkippedInclude>{
                                           {"data\\missing.hpp", IncludeProblem::NoSuchMember},
                                           {"../../up.hpp", IncludeProblem::AboveTheRoot},
                                           {"plain.hpp", IncludeProblem::NotQuoted},
                                       }));
}

// Each level includes the next fanOut times, so that the last member would be read fanOut^8 times.
Members IncludeTree(int fanOut, const std::string& last)
{
    // Before comes ahead of the includes, so it is found however early they stop the reading.
    Members members{{"config.cpp", "class CfgPatches { class Before {}; };\n"}};
    for (int i = 0; i < fanOut; ++i)
        members["config.cpp"] += "#include \"l1.hpp\"\n";
    // Levels 1 to 7 only include the next one and level 8 holds the text. Eight is also the
    // deepest level that is read, so nothing here is skipped for depth.
    for (int level = 1; level < 8; ++level) {
        std::string& text = members["l" + std::to_string(level) + ".hpp"];
        for (int i = 0; i < fanOut; ++i)
            text += "#include \"l" + std::to_string(level + 1) + ".hpp\"\n";
    }
    members["l8.hpp"] = last;
    return members;
}

TEST(ConfigPatchesIncludeTest, StopsWhenIncludesReadTooMuch)
{
    // The bulk is one line comment of 1 MiB. With a fan-out of 2 the last member would be read 2^8
    // = 256 times, which makes 256 MiB.
    const std::string big = "// " + std::string(1 << 20, 'x') + "\nclass CfgPatches { class Last {}; };";
    // 36 bytes, but a fan-out of 4 would read them 4^8 = 65,536 times, so this case presses on the
    // number of readings more than on the size of a member.
    const std::string small = "class CfgPatches { class Last {}; };";
    const struct {
        const char* Name;
        Members Files;
    } cases[] = {{"LargeMemberTwiceAtEachLevel", IncludeTree(2, big)},
                 {"SmallMemberFourTimesAtEachLevel", IncludeTree(4, small)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const archive::ConfigPatches patches = Read(c.Files);

        EXPECT_FALSE(patches.Complete());
        // Last shows that the reading got down to level 8 before it stopped. It is listed once
        // because its repeated declarations merge.
        EXPECT_EQ(Summaries(patches), (std::vector<std::string>{"Before", "Last"}));
    }
}

TEST(ConfigPatchesIncludeTest, ReadsTheSameLargeMemberSeveralTimesWithinTheCap)
{
    // Each reading appends one b, so the final [b,b,b] proves that all three took place. Together
    // they are a little over 3 MiB, which the cap has to allow even though config.cpp itself is
    // tiny.
    const std::string big =
        "// " + std::string(1 << 20, 'x') + "\nclass CfgPatches { class Big { units[] += {b}; }; };";
    const archive::ConfigPatches patches =
        Read({{"config.cpp", "#include \"big.hpp\"\n#include \"big.hpp\"\n#include \"big.hpp\""}, {"big.hpp", big}});

    EXPECT_TRUE(patches.Complete()) << testing_support::ReasonText(patches.StopReason);
    EXPECT_EQ(Summaries(patches), (std::vector<std::string>{"Big units=[b,b,b]"}));
}

TEST(ConfigPatchesTest, StopReasonNamesTheMemberAndLine)
{
    const archive::ConfigPatches patches =
        Read({{"config.cpp", "class CfgPatches {\n#include \"data\\p.hpp\"\n};"},
              {"data\\p.hpp", "class A {};\nclass B { units[] = {a;} };"}});

    EXPECT_FALSE(patches.Complete());
    EXPECT_NE(testing_support::ReasonText(patches.StopReason).find("data\\p.hpp, line 2"), std::string::npos) << testing_support::ReasonText(patches.StopReason);
}

} // namespace
