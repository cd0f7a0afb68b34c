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

// The kind, the line and the name's own refusal go to the window; the English is the command line's.
TEST(ModSetFile, RefusesWhatIsNoModSetWithOneReason)
{
    using enum mods::ModSetFault;
    const struct {
        std::string Bytes;
        mods::ModSetFault Fault;
        std::size_t Line;
        const char* Reason;
    } cases[] = {
        {"", NoMod, 0, "it names no mod"},
        {"# only a comment\n\n", NoMod, 0, "it names no mod"},
        {std::string("@A\n@B\0\n", 6), NotText, 2, "it is not a text file (line 2 holds a NUL byte)"},
        {"@A\n@\xC3(\n", NotUtf8, 2, "it is not UTF-8 text (line 2)"},
        {"@A\n\xED\xA0\x80\n", NotUtf8, 2, "it is not UTF-8 text (line 2)"},
        {"@A\n@B;@C\n", BadName, 2, "line 2: The mod name \"@B;@C\" holds a \";\", where the game splits its mod line."},
        {"@A\n..\\..\\Windows\n", BadName, 2, "line 2: The mod name \"..\\..\\Windows\" leads out of the folder it is looked up in."},
        {"# set\n@A\n@a\n", BadName, 3, "line 3: The mod name \"@a\" is named twice."},
    };
    for (const auto& refused : cases) {
        const auto mods = mods::ReadModSetText(refused.Bytes);
        ASSERT_FALSE(mods) << refused.Bytes;
        EXPECT_EQ(mods.error().Text, refused.Reason);
        EXPECT_EQ(mods.error().Fault, refused.Fault) << refused.Reason;
        EXPECT_EQ(mods.error().Line, refused.Line) << refused.Reason;
        EXPECT_TRUE(mods.error().Path.empty());
    }
    const auto twice = mods::ReadModSetText("@A\n@a\n");
    EXPECT_EQ(twice.error().Name.Fault, mods::ModNameFault::Twice);
    EXPECT_EQ(twice.error().Name.Name, "@a");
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
    EXPECT_EQ(huge.error().Fault, mods::ModSetFault::Unreadable);
    EXPECT_EQ(huge.error().Path, temp / "huge.modset");
    EXPECT_EQ(huge.error().Cause.Text, "the file is larger than 1 MB");
    const auto missing = mods::ReadModSetFile(temp / "none.modset");
    ASSERT_FALSE(missing);

    temp.Write("empty.modset", "# nothing\n");
    const auto empty = mods::ReadModSetFile(temp / "empty.modset");
    EXPECT_EQ(empty.error().Text, temp / "empty.modset" + " is not a mod set: it names no mod");
    EXPECT_EQ(empty.error().Fault, mods::ModSetFault::NoMod);
    EXPECT_EQ(empty.error().Path, temp / "empty.modset");

    const auto unwritten = mods::WriteModSetFile(temp / "no/such/folder.modset", "Coop", mods);
    ASSERT_FALSE(unwritten);
    EXPECT_EQ(unwritten.error().Fault, mods::ModSetFault::Unwritable);
    EXPECT_EQ(unwritten.error().Text, temp / "no/such/folder.modset" + " cannot be written: " + unwritten.error().Cause.Text);
}

} // namespace
