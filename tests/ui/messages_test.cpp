/*
 * Checks the exact wording of the question built from the missing addon names and the archives
 * that could provide them, for several names, one name, and more names than are listed.
 */
#include "ui/messages.h"

#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PlayQuestionTest, TheQuestionListsTheFirstTwentyAndCountsWhatBrimvaleCanProvide)
{
    const platform::CodePageCodec codec(1252);
    // The name is given in code page 1252 and expected in UTF-8, so byte DC becomes C3 9C. The
    // literal is split because "b" and "e" would otherwise be read as more hex digits.
    EXPECT_EQ(ui::PlayQuestion({{"BIS_Tracks", "Wheels", "\xDC" "ber"}, {"/a/tracks.pbx", "/b/wheels.pbx"}}, codec),
              "The game would miss 3 addons:\nBIS_Tracks\nWheels\n\xC3\x9C" "ber\n"
              "Unhide the 2 that Brimvale can provide, and play?");
    EXPECT_EQ(ui::PlayQuestion({{"Wheels"}, {"/b/wheels.pbx"}}, codec),
              "The game would miss 1 addon:\nWheels\nUnhide the one that Brimvale can provide, and play?");
    std::vector<std::string> many;
    // Class0 to Class19 fill the twenty listed lines, which leaves 25 - 20 = 5 to be counted.
    for (int i = 0; i < 25; ++i)
        many.push_back("Class" + std::to_string(i));
    const std::string question = ui::PlayQuestion({many, {}}, codec);
    EXPECT_EQ(question.rfind("The game would miss 25 addons:\nClass0\n", 0), 0u) << question;
    EXPECT_NE(question.find("Class19\n"), std::string::npos);
    EXPECT_EQ(question.find("Class20\n"), std::string::npos) << question;
    EXPECT_NE(question.find("5 more"), std::string::npos) << question;
    EXPECT_TRUE(question.ends_with("Brimvale can provide none of them. Play all the same?")) << question;
}

} // namespace
