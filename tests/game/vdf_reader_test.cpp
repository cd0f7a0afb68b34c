#include "game/vdf_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::ParseVdf;

TEST(VdfReader, ReadsBlocksValuesAndSteamsOwnNotation)
{
    const auto document = ParseVdf(R"(// written by Steam
"LibraryFolders"
{
	"0"
	{
		"path"		"/home/me/.local/share/Steam"
		"apps" { "65790" "123" }
	}
	"1"		"D:\\Steam \"Library\""
	unquoted	value [$WIN32]
	"Tab"	"a\tb\nc"
}
)");
    ASSERT_FALSE(document.Problem) << document.Problem->Text;
    const game::VdfNode* list = document.Root.Find("libraryfolders");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->IsBlock);
    ASSERT_EQ(list->Children.size(), 4U);
    const game::VdfNode* first = list->Find("0");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Find("PATH")->Value, "/home/me/.local/share/Steam");
    EXPECT_EQ(first->Find("apps")->Find("65790")->Value, "123");
    EXPECT_EQ(list->Find("1")->Value, "D:\\Steam \"Library\"");
    EXPECT_EQ(list->Find("unquoted")->Value, "value");
    EXPECT_EQ(list->Find("tab")->Value, "a\tb\nc");
    EXPECT_EQ(list->Find("missing"), nullptr);
}

TEST(VdfReader, DamagedTextIsReportedWithWhatWasReadBeforeIt)
{
    const struct {
        std::string Text;
        const char* Problem;
    } cases[] = {
        {"\"AppState\" { \"installdir\" \"Cold", "a quoted text is not closed"},
        {"\"AppState\" { \"installdir\" \"Cold\"", "the file ends inside a block"},
        {"\"AppState\" { \"installdir\" }", "a key has no value"},
        {"\"AppState\" { }  }", "a \"}\" closes no block"},
        {"{ \"a\" \"b\" }", "a block has no key"},
        {"\"a\"", "a key has no value"},
        {std::string(100000, '{'), "a block has no key"},
    };
    for (const auto& c : cases) {
        const auto document = ParseVdf(c.Text);
        ASSERT_TRUE(document.Problem) << c.Text.substr(0, 40);
        EXPECT_TRUE(document.Problem->Text.starts_with(c.Problem)) << c.Text.substr(0, 40) << ": " << document.Problem->Text;
    }

    std::string deep;
    for (int depth = 0; depth < 100000; ++depth)
        deep += "\"k\" { ";
    EXPECT_TRUE(ParseVdf(deep).Problem.value_or(platform::Reason{}).Text.starts_with("blocks are nested too deeply"));

    const auto cut = ParseVdf("\"first\" \"kept\" \"second\" { \"x\"");
    ASSERT_TRUE(cut.Problem);
    ASSERT_NE(cut.Root.Find("first"), nullptr);
    EXPECT_EQ(cut.Root.Find("first")->Value, "kept");
}

TEST(VdfReader, EmptyTextAndCommentsOnlyAreWhole)
{
    for (const char* text : {"", "   \n", "// nothing\n", "// cut comment"}) {
        const auto document = ParseVdf(text);
        EXPECT_FALSE(document.Problem) << text;
        EXPECT_TRUE(document.Root.Children.empty()) << text;
    }
}

} // namespace
