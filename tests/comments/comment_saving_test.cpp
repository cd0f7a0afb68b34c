#include "comments/comment_saving.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace comments {
namespace {

using namespace std::string_literals;
using testing_support::TempFolder;

const platform::CodePageCodec Western(1252);

// Every "//" that a comment would bring into "comments.txt" splits the entry there, so none
// may form, also where the comment meets the next entry's mark; "comments.dat" holds them.
TEST(ToStorableComment, MakesEachCommentFitItsFileAndSaysWhatChanged)
{
    const struct {
        const char* Typed;
        CommentStyle Style;
        std::string Bytes;
        bool Unstorable;
        bool Marks;
    } cases[] {
        {"needs //FFUR_T80 too", CommentStyle::DkmMod, "needs / /FFUR_T80 too", false, true},
        {"http://a.org//b", CommentStyle::DkmMod, "http:/ /a.org/ /b", false, true},
        {"///", CommentStyle::DkmMod, "/ / / ", false, true},
        {"//at the start", CommentStyle::DkmMod, "/ /at the start", false, true},
        {"at the end/", CommentStyle::DkmMod, "at the end/ ", false, true},
        {"/", CommentStyle::DkmMod, "/ ", false, true},
        {"/ one / at a time", CommentStyle::DkmMod, "/ one / at a time", false, false},
        {"http://x", CommentStyle::Brimvale, "http://x", false, false},
        {"", CommentStyle::DkmMod, "", false, false},
        // One line-end rule whatever the front end gives: CR LF, a lone CR or a lone LF.
        {"a\nb\rc\r\nd\n\r", CommentStyle::Brimvale, "a\r\nb\r\nc\r\nd\r\n\r\n", false, false},
        {"J\u00FCrgen: Stra\u00DFe \u20AC", CommentStyle::DkmMod, "J\xFCrgen: Stra\xDF" "e \x80", false, false},
        {"\u0416 http://x", CommentStyle::DkmMod, "? http:/ /x", true, true},
        {"\u0416\u4E2D", CommentStyle::Brimvale, "??", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        const auto storable = ToStorableComment(c.Typed, c.Style, Western);
        EXPECT_EQ(storable.Bytes, c.Bytes);
        EXPECT_EQ(storable.ReplacedUnstorable, c.Unstorable);
        EXPECT_EQ(storable.ReplacedEntryMarks, c.Marks);
        if (c.Style == CommentStyle::DkmMod) {
            // Between two other entries it reads back whole, whatever it held.
            const auto read = ParseDkmComments(FormatComments({"A", "B" + storable.Bytes, "C"}, c.Style));
            EXPECT_EQ(read, (CommentList{"A", "B" + storable.Bytes, "C\r\n"}));
        }
    }
}

// A NUL ends a name or comment in either file, and would cut "comments.txt" short.
TEST(ToStorableComment, TakesANulForACharacterThatCannotBeStored)
{
    for (const auto style : {CommentStyle::DkmMod, CommentStyle::Brimvale}) {
        const auto storable = ToStorableComment("a\0b"s, style, Western);
        EXPECT_EQ(storable.Bytes, "a?b");
        EXPECT_TRUE(storable.ReplacedUnstorable);
    }
}

// The new entry takes the place of the addon's old one at the end of the list, the file holds
// the list returned, and only a damaged file is copied first, with its old bytes.
TEST(SaveComment, ReplacesTheAddonsEntryInTheFileAndKeepsADamagedFilesOldContent)
{
    for (const auto state : {CommentFileState::Whole, CommentFileState::Damaged}) {
        SCOPED_TRACE(state == CommentFileState::Whole ? "whole" : "damaged");
        const TempFolder folder;
        const CommentList before{"A\0old"s, "B\0b"s};
        const std::string oldBytes = FormatComments(before, CommentStyle::Brimvale);
        folder.Write("comments.dat", oldBytes);

        const auto saved = SaveComment(folder.Path(), CommentStyle::Brimvale, before, state,
                                       EntryMatcher(CommentStyle::Brimvale, "A", Western), "new");

        EXPECT_EQ(saved.Entries, (CommentList{"B\0b"s, "A\0new"s}));
        EXPECT_EQ(folder.Read("comments.dat"), FormatComments(saved.Entries, CommentStyle::Brimvale));
        if (state == CommentFileState::Whole) {
            EXPECT_TRUE(saved.KeptDamagedAs.empty());
            EXPECT_FALSE(folder.Exists("comments.dat.damaged"));
            continue;
        }
        EXPECT_EQ(saved.KeptDamagedAs, folder / "comments.dat.damaged");
        EXPECT_EQ(folder.Read("comments.dat.damaged"), oldBytes);
    }
}

} // namespace
} // namespace comments
