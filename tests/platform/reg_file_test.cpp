/*
 * Feeds short registry texts to ParseRegFile in its two dialects, Wine and Regedit4, and checks
 * the keys and values that come out. Two tests also pass the result on to FormatRegFile and
 * compare the text, which fixes the order and spelling of what was kept. The inputs are strings
 * built in the tests, so no disk or environment is involved. Taken together the expectations say
 * that damaged input gives less data, not an error.
 */
#include "platform/reg_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::FormatRegFile;
using platform::ParseRegFile;
using platform::RegDialect;
using platform::RegType;

// The text of the value "v" of key "k" in a Wine file, or "(none)".
std::string WineString(const std::string& escaped)
{
    const auto file = ParseRegFile("WINE REGISTRY Version 2\n[k]\n\"v\"=\"" + escaped + "\"\n", RegDialect::Wine);
    const auto* key = file.FindKey("k");
    const auto* value = key != nullptr ? key->FindValue("v") : nullptr;
    // A line the parser drops leaves no value to find, so the null check turns it into "(none)"
    // and keeps the failure readable.
    return value != nullptr && value->Type == RegType::String ? value->Text : "(none)";
}

TEST(RegFile, DecodesWineEscapes)
{
    // Hex escapes are UTF-16 units and the result is UTF-8: d83d and de00 join as 0x10000 + 0x3d *
    // 0x400 + 0x200 = 0x1f600, which takes four bytes.
    const struct {
        const char* Escaped;
        // A std::string because the octal case expects two characters, the second a null, which a
        // char pointer would lose.
        std::string Text;
    } cases[] = {
        {R"(C:\\Games\\OFP)", "C:\\Games\\OFP"},
        {R"(\a\b\e\f\n\r\t\v)", "\a\b\x1b\f\n\r\t\v"},
        {R"(\"\[\])", "\"[]"},
        {R"(\x41\x42)", "AB"},
        {R"(\x0041)", "A"},
        {R"(\x00411)", "A1"}, // four digits at most
        {R"(\xe9)", "\xC3\xA9"},
        {R"(\xd83d\xde00)", "\xF0\x9F\x98\x80"}, // a surrogate pair is one character
        {R"(\xd83dx)", "\xEF\xBF\xBDx"},         // a lone surrogate is replaced
        {R"(\xde00)", "\xEF\xBF\xBD"},
        {R"(\101\0)", std::string("A\0", 2)},
        {R"(\xz)", "xz"},
        {R"(a\)", "(none)"}, // the closing quote is escaped away
    };
    for (const auto& c : cases)
        EXPECT_EQ(WineString(c.Escaped), c.Text) << c.Escaped;
}

TEST(RegFile, Regedit4TextSurvivesARoundTrip)
{
    // Already in the form FormatRegFile writes, with a blank line after the header and after each
    // key and eight lower-case hex digits. Other spacing would parse too but not come back byte
    // for byte.
    const std::string text = "REGEDIT4\n\n"
                             "[HKEY_CURRENT_USER\\Software\\A]\n"
                             "@=\"default\"\n"
                             "\"Back\\\\slash \\\"quoted\\\"\"=\"C:\\\\x\\\\\"\n"
                             "\"n\"=dword:0000002a\n"
                             "\"blob\"=hex(2):25,00,00,00\n"
                             "\n"
                             "[HKEY_CURRENT_USER\\Software\\Empty]\n"
                             "\n";
    const auto file = ParseRegFile(text, RegDialect::Regedit4);
    EXPECT_EQ(FormatRegFile(file), text);
    const auto* key = file.FindKey("hkey_current_user\\software\\a");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->FindValue("Back\\slash \"quoted\"")->Text, "C:\\x\\");
    // Value names are found without regard to case, as keys are: "n" is stored, and 0x2a is 42.
    EXPECT_EQ(key->FindValue("N")->Number, 42u);
}

TEST(RegFile, Regedit4KeepsOtherBackslashesAsText)
{
    const auto file = ParseRegFile("REGEDIT4\n[K]\n\"v\"=\"a\\nb\"\n", RegDialect::Regedit4);
    EXPECT_EQ(file.FindKey("K")->FindValue("v")->Text, "a\\nb");
}

TEST(RegFile, RepeatedKeysAndValuesMerge)
{
    const auto file = ParseRegFile("REGEDIT4\n[K]\n\"a\"=\"1\"\n\"b\"=\"2\"\n[k]\n\"A\"=dword:00000003\n",
                                   RegDialect::Regedit4);
    ASSERT_EQ(file.Keys().size(), 1u);
    // The second header joins the first key, which keeps its spelling [K]. The later "A" replaces
    // name, type and data of "a" but stays in its place ahead of "b".
    EXPECT_EQ(FormatRegFile(file), "REGEDIT4\n\n[K]\n\"A\"=dword:00000003\n\"b\"=\"2\"\n\n");
}

TEST(RegFile, MalformedLinesArePassedOver)
{
    // Nine hex digits do not fit a 32-bit number, while a single digit is enough. The broken
    // header also ends key K, or "lost" would be counted among its values.
    const auto file = ParseRegFile("REGEDIT4\n"
                                   "\"orphan\"=\"before any key\"\n"
                                   "[K]\n"
                                   "\"open\"=\"no end\n"
                                   "\"noequals\" \"x\"\n"
                                   "\"big\"=dword:123456789\n"
                                   "\"bad\"=dword:12z4\n"
                                   "garbage line\n"
                                   "\"good\"=dword:1\n"
                                   "[broken\n"
                                   "\"lost\"=\"no key\"\n",
                                   RegDialect::Regedit4);
    ASSERT_EQ(file.Keys().size(), 1u);
    ASSERT_EQ(file.Keys()[0].Values().size(), 1u);
    EXPECT_EQ(file.Keys()[0].Values()[0].Name, "good");
    EXPECT_EQ(file.Keys()[0].Values()[0].Number, 1u);
}

TEST(RegFile, ContinuationStopsAtTheEndOfTheFile)
{
    const auto file = ParseRegFile("WINE REGISTRY Version 2\n[k]\n\"b\"=hex:01,\\\n  02,\\", RegDialect::Wine);
    // The backslash, the line break and the indent of the next line are dropped when lines are
    // joined. The last backslash has no line after it, so the value ends there.
    EXPECT_EQ(file.FindKey("k")->FindValue("b")->Data, "hex:01,02,");
}

TEST(RegFile, KeysLeftOutByTheFilterAreListedWithoutValues)
{
    // The values of "Skip" are not kept, yet its continued line must still be joined, or [Fake]
    // would be taken for a key.
    const auto file = ParseRegFile("WINE REGISTRY Version 2\n"
                                   "[Skip] 1\n\"h\"=hex:01,\\\n[Fake] 1\n"
                                   "[Keep] 1\n\"v\"=\"1\"\n",
                                   RegDialect::Wine, [](std::string_view path) { return path == "Keep"; });
    ASSERT_NE(file.FindKey("skip"), nullptr);
    EXPECT_TRUE(file.FindKey("skip")->Values().empty());
    EXPECT_EQ(file.FindKey("Fake"), nullptr) << "a continued line is not a key line";
    EXPECT_EQ(file.FindKey("keep")->FindValue("v")->Text, "1");
}

TEST(RegFile, EveryTruncationParses)
{
    // In the key line the escaped bracket belongs to the name and the second one closes the
    // header, giving the path Software\A].
    const std::string text = "WINE REGISTRY Version 2\n"
                             "[Software\\\\A\\]] 1600000000\n"
                             "\"s\"=\"x\\x263a\\\"\\101\"\n"
                             "\"h\"=hex:01,\\\n  02\n"
                             "@=dword:00000001\n";
    // The length that just includes the closing bracket. From there on the key must exist, with or
    // without its time stamp.
    const std::size_t keyLineEnd = text.find("] 1600000000") + 1;
    for (std::size_t size = 0; size <= text.size(); ++size) {
        const auto file = ParseRegFile(std::string_view(text).substr(0, size), RegDialect::Wine);
        EXPECT_EQ(file.FindKey("Software\\A]") != nullptr, size >= keyLineEnd) << size;
    }
    const auto whole = ParseRegFile(text, RegDialect::Wine);
    const auto* key = whole.FindKey("Software\\A]");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->FindValue("s")->Text, "x\xE2\x98\xBA\"A");
    EXPECT_EQ(key->FindValue("h")->Data, "hex:01,02");
    // The default value, written as @, is found under the empty name.
    EXPECT_EQ(key->FindValue("")->Number, 1u);
}

} // namespace
