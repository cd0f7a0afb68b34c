#include "mods/mod_set_file.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(ModSetFile, ReadsTheModsInOrderPastCommentsAndBlankLines)
{
    const auto mods = mods::ReadModSetText("\xEF\xBB\xBF# Coop\r\n\r\n  @ECP \r\n# later\nMods\\@WGL\n\xC3\x9C" "ber");
    ASSERT_TRUE(mods);
    EXPECT_EQ(*mods, (std::vector<std::string>{"@ECP", "Mods\\@WGL", "\xC3\x9C" "ber"}));
}

TEST(ModSetFile, RefusesWhatIsNoModSetWithOneReason)
{
    const struct {
        std::string Bytes;
        const char* Reason;
    } cases[] = {
        {"", "it names no mod"},
        {"# only a comment\n\n", "it names no mod"},
        {std::string("@A\n@B\0\n", 6), "it is not a text file (line 2 holds a NUL byte)"},
        {"@A\n@\xC3(\n", "it is not UTF-8 text (line 2)"},
        {"@A\n\xED\xA0\x80\n", "it is not UTF-8 text (line 2)"},
        {"@A\n@B;@C\n", "line 2: The mod name \"@B;@C\" holds a \";\", where the game splits its mod line."},
        {"@A\n..\\..\\Windows\n", "line 2: The mod name \"..\\..\\Windows\" leads out of the folder it is looked up in."},
        {"@A\n@a\n", "line 2: The mod name \"@a\" is named twice."},
    };
    for (const auto& refused : cases) {
        const auto mods = mods::ReadModSetText(refused.Bytes);
        ASSERT_FALSE(mods) << refused.Bytes;
        EXPECT_EQ(mods.error().Text, refused.Reason);
    }
}

TEST(ModSetFile, WritesWhatItReadsBackAndRefusesAHugeFile)
{
    testing_support::TempFolder temp;
    const std::vector<std::string> mods = {"@ECP", "@WGL"};
    ASSERT_TRUE(mods::WriteModSetFile(temp / "coop.modset", "Coop", mods));
    EXPECT_EQ(temp.Read("coop.modset"), "# Mod set \"Coop\", one mod a line in load order: the last one's archives win.\n"
                                        "@ECP\n@WGL\n");
    EXPECT_EQ(*mods::ReadModSetFile(temp / "coop.modset"), mods);

    temp.Write("huge.modset", std::string(mods::MaxModSetFileBytes + 1, '#'));
    const auto huge = mods::ReadModSetFile(temp / "huge.modset");
    ASSERT_FALSE(huge);
    EXPECT_EQ(huge.error().Text, temp / "huge.modset" + " cannot be read as a mod set: the file is larger than 1 MB");
    const auto missing = mods::ReadModSetFile(temp / "none.modset");
    ASSERT_FALSE(missing);
}

} // namespace
