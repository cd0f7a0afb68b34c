#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::CodePageCodec;

// Each code page's bytes for the same words, written by Windows programs of those countries.
TEST(TextCodec, ConvertsEachCodePageBothWays)
{
    const struct {
        unsigned CodePage;
        std::string Bytes;
        std::string Text;
    } cases[] {
        {1252, "f\xFCr \x80", "f\u00FCr \u20AC"},
        {1250, "\x9Elu\x9Dou\xE8k\xFD k\xF9\xF2", "\u017Elu\u0165ou\u010Dk\u00FD k\u016F\u0148"},
        {1251, "\xCF\xF0\xE8\xE2\xE5\xF2", "\u041F\u0440\u0438\u0432\u0435\u0442"},
        {1253, "\xE1\xE2\xE3", "\u03B1\u03B2\u03B3"},
        {1254, "\xFE\xF0", "\u015F\u011F"},
    };
    for (const auto& c : cases) {
        const CodePageCodec codec(c.CodePage);
        EXPECT_EQ(codec.ToUtf8(c.Bytes), c.Text) << c.CodePage;
        EXPECT_EQ(codec.FromUtf8(c.Text), c.Bytes) << c.CodePage;
    }
}

// Bytes that the code page leaves undefined still come back as they were.
TEST(TextCodec, KeepsUndefinedBytesThroughARoundTrip)
{
    const CodePageCodec codec(1252);
    const std::string bytes = "a\x81z\x8D\x90\x9D";
    const std::string text = codec.ToUtf8(bytes);
    EXPECT_EQ(text, "a\u0081z\u008D\u0090\u009D");
    EXPECT_EQ(codec.FromUtf8(text), bytes);
}

// Comments are saved with CR LF, and older programs wrote lone CRs; an editor and a terminal take "\n".
TEST(TextCodec, GivesLinesEndedByLineFeeds)
{
    const CodePageCodec codec(1251);
    EXPECT_EQ(codec.ToUtf8Lines("\xCF\r\n\r\na\rb\n\rc\r"), "\u041F\n\na\nb\n\nc\n");
    EXPECT_EQ(codec.ToUtf8Lines(""), "");
}

TEST(TextCodec, RefusesOrReplacesCharactersTheCodePageCannotStore)
{
    const CodePageCodec codec(1252);
    const std::string text = "Tank \u0416 \u4E2D!";
    EXPECT_EQ(codec.FromUtf8(text), std::nullopt);
    EXPECT_EQ(codec.FromUtf8Replacing(text), "Tank ? ?!");
    EXPECT_EQ(codec.FromUtf8Replacing("\u00FC"), "\xFC");
    // Invalid UTF-8 is no character of any code page.
    EXPECT_EQ(codec.FromUtf8("a\xFF"), std::nullopt);
}

// Names typed in either case match in every code page, with its own letters; what has no
// other case, or whose other case the code page lacks, stays.
TEST(TextCodec, LowersEachLetterTheCodePageHoldsInBothCases)
{
    const struct {
        unsigned CodePage;
        std::string Bytes;
        std::string Lowered;
    } cases[] {
        {1252, "\xDC" "BERJEEP_\xC9\x8A\x8C\x8E\x9F", "\xFC" "berjeep_\xE9\x9A\x9C\x9E\xFF"},
        {1252, "\xD7\xDF\xFC\x80\x81 1-9", "\xD7\xDF\xFC\x80\x81 1-9"},
        {1250, "\xA3\xA5\xBC\x8A\x8D\xC8\xD8\xDD", "\xB3\xB9\xBE\x9A\x9D\xE8\xF8\xFD"},
        {1251, "\xD2\xC0\xCD\xCA_\xD2" "34\xA8\xA1\xA5\x80\x8A", "\xF2\xE0\xED\xEA_\xF2" "34\xB8\xA2\xB4\x90\x9A"},
        {1251, "\xF2\xE0\xED\xEA", "\xF2\xE0\xED\xEA"},
        {1253, "\xC1\xC2\xA2\xD3", "\xE1\xE2\xDC\xF3"},
        {1254, "\xDD\xD0\xDEI", "i\xF0\xFEi"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodePageCodec(c.CodePage).LowerCase(c.Bytes), c.Lowered) << c.CodePage << " " << c.Bytes;
}

TEST(TextCodec, ChoosesTheCodePageThatWindowsWouldForALocale)
{
    const struct {
        const char* Locale;
        unsigned CodePage;
    } cases[] {
        {"cs_CZ.UTF-8", 1250}, {"pl_PL", 1250}, {"hu", 1250},   {"ro_RO.UTF-8", 1250}, {"ru_RU.UTF-8", 1251},
        {"uk_UA", 1251},       {"sr_RS@latin", 1251}, {"el_GR.UTF-8", 1253}, {"tr_TR.UTF-8", 1254},
        {"de_DE.UTF-8", 1252}, {"en_US", 1252}, {"C", 1252},     {"", 1252}, {"csb_PL", 1252},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::CodePageForLocale(c.Locale), c.CodePage) << c.Locale;
}

} // namespace
