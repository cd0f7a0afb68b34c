#include "folder/addon_find.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(AddonFind, MatchesANameOrACommentThatHoldsTheTextInAnyCase)
{
    const platform::CodePageCodec western(1252);
    struct Case {
        const char* Typed;       // UTF-8, as the window and a terminal give it
        const char* FileName;    // as the file system gives it
        std::string Comment;     // code page 1252
        bool Matches;
    };
    std::vector<Case> cases = {
        {"", "Tanks.pbo", "", true},
        {"tank", "Tanks.pbo", "", true},
        {"TANKS.P", "Tanks.pbo", "", true},
        {"jeep", "Tanks.pbo", "", false},
        {"desert", "Tanks.pbo", "For the DESERT", true},
        {"for the d", "Tanks.pbo", "For the\r\nDesert", false},
        // Letters of the code page fold as the code page has them, in the comment and the name.
        {"W\u00DCSTE", "Tanks.pbo", "f\xFCr die w\xFCste", true},
        {"\u00E9t\u00E9", "Tanks.pbo", "\xC9T\xC9", true},
        // Text that does not meet across the name and the comment.
        {"pboF", "Tanks.pbo", "For", false},
        // A character that the code page has not is in no comment, but may be in a name kept as
        // its bytes because it does not convert.
        {"\u0416", "Tanks.pbo", "\x3F", false},
    };
#ifndef _WIN32
    // File names are UTF-8 under Wine, the code page's bytes on Windows.
    cases.insert(cases.end(), {
        {"\u00FC" "ber", "\u00DC" "BER.pbo", "", true},
        {"\u0416", "\u0416uk.pbo", "", true},
        {"\u0416UK", "\u0416uk.pbo", "", true},
        {"x", "\u0416uk.pbo", "x", true},
    });
#endif
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Typed) + " in " + c.FileName);
        EXPECT_EQ(folder::MatchesFind(c.Typed, c.FileName, c.Comment, western), c.Matches);
    }
}

// The cyrillic code page folds its own letters, which the western one leaves as they are.
TEST(AddonFind, FoldsTheLettersOfTheGamesCodePage)
{
    const platform::CodePageCodec cyrillic(1251);
    EXPECT_TRUE(folder::MatchesFind("\u0442\u0430\u043D\u043A", "Tanks.pbo", "\xD2\xC0\xCD\xCA", cyrillic));
    EXPECT_FALSE(folder::MatchesFind("\u0442\u0430\u043D\u043A", "Tanks.pbo", "\xD2\xC0\xCD", cyrillic));
}

} // namespace
