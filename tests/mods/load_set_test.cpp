#include "mods/load_set.h"

#include <gtest/gtest.h>

namespace {

using game::Game;

TEST(ModName, AcceptsFoldersAndRelativePaths)
{
    for (const char* name : {"@ECP", "FDF", "@My Mod", "Mods\\@WGL", "mods/@wgl", "@A.b"})
        EXPECT_TRUE(mods::CheckModName(name)) << name;
}

// The kind and the name go to the window; the English is the command line's.
TEST(ModName, RefusesWhatTheGameWouldSplitOrLeadOutside)
{
    using enum mods::ModNameFault;
    const struct {
        const char* Name;
        mods::ModNameFault Fault;
        const char* Reason;
    } cases[] = {
        {"", Empty, "A mod name is empty."},
        {"@A;@B", Splits, "The mod name \"@A;@B\" holds a \";\", where the game splits its mod line."},
        {"..", LeadsOut, "The mod name \"..\" leads out of the folder it is looked up in."},
        {"@A\\..\\..\\Windows", LeadsOut, "The mod name \"@A\\..\\..\\Windows\" leads out of the folder it is looked up in."},
        {"/home/me/@A", Absolute, "The mod name \"/home/me/@A\" is an absolute path: a mod is a folder of the game or of its mods folders."},
        {"\\\\server\\share", Absolute, "The mod name \"\\\\server\\share\" is an absolute path: a mod is a folder of the game or of its mods folders."},
        {"C:\\Mods\\@A", Drive, "The mod name \"C:\\Mods\\@A\" names a drive: a mod is a folder of the game or of its mods folders."},
        {" @A", BlankAtEnd, "The mod name \" @A\" begins or ends with a blank, which the game would take as part of the name."},
        {"@A.", PartEnd, "The mod name \"@A.\" has a part that ends with a dot or a blank, which Windows drops."},
        {"@A\\\\B", EmptyPart, "The mod name \"@A\\\\B\" has an empty part between separators."},
        {"@A\"", Forbidden, "The mod name \"@A\"\" holds \"\"\", which Windows does not allow in a folder name."},
        {"@A\nB", ControlCharacter, "The mod name \"@A\nB\" holds a control character."},
    };
    for (const auto& refused : cases) {
        const auto checked = mods::CheckModName(refused.Name);
        ASSERT_FALSE(checked) << refused.Name;
        EXPECT_EQ(checked.error().Text, refused.Reason);
        EXPECT_EQ(checked.error().Fault, refused.Fault) << refused.Name;
        EXPECT_EQ(checked.error().Name, refused.Name);
    }
    EXPECT_EQ(mods::CheckModName("@A|B").error().Character, '|');
}

TEST(ModLine, ParsesInOrderPassingOverEmptyPieces)
{
    const auto parsed = mods::ParseModLine(";@ECP;;@WGL;");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, (std::vector<std::string>{"@ECP", "@WGL"}));
    const auto none = mods::ParseModLine("");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    const auto blank = mods::ParseModLine("@ECP; @WGL");
    ASSERT_FALSE(blank);
    EXPECT_EQ(blank.error().Text,
              "The mod name \" @WGL\" begins or ends with a blank, which the game would take as part of the name.");
}

TEST(LoadSet, GivesTheLineAndWhatTheEditionLoads)
{
    const auto set = mods::ParseLoadSet(Game::Resistance, "@ECP;Mods\\@WGL");
    ASSERT_TRUE(set);
    EXPECT_EQ(mods::ModLine(*set), "@ECP;Mods\\@WGL");
    EXPECT_EQ(mods::LoadedMods(*set), (std::vector<std::string>{"res", "@ECP", "Mods\\@WGL"}));

    const auto base = mods::ParseLoadSet(Game::OperationFlashpoint, "res;@ECP");
    ASSERT_TRUE(base);
    EXPECT_EQ(mods::LoadedMods(*base), (std::vector<std::string>{"res", "@ECP"}));
    EXPECT_EQ(mods::ModLine(mods::LoadSet{}), "");
}

TEST(LoadSet, RefusesAModTwiceAndResInTheResistanceEdition)
{
    const auto twice = mods::ParseLoadSet(Game::OperationFlashpoint, "@ECP;mods/@a;@ecp");
    ASSERT_FALSE(twice);
    EXPECT_EQ(twice.error().Text, "The mod name \"@ecp\" is named twice.");
    EXPECT_EQ(twice.error().Fault, mods::ModNameFault::Twice);
    EXPECT_EQ(twice.error().Name, "@ecp");
    const auto separators = mods::MakeLoadSet(Game::OperationFlashpoint, {"Mods\\@A", "mods/@a"});
    ASSERT_FALSE(separators);
    const auto res = mods::ParseLoadSet(Game::Resistance, "@ECP;RES");
    ASSERT_FALSE(res);
    EXPECT_EQ(res.error().Text, "The mod name \"RES\" is loaded first by the Resistance edition itself.");
    EXPECT_EQ(res.error().Fault, mods::ModNameFault::LoadedByEdition);
}

TEST(LoadSet, TellsALineLongerThanServersCompare)
{
    const std::string eighty(80, 'a');
    const auto exact = mods::MakeLoadSet(Game::OperationFlashpoint, {eighty});
    ASSERT_TRUE(exact);
    EXPECT_FALSE(mods::ModLineTooLongForServers(*exact));
    const auto longer = mods::MakeLoadSet(Game::OperationFlashpoint, {eighty.substr(2), "@b"});
    ASSERT_TRUE(longer);
    EXPECT_EQ(mods::ModLine(*longer).size(), 81u);
    EXPECT_TRUE(mods::ModLineTooLongForServers(*longer));
}

} // namespace
