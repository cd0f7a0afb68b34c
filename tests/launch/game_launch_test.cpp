/*
 * Checks the parts of a launch that need no running game: mod names, server addresses, passwords,
 * the player's own arguments, the shown plan and the refusals. Most checks are tables run through
 * one parameterised test each, so a new input is a new row. The refusal table calls the same
 * functions again but compares the kind, the subject and the whole text. The last tests give
 * PlanLaunch installs whose folder or program is missing, to see which reason it reports first.
 */
#include "launch/game_launch.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using launch::Server;

struct NameCase {
    std::string Name;
    bool Carried;
};

class ModNameTest : public ::testing::TestWithParam<NameCase> {};

// Only success or refusal is looked at here; the reasons are compared in the refusal table below.
TEST_P(ModNameTest, OnlyANameThatStaysOneModOfTheLineIsCarried)
{
    EXPECT_EQ(static_cast<bool>(launch::CheckModName(GetParam().Name)), GetParam().Carried) << GetParam().Name;
}

// A single quote is carried, a double one is not. The row with \0 needs the s suffix: without it
// the string would end there and be "@A", which is a good name.
INSTANTIATE_TEST_SUITE_P(
    Names, ModNameTest,
    ::testing::Values(NameCase{"@ECP", true}, NameCase{"@My Mod", true}, NameCase{"@\xC4\x8C" "e\xC5\xA1tina", true},
                      NameCase{"res", true}, NameCase{"", false}, NameCase{"@A;@B", false}, NameCase{"-nosplash", false},
                      NameCase{"@A\"", false}, NameCase{"@Joe's", true}, NameCase{"@A\nB", false},
                      NameCase{"@A\rB", false}, NameCase{"@A\0B"s, false}, NameCase{"@A\tB", false}));

struct AddressCase {
    std::string Text;
    std::string Host;          // empty when refused
    std::optional<std::uint16_t> Port;
    std::string Reason;        // a part of the reason when refused
};

class ServerAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ServerAddressTest, AnAddressGivesItsHostAndPortOrItsReason)
{
    const AddressCase& c = GetParam();
    const auto parsed = launch::ParseServerAddress(c.Text);
    // An empty Host marks a row that must be refused, and then only a part of the reason has to
    // match.
    if (c.Host.empty()) {
        ASSERT_FALSE(parsed) << c.Text;
        EXPECT_NE(parsed.error().Text.find(c.Reason), std::string::npos) << parsed.error().Text;
        return;
    }
    ASSERT_TRUE(parsed) << parsed.error().Text;
    EXPECT_EQ(parsed->Host, c.Host);
    EXPECT_EQ(parsed->Port, c.Port);
    // Writing the address back must give the text it came from. "[::1]:2302" is held as host
    // "::1", so the brackets have to return when a port follows.
    EXPECT_EQ(launch::ServerAddressText(*parsed), c.Text);
}

// Ports are tested on both edges: 1 and 65535 pass, 0 and 65536 do not. 99999999999 does not fit
// in 32 bits, yet must still be called outside the range and not "not a number". "fe80::1" has
// several colons and no brackets, so all of it is the host.
INSTANTIATE_TEST_SUITE_P(
    Addresses, ServerAddressTest,
    ::testing::Values(AddressCase{"ofp.example.org", "ofp.example.org", {}, {}},
                      AddressCase{"10.0.0.5:2302", "10.0.0.5", 2302, {}},
                      AddressCase{"h:1", "h", 1, {}}, AddressCase{"h:65535", "h", 65535, {}},
                      AddressCase{"[::1]:2302", "::1", 2302, {}}, AddressCase{"fe80::1", "fe80::1", {}, {}},
                      AddressCase{"", {}, {}, "host is empty"}, AddressCase{":2302", {}, {}, "host is empty"},
                      AddressCase{"h:0", {}, {}, "outside 1-65535"}, AddressCase{"h:65536", {}, {}, "outside 1-65535"},
                      AddressCase{"h:99999999999", {}, {}, "outside 1-65535"},
                      AddressCase{"h:x", {}, {}, "not a number"}, AddressCase{"h:-1", {}, {}, "not a number"},
                      AddressCase{"h:", {}, {}, "no port"}, AddressCase{"[::1", {}, {}, "does not close"},
                      AddressCase{"-connect=x", {}, {}, "begins with \"-\""}, AddressCase{"a b", {}, {}, "blank"},
                      AddressCase{"h\"x", {}, {}, "quote"}, AddressCase{"h\nx:2302", {}, {}, "line break"},
                      AddressCase{"h\0x"s, {}, {}, "control character"}));

TEST(ServerTest, APasswordTheLineCannotCarryIsRefusedWithoutBeingShown)
{
    // Every password has "cret" after its bad character, so the search below also catches a
    // message that shows only the tail. "\x7F" is split from "cret" because the "c" would be read
    // as another hex digit.
    for (const std::string& password : {"se\"cret"s, "se\ncret"s, "se\rcret"s, "se\0cret"s, "se\x7F" "cret"s}) {
        const auto checked = launch::CheckServer({"host", 2302, password});
        ASSERT_FALSE(checked);
        EXPECT_NE(checked.error().Text.find("password"), std::string::npos);
        EXPECT_EQ(checked.error().Text.find("cret"), std::string::npos) << checked.error().Text;
    }
    // Blanks and a single quote are no reason to refuse.
    EXPECT_TRUE(launch::CheckServer({"host", 2302, "pass word's blanks"}));
}

// What each refusal gives the window: its kind and what it names; the English is the command line's.
struct RefusalCase {
    const char* Name;
    // Held as a function so that the call is made inside the test and not while the table is
    // built.
    std::function<launch::LaunchStatus()> Refuse;
    launch::LaunchRefusalKind Kind;
    std::string Subject;
    std::string Text;
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.Name;
}

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, GivesItsKindAndWhatItNamesBesideTheEnglish)
{
    const launch::LaunchStatus refused = GetParam().Refuse();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().Refusal, GetParam().Kind);
    EXPECT_EQ(refused.error().Subject, GetParam().Subject);
    EXPECT_EQ(refused.error().Text, GetParam().Text);
}

// Drops the parsed value and keeps only success or the error, so that calls with different results
// fit RefusalCase::Refuse. The empty return means success, which fails the row that expected a
// refusal.
launch::LaunchStatus Parsed(std::string_view text)
{
    const auto parsed = launch::ParseServerAddress(text);
    if (!parsed)
        return parsed.error();
    return {};
}

// Does for SplitArguments what Parsed does for addresses.
launch::LaunchStatus Split(std::string_view text)
{
    const auto split = launch::SplitArguments(text);
    if (!split)
        return split.error();
    return {};
}

using enum launch::LaunchRefusalKind;

// Subject holds the raw text while Text shows it escaped: the line break of "@A\nB" appears as
// \x0A. For a host or port it is only the part at fault, so "a b:1" gives "a b" and "h:x1" gives
// "x1". For a password it is empty, which keeps the password out of the refusal. ZeroPort goes
// through CheckServer, where the port is a number and "0" has to be made from it.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    ::testing::Values(
        RefusalCase{"EmptyMod", [] { return launch::CheckModName(""); }, ModNameEmpty, "", "a mod name is empty"},
        RefusalCase{"SplitMod", [] { return launch::CheckModName("@A;@B"); }, ModNameSplits, "@A;@B",
                    "the mod name \"@A;@B\" holds a \";\", which the game's line takes for the end of a mod"},
        RefusalCase{"OptionMod", [] { return launch::CheckModName("-x"); }, ModNameIsOption, "-x",
                    "the mod name \"-x\" begins with \"-\", which the game would read as an option"},
        RefusalCase{"ControlMod", [] { return launch::CheckModName("@A\nB"); }, ModNameUncarried, "@A\nB",
                    "the mod name \"@A\\x0AB\" holds a double quote, a line break or another control character, which the "
                    "game's line cannot carry"},
        RefusalCase{"EmptyHost", [] { return Parsed(":2302"); }, HostEmpty, "", "the server's host is empty"},
        RefusalCase{"OptionHost", [] { return Parsed("-h"); }, HostIsOption, "-h",
                    "the host \"-h\" begins with \"-\", which the game would read as an option"},
        RefusalCase{"BlankHost", [] { return Parsed("a b:1"); }, HostUncarried, "a b",
                    "the host \"a b\" holds a blank, a double quote, a line break or another control character, which no host has"},
        RefusalCase{"HugePort", [] { return Parsed("h:99999999999"); }, PortOutside, "99999999999",
                    "the port 99999999999 is outside 1-65535"},
        RefusalCase{"ZeroPort", [] { return launch::CheckServer({"h", 0, {}}); }, PortOutside, "0",
                    "the port 0 is outside 1-65535"},
        RefusalCase{"WordPort", [] { return Parsed("h:x1"); }, PortNotNumber, "x1", "the port \"x1\" is not a number"},
        RefusalCase{"Password", [] { return launch::CheckServer({"h", {}, "a\"b"}); }, PasswordUncarried, "",
                    "the password holds a double quote, a line break or another control character, which the game's line "
                    "cannot carry"},
        RefusalCase{"Unclosed", [] { return Parsed("[::1"); }, AddressUnclosed, "[::1",
                    "the address \"[::1\" opens a \"[\" that it does not close"},
        RefusalCase{"AfterBracket", [] { return Parsed("[::1]x"); }, AddressAfterBracket, "[::1]x",
                    "the address \"[::1]x\" has text after its \"]\" that is not a port"},
        RefusalCase{"NoPort", [] { return Parsed("h:"); }, AddressNoPort, "h:", "the address \"h:\" ends with \":\" and no port"},
        RefusalCase{"NoV6Port", [] { return Parsed("[::1]:"); }, AddressNoPort, "[::1]:",
                    "the address \"[::1]:\" ends with \":\" and no port"},
        RefusalCase{"Arguments", [] { return Split("-name=\"Big"); }, ArgumentsUnclosed, "-name=\"Big",
                    "the arguments \"-name=\"Big\" open a quote that they do not close"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.Name); });

struct SplitCase {
    std::string Text;
    std::vector<std::string> Arguments;
    // False by default, so only a row that must fail sets it.
    bool Refused = false;
};

class SplitArgumentsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitArgumentsTest, BlanksSeparateAndQuotesKeepBlanks)
{
    const auto split = launch::SplitArguments(GetParam().Text);
    // Stops when the outcome is of the wrong kind. After that, a missing result is an expected
    // refusal and has no arguments to compare.
    ASSERT_EQ(!split, GetParam().Refused) << GetParam().Text;
    if (split) {
        EXPECT_EQ(*split, GetParam().Arguments);
    }
}

// Blanks alone give no argument, but an empty pair of quotes gives one empty argument. Quotes may
// open inside a word and are dropped: -name="Big Bob" becomes the single argument -name=Big Bob.
// Tabs and line breaks separate just as blanks do.
INSTANTIATE_TEST_SUITE_P(Texts, SplitArgumentsTest,
                         ::testing::Values(SplitCase{"", {}}, SplitCase{"   ", {}},
                                           SplitCase{"-nosplash  -maxmem=512", {"-nosplash", "-maxmem=512"}},
                                           SplitCase{"\"-name=Big Bob\" -x", {"-name=Big Bob", "-x"}},
                                           SplitCase{"-name=\"Big Bob\"", {"-name=Big Bob"}},
                                           SplitCase{"\"\"", {""}}, SplitCase{"a\tb\nc", {"a", "b", "c"}},
                                           SplitCase{"-name=\"Big", {}, true}));

TEST(ShownPlanTest, EveryArgumentHasItsLineAndThePasswordIsHidden)
{
    // The pair {3, 10} at the end marks the password: argument 3, counted from 0, from character
    // 10 on, which is the length of "-password=". What stands before it is shown and the rest is
    // masked.
    launch::LaunchPlan plan{"/usr/bin/wine",
                            {"/games/OFP/ColdWarAssault.exe", "-mod=@A;@B", "-connect=h", "-password=hunter2"},
                            {{"WINEPREFIX", "/home/p/.wine"}},
                            "/games/OFP/",
                            std::pair<std::size_t, std::size_t>{3, 10}};
    EXPECT_EQ(launch::ShownPlan(plan), "Program: /usr/bin/wine\n"
                                       "Argument: /games/OFP/ColdWarAssault.exe\n"
                                       "Argument: -mod=@A;@B\n"
                                       "Argument: -connect=h\n"
                                       "Argument: -password=********\n"
                                       "Working folder: /games/OFP/\n"
                                       "WINEPREFIX=/home/p/.wine\n");
}

// Bad input is refused before the install is looked at, so that nothing of it can reach the game.
TEST(PlanLaunchTest, ARefusedModOrServerStopsThePlanWithItsReason)
{
    // Neither path is meant to exist. If the install were checked first, both calls would report
    // the missing folder and the comparisons below would fail.
    const launch::GameInstall nowhere{launch::Starter::Program, "/no/such/folder/", "/no/such/program", {}};
    // The first mod is good and the second is not, so the check has to go past the first.
    const auto badMod = launch::PlanLaunch(nowhere, {{"@A", "-x"}, {}, {}});
    ASSERT_FALSE(badMod);
    EXPECT_NE(badMod.error().Text.find("\"-x\" begins with \"-\""), std::string::npos) << badMod.error().Text;
    const auto badServer = launch::PlanLaunch(nowhere, {{}, Server{"h", 0, {}}, {}});
    ASSERT_FALSE(badServer);
    EXPECT_EQ(badServer.error().Text, "the port 0 is outside 1-65535");
}

TEST(PlanLaunchTest, AMissingGameFolderOrProgramIsNamed)
{
    testing_support::TempFolder temp;
    // Folder and program are both missing here, and the folder is the one reported.
    const auto noFolder = launch::PlanLaunch({launch::Starter::Program, temp / "gone/", temp / "gone/x.exe", {}}, {});
    ASSERT_FALSE(noFolder);
    // The / binds more tightly than the +, so the path is joined before the text is put in front
    // of it.
    EXPECT_EQ(noFolder.error().Text, "the game folder was not found: " + temp / "gone/");
    EXPECT_EQ(noFolder.error().Refusal, launch::LaunchRefusalKind::GameFolderMissing);
    EXPECT_EQ(noFolder.error().Subject, temp / "gone/");
    // The folder exists this time, so the program is what is left to report.
    const auto noProgram = launch::PlanLaunch({launch::Starter::Program, temp.Path(), temp / "ColdWarAssault.exe", {}}, {});
    ASSERT_FALSE(noProgram);
    EXPECT_EQ(noProgram.error().Kind, platform::ReasonKind::NotFound);
    EXPECT_EQ(noProgram.error().Text, "the program was not found: " + temp / "ColdWarAssault.exe");
}

} // namespace
