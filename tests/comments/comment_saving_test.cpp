#include "comments/comment_saving.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>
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

// The save works on the file as it is then: the new entry takes the place of the addon's old one
// at the end, every other entry stays, and a damaged file is copied first, with its old bytes.
TEST(SaveComment, ReplacesTheAddonsEntryInTheFileAsItIsNowAndKeepsADamagedFilesOldContent)
{
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "whole");
        const TempFolder folder;
        const std::string oldBytes =
            FormatComments({"A\0old"s, "B\0b"s}, CommentStyle::Brimvale) + (damaged ? "rest" : "");
        folder.Write("comments.dat", oldBytes);

        const auto saved = SaveComment(folder.Path(), CommentStyle::Brimvale,
                                       EntryMatcher(CommentStyle::Brimvale, "A", Western), "new");

        EXPECT_TRUE(saved.Saved);
        EXPECT_EQ(saved.Entries, (CommentList{"B\0b"s, "A\0new"s}));
        EXPECT_EQ(folder.Read("comments.dat"), FormatComments(saved.Entries, CommentStyle::Brimvale));
        // The lock file is left for the next save; it is neither an addon nor a comment file.
        EXPECT_TRUE(folder.Exists("comments.dat.lock"));
        if (!damaged) {
            EXPECT_TRUE(saved.KeptDamagedAs.empty());
            EXPECT_FALSE(folder.Exists("comments.dat.damaged"));
            continue;
        }
        EXPECT_EQ(saved.KeptDamagedAs, folder / "comments.dat.damaged");
        EXPECT_EQ(folder.Read("comments.dat.damaged"), oldBytes);
    }
}

TEST(SaveComment, CreatesAMissingFileOfEitherStyle)
{
    for (const auto style : {CommentStyle::DkmMod, CommentStyle::Brimvale}) {
        const TempFolder folder;
        const auto saved = SaveComment(folder.Path(), style, EntryMatcher(style, "A", Western), "new");
        EXPECT_EQ(folder.Read(std::string(CommentFileName(style))), FormatComments(saved.Entries, style));
        EXPECT_EQ(FindComment(saved.Entries, EntryMatcher(style, "A", Western)), "new");
    }
}

// What the user was shown is compared with the file as it is at the save: another program's
// change is not overwritten unasked, and the caller learns what the file holds instead.
TEST(SaveCommentIfUnchanged, SavesOnlyOverTheCommentThatWasShown)
{
    const struct {
        const char* Name;
        CommentStyle Style;
        std::string File;
        std::optional<std::string> Shown;
        bool Saved;
        std::optional<std::string> InFile;
    } cases[] {
        {"unchanged", CommentStyle::Brimvale, "\0A\0old\0B\0b\0\0"s, "old", true, {}},
        {"changed", CommentStyle::Brimvale, "\0A\0theirs\0B\0b\0\0"s, "old", false, "theirs"},
        {"added", CommentStyle::Brimvale, "\0B\0b\0A\0theirs\0\0"s, std::nullopt, false, "theirs"},
        {"removed", CommentStyle::Brimvale, "\0B\0b\0\0"s, "old", false, std::nullopt},
        {"still none", CommentStyle::Brimvale, "\0B\0b\0\0"s, std::nullopt, true, {}},
        {"no file yet", CommentStyle::DkmMod, "", std::nullopt, true, {}},
        // The last entry of a DKM-Mod file reads back with a line end that its writer never gave it.
        {"last dkm entry", CommentStyle::DkmMod, "//Bb//Aold", "old", true, {}},
        {"dkm entry before another", CommentStyle::DkmMod, "//Aold\r\n//Bb", "old", true, {}},
        {"dkm changed", CommentStyle::DkmMod, "//Atheirs//Bb", "old\r\n", false, "theirs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TempFolder folder;
        const std::string name(CommentFileName(c.Style));
        if (!c.File.empty())
            folder.Write(name, c.File);
        const EntryMatcher matcher(c.Style, "A", Western);

        const auto saved = SaveCommentIfUnchanged(folder.Path(), c.Style, matcher, "mine", c.Shown);

        EXPECT_EQ(saved.Saved, c.Saved);
        if (c.Saved) {
            EXPECT_EQ(folder.Read(name), FormatComments(saved.Entries, c.Style));
            EXPECT_EQ(FindComment(saved.Entries, matcher), "mine");
            continue;
        }
        EXPECT_EQ(saved.CommentInFile, c.InFile);
        EXPECT_EQ(folder.Read(name), c.File);
        EXPECT_EQ(saved.Entries,
                  c.Style == CommentStyle::DkmMod ? ParseDkmComments(c.File) : ParseBrimvaleComments(c.File));
    }
}

} // namespace
} // namespace comments
