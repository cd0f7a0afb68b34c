/*
 * Checks how an entry, a base name followed by its comment, is matched to an addon and replaced.
 * Dkm entries join the two with nothing between, so the matcher needs the other addons' names to
 * tell a longer name from a comment; Brimvale entries put a NUL there. The table sends each case
 * through the single lookup, the whole-folder lookup and the replacement.
 */
#include "comments/comment_matching.h"

#include "platform/file_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace comments {
namespace {

using namespace std::string_literals;

// In this code page Ü is the single byte DC, while UTF-8 takes two bytes for it.
const platform::CodePageCodec Western(1252);

// Notes the whole list before the matcher is used, because longer names change what matches: with
// only "Tanks.pbo" noted, "TanksDesertsand" reads as Tanks with the comment "Desertsand".
EntryMatcher MatcherFor(CommentStyle style, const std::string& baseName, const std::vector<std::string>& addons)
{
    EntryMatcher matcher(style, baseName, Western);
    for (const auto& addon : addons)
        matcher.NoteAddon(addon);
    return matcher;
}

struct MatchCase {
    const char* Name;
    CommentStyle Style;
    CommentList List;
    // May be empty, as for ".pbo". Dkm then matches nothing, though an empty prefix would fit
    // every entry; Brimvale still matches an entry that begins with its NUL.
    std::string BaseName;
    std::vector<std::string> Addons; // every addon in either list
    // No value means that no entry matches; an empty string is an entry whose comment is empty.
    std::optional<std::string> Shown;
    CommentList AfterSavingX; // the list after saving the comment "x"
};

// A save removes the first match and appends the new entry, so the saved comment becomes the last
// match and is the one shown. An earlier duplicate goes, a later one stays.
TEST(CommentMatching, ShowsTheLastMatchAndReplacesTheFirst)
{
    constexpr auto Dkm = CommentStyle::DkmMod;
    constexpr auto Own = CommentStyle::Brimvale;
    // "TanksDesertXa" begins with all three names of its case and goes to the longest, so
    // TanksDesert gets only "b". The s suffix keeps the NULs inside the Brimvale strings.
    std::vector<MatchCase> cases = {
        {"dkm: the last match is shown, the first replaced", Dkm,
         {"Tanksold text", "Jeepsfast", "Tanksnew text"}, "Tanks", {"Tanks.pbo"}, "new text",
         {"Jeepsfast", "Tanksnew text", "Tanksx"}},
        {"dkm: case counts", Dkm, {"tanksa"}, "Tanks", {"Tanks.pbo"}, std::nullopt, {"tanksa", "Tanksx"}},
        {"dkm: no match appends", Dkm, {""}, "Tanks", {"Tanks.pbx"}, std::nullopt, {"", "Tanksx"}},
        {"dkm: an empty base name matches nothing", Dkm, {"abc", ""}, "", {".pbo"}, std::nullopt, {"abc", "", "x"}},
        {"dkm: a longer addon's entry is not ours", Dkm, {"TanksDesertsand", "Tanksgreen"}, "Tanks",
         {"Tanks.pbo", "TanksDesert.pbx"}, "green", {"TanksDesertsand", "Tanksx"}},
        {"dkm: only a longer addon's entry", Dkm, {"TanksDesertsand"}, "Tanks",
         {"Tanks.pbo", "TanksDesert.pbo"}, std::nullopt, {"TanksDesertsand", "Tanksx"}},
        {"dkm: a longer name that is in no list does not count", Dkm, {"TanksDesertsand"}, "Tanks",
         {"Tanks.pbo"}, "Desertsand", {"Tanksx"}},
        {"dkm: the longest addon decides", Dkm, {"TanksDesertXa", "TanksDesertb"}, "TanksDesert",
         {"Tanks.pbo", "TanksDesert.pbo", "TanksDesertX.pbx"}, "b", {"TanksDesertXa", "TanksDesertx"}},
        {"brimvale: the name ends at the NUL", Own, {"Tanks\0a"s, "TanksDesert\0b"s, "Tanks\0c"s}, "Tanks",
         {"Tanks.pbo"}, "c", {"TanksDesert\0b"s, "Tanks\0c"s, "Tanks\0x"s}},
        {"brimvale: an empty comment", Own, {"Tanks\0"s}, "Tanks", {"Tanks.pbo"}, "", {"Tanks\0x"s}},
        {"brimvale: an empty base name matches an empty name", Own, {"\0a"s, "T\0b"s}, "", {".pbo"}, "a",
         {"T\0b"s, "\0x"s}},
    };
#ifndef _WIN32
    // File names are UTF-8 under Wine; the file holds the code page's bytes, or names that an
    // earlier program wrote as they were. On Windows both are the code page's.
    cases.insert(cases.end(), {
        {"dkm: a code-page name matches its UTF-8 file", Dkm, {"\xDC" "berf\xFCr"}, "\u00DC" "ber",
         {"\u00DC" "ber.pbo"}, "f\xFCr", {"\xDC" "berx"}},
        {"brimvale: a name kept in UTF-8 still matches", Own, {"\u00DC" "ber\0old"s}, "\u00DC" "ber",
         {"\u00DC" "ber.pbo"}, "old", {"\xDC" "ber\0x"s}},
        {"dkm: a name the code page cannot hold stays as it is", Dkm, {"\u4E2Da"}, "\u4E2D", {"\u4E2D.pbo"},
         "a", {"\u4E2Dx"}},
        {"dkm: a longer name is found in its code-page form", Dkm, {"\xDC" "berAllesa", "\xDC" "berb"},
         "\u00DC" "ber", {"\u00DC" "ber.pbo", "\u00DC" "berAlles.pbo"}, "b", {"\xDC" "berAllesa", "\xDC" "berx"}},
    });
#endif
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const EntryMatcher matcher = MatcherFor(c.Style, c.BaseName, c.Addons);
        EXPECT_EQ(FindComment(c.List, matcher), c.Shown);
        // The whole folder at once finds for each addon what its own matcher finds.
        const auto all = FindComments(c.List, c.Style, c.Addons, Western);
        // The results stand in the order of the addon list. Without its extension, "Tanks.pbo"
        // gives the base name "Tanks".
        for (std::size_t i = 0; i < c.Addons.size(); ++i)
            EXPECT_EQ(all[i], FindComment(c.List, MatcherFor(c.Style, platform::ChangeFileExtension(c.Addons[i], ""), c.Addons)))
                << c.Addons[i];
        // The replacement changes its list in place, so it works on a copy.
        CommentList list = c.List;
        ReplaceComment(list, matcher, "x");
        EXPECT_EQ(list, c.AfterSavingX);
    }
}

TEST(CommentMatching, ASavedCommentIsTheOneShownAfterwards)
{
    for (const auto style : {CommentStyle::DkmMod, CommentStyle::Brimvale}) {
        const EntryMatcher matcher = MatcherFor(style, "Tanks", {"Tanks.pbo", "TanksDesert.pbo"});
        CommentList list;
        // The empty comment must be stored as an entry, not remove it. None of these begins with
        // "Desert", which would hand the Dkm entry to the longer addon.
        for (const char* comment : {"one\r\ntwo", "", "three"}) {
            ReplaceComment(list, matcher, comment);
            EXPECT_EQ(FindComment(list, matcher), comment);
        }
        EXPECT_EQ(list.size(), 1u);
    }
}

TEST(CommentMatching, NamesTheLongerAddonThatAnEntryWouldBelongTo)
{
    const EntryMatcher matcher = MatcherFor(CommentStyle::DkmMod, "Tanks", {"Tanks.pbo", "TanksDesert.pbx"});
    // The entry is "TanksDesert camo", which begins with the longer name; "TanksGreen" does not.
    EXPECT_EQ(matcher.LongerOwnerOf(matcher.MakeEntry("Desert camo")), "TanksDesert");
    EXPECT_EQ(matcher.LongerOwnerOf(matcher.MakeEntry("Green")), std::nullopt);
    // A Brimvale name ends at its NUL, so it cannot run on into a longer one.
    EXPECT_EQ(MatcherFor(CommentStyle::Brimvale, "Tanks", {"TanksDesert.pbx"}).LongerOwnerOf("TanksDesert"),
              std::nullopt);
}

} // namespace
} // namespace comments
