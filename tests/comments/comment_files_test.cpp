/*
 * Fixes the rules for parsing, formatting, loading and saving comment lists in two styles. DkmMod
 * text lies in comments.txt with entries marked by //, while Brimvale records lie in comments.dat,
 * separated by NUL bytes. The parsing and formatting tests work on tables of byte strings; the
 * others put real files in a temporary folder. Literals that hold a NUL carry the s suffix, since
 * a plain literal would be cut at the first one.
 */
#include "comments/comment_files.h"

#include "comments/comment_file_checks.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace comments {
namespace {

using namespace std::string_literals;
using testing_support::TempFolder;

// Bytes is a std::string so that a case can hold NULs. Name is shown when the case fails.
struct ParseCase {
    const char* Name;
    std::string Bytes;
    CommentList Expected;
};

TEST(ParseDkmComments, FollowsTheFileRules)
{
    // The last entry gains a CR LF if it has no line end, which is why JeepsFast changes and
    // TanksHeavy does not. LF CR counts as two line ends, as LF is complete by itself and the CR
    // after it starts another. In ///A the first two slashes are the mark, and the search goes on
    // behind them, where /A has too few slashes for a second.
    const std::vector<ParseCase> cases = {
        {"two entries, no final line end", "//TanksHeavy//JeepsFast", {"TanksHeavy", "JeepsFast\r\n"}},
        {"empty file", "", {""}},
        {"bytes after a NUL are ignored", "//Tanks\0//Jeeps"s, {"Tanks\r\n"}},
        {"a leading NUL empties the text", "\0//Tanks"s, {""}},
        {"CR LF kept, no extra line at the end", "//Tanksa\r\nb\r\n", {"Tanksa\r\nb\r\n"}},
        {"lone LF", "//Tanksa\nb\n", {"Tanksa\r\nb\r\n"}},
        {"lone CR", "//Tanksa\rb", {"Tanksa\r\nb\r\n"}},
        {"LF CR ends two lines", "//Tanksa\n\rb", {"Tanksa\r\n\r\nb\r\n"}},
        {"a comment holding // is split", "//Sitehttp://x.org//Jeeps", {"Sitehttp:", "x.org", "Jeeps\r\n"}},
        {"text before the first mark is dropped", "junk//A//B", {"A", "B\r\n"}},
        {"text without a mark is one entry", "plain\ntext", {"plain\r\ntext\r\n"}},
        {"an empty first entry", "////A", {"", "A\r\n"}},
        {"marks do not overlap", "///A", {"/A\r\n"}},
        {"a mark alone", "//", {"\r\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ParseDkmComments(c.Bytes), c.Expected);
    }
}

TEST(ParseBrimvaleComments, FollowsTheFileRules)
{
    // A file is a 0 byte, then name, NUL, comment, NUL for each record, then a closing 0. In the
    // first case Jeeps has an empty comment, so its name is followed by three NULs: end of name,
    // end of comment, end of file. An entry keeps the NUL between name and comment even if the
    // comment is empty or cut off. An empty name is accepted in the first record, but later it
    // reads as the end byte.
    const std::vector<ParseCase> cases = {
        {"two records and the end byte", "\0Tanks\0heavy armour\0Jeeps\0\0\0"s, {"Tanks\0heavy armour"s, "Jeeps\0"s}},
        {"first byte not 0", "XTanks\0c\0\0"s, {}},
        {"empty file", "", {"\0"s}},
        {"lead byte only", "\0"s, {"\0"s}},
        {"lead and end byte", "\0\0"s, {"\0"s}},
        {"file ends after a comment", "\0Tanks\0heavy\0"s, {"Tanks\0heavy"s}},
        {"file ends after a name", "\0Tanks\0"s, {"Tanks\0"s}},
        {"cut inside a comment", "\0Tanks\0a\0Jeeps\0fa"s, {"Tanks\0a"s, "Jeeps\0fa"s}},
        {"cut inside a name", "\0Tanks\0a\0Jee"s, {"Tanks\0a"s, "Jee\0"s}},
        {"empty name as first record", "\0\0c\0Tanks\0d\0\0"s, {"\0c"s, "Tanks\0d"s}},
        {"empty name after a record reads as the end", "\0Tanks\0a\0\0c\0\0"s, {"Tanks\0a"s}},
        {"bytes after the end byte are ignored", "\0A\0b\0\0C\0d\0"s, {"A\0b"s}},
        {"line breaks stay as they are", "\0A\0x\ny\r\0\0"s, {"A\0x\ny\r"s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ParseBrimvaleComments(c.Bytes), c.Expected);
    }
}

TEST(FormatComments, ReadsBackAsTheFormatAllows)
{
    // Written and Read are separate because DkmMod does not give back each list unchanged.
    struct RoundTrip {
        CommentStyle Style;
        CommentList Written;
        CommentList Read;
    };
    const std::vector<RoundTrip> cases = {
        {CommentStyle::Brimvale, {"Tanks\0heavy armour"s, "Jeeps\0"s}, {"Tanks\0heavy armour"s, "Jeeps\0"s}},
        {CommentStyle::Brimvale, {"\0first"s, "B\0x\r\ny"s}, {"\0first"s, "B\0x\r\ny"s}},
        {CommentStyle::DkmMod, {"TanksHeavy", "JeepsFast"}, {"TanksHeavy", "JeepsFast\r\n"}},
        {CommentStyle::DkmMod, {"A\nb", "C\r\n"}, {"A\r\nb", "C\r\n"}},
        {CommentStyle::DkmMod, {"", "A"}, {"", "A\r\n"}},
        {CommentStyle::DkmMod, {"Sitehttp://x.org"}, {"Sitehttp:", "x.org\r\n"}},
    };
    for (const auto& c : cases) {
        const std::string bytes = FormatComments(c.Written, c.Style);
        SCOPED_TRACE(bytes);
        const CommentList read =
            c.Style == CommentStyle::DkmMod ? ParseDkmComments(bytes) : ParseBrimvaleComments(bytes);
        EXPECT_EQ(read, c.Read);
    }
}

TEST(LoadComments, ReadsTheFileOfTheStyle)
{
    // Both files lie in the same folder with different content, so reading the wrong one would
    // show.
    const TempFolder folder;
    folder.Write("comments.txt", "//TanksHeavy");
    folder.Write("comments.dat", "\0Jeeps\0fast\0\0"s);

    EXPECT_EQ(LoadComments(folder.Path(), CommentStyle::DkmMod).Entries, (CommentList{"TanksHeavy\r\n"}));
    EXPECT_EQ(LoadComments(folder.Path(), CommentStyle::Brimvale).Entries, (CommentList{"Jeeps\0fast"s}));
}

// A file whose list would not write it back whole must not be overwritten blindly.
TEST(LoadComments, TellsWhetherTheFileWasReadToItsEnd)
{
    // Differing line ends and closing NULs do not count as unread, but other bytes after the end
    // do. For Brimvale a missing end byte is enough for false, even when the last record is
    // complete, yet an empty file counts as whole.
    const struct {
        const char* Name;
        CommentStyle Style;
        std::string Bytes;
        bool ReadToEnd;
    } cases[] {
        {"dkm: text with LF line ends", CommentStyle::DkmMod, "//Tanksa\n//Jeepsb\n", true},
        {"dkm: a closing NUL", CommentStyle::DkmMod, "//Tanksa\0\0"s, true},
        {"dkm: bytes after a NUL", CommentStyle::DkmMod, "//Tanksa\0//Jeeps"s, false},
        {"brimvale: empty file", CommentStyle::Brimvale, "", true},
        {"brimvale: whole", CommentStyle::Brimvale, "\0Jeeps\0fast\0\0"s, true},
        {"brimvale: no end mark", CommentStyle::Brimvale, "\0Jeeps\0fast\0"s, false},
        {"brimvale: cut record", CommentStyle::Brimvale, "\0Jeeps\0fa"s, false},
        {"brimvale: bytes after the end mark", CommentStyle::Brimvale, "\0Jeeps\0fast\0\0rest"s, false},
        {"brimvale: no format mark", CommentStyle::Brimvale, "Jeeps\0fast\0\0"s, false},
    };
    for (const auto& c : cases) {
        const TempFolder folder;
        folder.Write(c.Style == CommentStyle::DkmMod ? "comments.txt" : "comments.dat", c.Bytes);
        EXPECT_EQ(LoadComments(folder.Path(), c.Style).ReadToEnd, c.ReadToEnd) << c.Name;
    }
}

TEST(KeepDamagedCopy, NumbersCopiesAndNeverReplacesOne)
{
    const TempFolder folder;
    folder.Write("comments.dat", "first");
    // The first copy has no number and the second gets 2. Reading both back afterwards shows that
    // the second call left the first copy alone.
    EXPECT_EQ(KeepDamagedCopy(folder.Path(), CommentStyle::Brimvale), folder / "comments.dat.damaged");
    folder.Write("comments.dat", "second");
    EXPECT_EQ(KeepDamagedCopy(folder.Path(), CommentStyle::Brimvale), folder / "comments.dat.2.damaged");
    EXPECT_EQ(folder.Read("comments.dat.damaged"), "first");
    EXPECT_EQ(folder.Read("comments.dat.2.damaged"), "second");
    // The folder has no comments.txt, so there is nothing to copy and the call has to throw.
    EXPECT_THROW((void)KeepDamagedCopy(folder.Path(), CommentStyle::DkmMod), std::runtime_error);
}

TEST(LoadComments, MissingFileFailsOnlyInTheDkmModStyle)
{
    const TempFolder folder;
    try {
        (void)LoadComments(folder.Path(), CommentStyle::DkmMod);
        // Reached if nothing was thrown; without it the test would pass silently.
        ADD_FAILURE() << "no error for a missing comments.txt";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), "Cannot open file " + folder / "comments.txt");
    }
    // The same empty folder is no error here and gives a list without entries, unlike an empty
    // file, which parses to one blank entry.
    EXPECT_TRUE(LoadComments(folder.Path(), CommentStyle::Brimvale).Entries.empty());
}

// A file past the cap is refused in both styles rather than read as an empty list, which a save
// would then write over it.
TEST(LoadComments, RefusesAFileLargerThanTheCapInBothStyles)
{
    const TempFolder folder;
    for (const CommentStyle style : {CommentStyle::DkmMod, CommentStyle::Brimvale}) {
        const std::string path = CommentFilePath(folder.Path(), style);
        // Write takes a name inside the folder, so the last part of the path is cut out. The file
        // has to exist before resize_file can grow it.
        folder.Write(std::filesystem::path(path).filename().string(), "");
        // One byte past the cap: 64 * 1048576 + 1 = 67108865. Growing the file spares the test
        // from building that content itself.
        std::filesystem::resize_file(path, (std::uintmax_t{64} << 20) + 1);
        try {
            (void)LoadComments(folder.Path(), style);
            ADD_FAILURE() << "no error for " << path;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), "Cannot open file " + path + ": the file is larger than 64 MB");
        }
        // Exactly 64 MB must still load, so the cap itself is allowed.
        std::filesystem::resize_file(path, std::uintmax_t{64} << 20);
        EXPECT_NO_THROW((void)LoadComments(folder.Path(), style));
    }
}

TEST(CommentWriter, ReplacesTheFileWithTheExactBytes)
{
    struct WriteCase {
        CommentStyle Style;
        CommentList List;
        std::string Bytes;
    };
    // The writer adds no line end after e3; that is left to the reader. The entry for Jeeps
    // already ends in its separating NUL, so the record's closing NUL and the end byte make three.
    // An empty list still gets its lead and end bytes.
    const std::vector<WriteCase> cases = {
        {CommentStyle::DkmMod, {"e1", "e2\r\nmore", "e3"}, "//e1//e2\r\nmore//e3"},
        {CommentStyle::Brimvale, {"Tanks\0heavy armour"s, "Jeeps\0"s}, "\0Tanks\0heavy armour\0Jeeps\0\0\0"s},
        {CommentStyle::Brimvale, {}, "\0\0"s},
    };
    for (const auto& c : cases) {
        const TempFolder folder;
        const std::string name(CommentFileName(c.Style));
        // The old content is longer than each new one, so a leftover tail would show in the
        // comparison.
        folder.Write(name, "an older and much longer content than any of the new ones");
        CommentWriter writer(folder.Path(), c.Style);
        writer.Create();
        writer.Write(c.List);
        EXPECT_EQ(folder.Read(name), c.Bytes);
        // One name in the folder means that Write left no temporary file beside the result.
        EXPECT_EQ(FolderNames(folder), std::vector<std::string>{name});
    }
}

TEST(CommentWriter, CreateFailsForAMissingFolder)
{
    const TempFolder folder;
    // The closing slash matters, as the expected message appends comments.dat directly to this
    // path.
    const std::string missing = folder / "missing/";
    CommentWriter writer(missing, CommentStyle::Brimvale);
    // The system's reason follows, in its own words.
    const std::string error = ErrorOf([&] { writer.Create(); });
    const std::string start = "Cannot create file " + missing + "comments.dat: ";
    // The reason differs between systems, so the test asks for the fixed start and some text after
    // it.
    EXPECT_TRUE(error.starts_with(start) && error.size() > start.size()) << error;
    EXPECT_FALSE(folder.Exists("missing"));
}

TEST(CommentWriter, CreateAloneLeavesTheOldFile)
{
    const TempFolder folder;
    folder.Write("comments.txt", "//Tanksold");
    CommentWriter writer(folder.Path(), CommentStyle::DkmMod);
    writer.Create();
    // Checked while the writer still exists and before a Write, so Create by itself must not empty
    // or replace the file.
    EXPECT_EQ(folder.Read("comments.txt"), "//Tanksold");
}

} // namespace
} // namespace comments
