#include "form_test.h"

#include "ui/languages.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QImage>
#include <QLabel>

#include <filesystem>

namespace {

using testing_support::Captions;

using StartupTest = testing_support::FormTest;

TEST_F(StartupTest, FillsBothListsInCaptionOrderWithSizesAndCounts)
{
    Environment.WriteAddon("b.pbo", 2047);
    Environment.WriteAddon("A.pbo", 10);
    Environment.WriteAddon("c.pbx", 1048576);
    Environment.WriteAddon("x.pbo.bak");
    std::filesystem::create_directory(Environment.AddonFolder() + "Extra.pbo");

    const auto form = Start();

    EXPECT_EQ(form->AddonFolder, Environment.AddonFolder());
    // A folder is no addon, whatever its name.
    EXPECT_EQ(Captions(*form->ListView1), (QStringList{"A.pbo", "b.pbo"}));
    EXPECT_EQ(Captions(*form->ListView1, 1), (QStringList{"10B", "1KB"}));
    EXPECT_EQ(Captions(*form->ListView2), QStringList{"c.pbx"});
    EXPECT_EQ(Captions(*form->ListView2, 1), QStringList{"1MB"});
    EXPECT_EQ(form->Label1->text(), "Active: 2 files");
    EXPECT_EQ(form->Label2->text(), "Hidden: 1 files");
    EXPECT_EQ(form->DirectoryIndex(), 0);
    EXPECT_EQ(Prompts.Beeps, 0);
    EXPECT_TRUE(Prompts.Errors.empty());
}

TEST_F(StartupTest, RefreshLeavesNoSelectionAndShowsWhatTheFolderHolds)
{
    Environment.WriteAddon("a.pbo");
    const auto form = Start();
    form->ListView1->selectAll();
    Environment.WriteAddon("b.pbo");

    form->RefreshBtnClick();

    EXPECT_EQ(Captions(*form->ListView1), (QStringList{"a.pbo", "b.pbo"}));
    EXPECT_FALSE(form->ListView1->selectionModel()->hasSelection());
    EXPECT_EQ(form->Label1->text(), "Active: 2 files");
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(Environment.AddonFolder()));
}

struct StyleCase {
    const char* Stored; // the settings file's value line, or nothing
    bool DkmStyle;
};

class StoredStyleTest : public StartupTest, public testing::WithParamInterface<StyleCase> {};

TEST_P(StoredStyleTest, ChecksExactlyOneStyle)
{
    if (*GetParam().Stored != '\0')
        Environment.WriteSettings(GetParam().Stored);
    Environment.Root.Write("prefix/dosdevices/c:/Games/OFP/AddOns/comments.txt", "");

    const auto form = Start();

    EXPECT_EQ(form->DKMstyle->isChecked(), GetParam().DkmStyle);
    EXPECT_EQ(form->Brimvalestyle->isChecked(), !GetParam().DkmStyle);
}

void PrintTo(const StyleCase& style, std::ostream* out)
{
    *out << (*style.Stored != '\0' ? style.Stored : "no value");
}

INSTANTIATE_TEST_SUITE_P(Settings, StoredStyleTest,
                         testing::Values(StyleCase{"", false}, StyleCase{"\"DKMStyle\"=dword:00000000\n", false},
                                         StyleCase{"\"DKMStyle\"=dword:00000001\n", true},
                                         StyleCase{"\"DKMStyle\"=dword:00000007\n", true},
                                         StyleCase{"\"DKMStyle\"=\"1\"\n", false}));

TEST_F(StartupTest, StoresTheStyleWhenTheWindowIsDestroyed)
{
    auto form = Start();
    ASSERT_TRUE(form->Brimvalestyle->isChecked());
    form.reset();
    EXPECT_NE(Environment.Root.Read("config/Dunmarrow/Brimvale.reg").find("\"DKMStyle\"=dword:00000000"),
              std::string::npos);

    Environment.Root.Write("prefix/dosdevices/c:/Games/OFP/AddOns/comments.txt", "");
    form = Start();
    form->DKMstyle->setChecked(true);
    form.reset();
    EXPECT_TRUE(Start()->DKMstyle->isChecked());
    EXPECT_TRUE(Prompts.Errors.empty());
}

TEST_F(StartupTest, MissingCommentsTxtIsReportedAndStartUpGoesOn)
{
    Environment.WriteSettings("\"DKMStyle\"=dword:00000001\n");
    Environment.WriteAddon("a.pbo");

    const auto form = Start();

    ASSERT_EQ(Prompts.Errors.size(), 1U);
    EXPECT_EQ(Prompts.Errors[0], "Cannot open file " + Environment.AddonFolder() + "comments.txt.");
    EXPECT_TRUE(form->CommentList.empty());
    EXPECT_EQ(Captions(*form->ListView1), QStringList{"a.pbo"});
}

TEST_F(StartupTest, LoadsTheCommentsOfTheStoredStyle)
{
    Environment.Root.Write("prefix/dosdevices/c:/Games/OFP/AddOns/comments.dat", std::string("\0Tanks\0heavy\0\0", 14));

    const auto form = Start();

    EXPECT_EQ(form->CommentList, (comments::CommentList{std::string("Tanks\0heavy", 11)}));
}

TEST_F(StartupTest, MissingGameKeyBeepsOnceAndListsTheFolderAtTheRoot)
{
    Environment.WriteMachineRegistry("");

    const auto form = Start();

    EXPECT_EQ(Prompts.Beeps, 1);
    EXPECT_EQ(form->AddonFolder, "/addons/");
    EXPECT_TRUE(Prompts.Errors.empty());
}

TEST_F(StartupTest, WithNoGameFoundTheEmptyListsSaySoUntilAFolderIsPicked)
{
    Environment.WriteMachineRegistry("");
    const auto form = Start();
    form->resize(600, 400);
    const QString note = "No game was found. Choose its addon folder with Other.";
    EXPECT_EQ(form->ListView1->EmptyNote(), note);
    EXPECT_EQ(form->ListView2->EmptyNote(), note);
    const QImage withNote = form->ListView1->viewport()->grab().toImage();

    auto empty = Environment.Root / "empty";
    std::filesystem::create_directory(empty);
    Prompts.FolderAnswers.push_back(empty);
    form->RadioGroup1Items->button(2)->click();

    EXPECT_TRUE(form->ListView1->EmptyNote().isEmpty());
    EXPECT_TRUE(form->ListView2->EmptyNote().isEmpty());
    EXPECT_NE(form->ListView1->viewport()->grab().toImage(), withNote) << "the note was painted, and is gone";
    EXPECT_EQ(Prompts.Beeps, 1);
}

TEST_F(StartupTest, MainOfTheWrongTypeIsShownAndStartUpGoesOn)
{
    Environment.WriteMachineRegistry("[Software\\\\Codemasters\\\\Operation Flashpoint] 1600000000\n"
                                     "\"main\"=dword:00000001\n");

    const auto form = Start();

    // The apostrophe sorts before ".", so no full stop follows it.
    EXPECT_EQ(Prompts.Errors, std::vector<std::string>{"Invalid data type for 'main'"});
    EXPECT_EQ(form->AddonFolder, "/addons/");
    EXPECT_EQ(form->Label1->text(), "Active: 0 files");
}

TEST_F(StartupTest, OtherLoadsThePickedFolder)
{
    const auto form = Start();
    Environment.Root.Write("picked.pbo", "");
    auto picked = Environment.Root.Path();
    picked.pop_back();
    Prompts.FolderAnswers.push_back(picked);

    form->RadioGroup1Items->button(2)->click();

    EXPECT_EQ(Prompts.FolderTitles, std::vector<std::string>{"Select addons folder"});
    EXPECT_EQ(form->AddonFolder, Environment.Root.Path());
    EXPECT_EQ(Captions(*form->ListView1), QStringList{"picked.pbo"});
}

TEST_F(StartupTest, CancelledPickChangesNothing)
{
    Environment.WriteAddon("a.pbo");
    const auto form = Start();
    Prompts.FolderAnswers.push_back(std::nullopt);

    form->RadioGroup1Items->button(2)->click();

    EXPECT_EQ(form->AddonFolder, Environment.AddonFolder());
    EXPECT_EQ(Captions(*form->ListView1), QStringList{"a.pbo"});
    EXPECT_EQ(form->DirectoryIndex(), 0);
    // Clicking the item that is already selected runs nothing.
    form->RadioGroup1Items->button(0)->click();
    EXPECT_EQ(Prompts.FolderTitles.size(), 1U);
}

TEST_F(StartupTest, ResistanceFolderComesFromItsOwnKey)
{
    Environment.WriteMachineRegistry("[Software\\\\Codemasters\\\\Operation Flashpoint] 1600000000\n"
                                     "\"main\"=\"C:\\\\Games\\\\OFP\"\n"
                                     "[Software\\\\Wow6432Node\\\\Codemasters\\\\Flashpoint Resistance] 1600000000\n"
                                     "\"main\"=\"C:\\\\Games\\\\OFP\"\n");
    std::filesystem::create_directories(Environment.Root / "prefix/drive_c/Games/OFP/Res/AddOns");
    Environment.Root.Write("prefix/drive_c/Games/OFP/Res/AddOns/res.pbx", "");
    const auto form = Start();

    form->RadioGroup1Items->button(1)->click();

    EXPECT_EQ(form->AddonFolder, Environment.Root / "prefix/dosdevices/c:/Games/OFP/Res/AddOns/");
    EXPECT_EQ(Captions(*form->ListView2), QStringList{"res.pbx"});
    EXPECT_EQ(Prompts.Beeps, 0);
}

TEST_F(StartupTest, StartsOnTheSteamLibraryOfAProtonPrefixAndShowsWhereEachItemLooks)
{
    namespace fs = std::filesystem;
    Environment.WriteMachineRegistry("");
    const std::string steam = Environment.Root / "home/.local/share/Steam";
    const std::string library = Environment.Root / "library";
    const std::string game = library + "/steamapps/common/ARMA Cold War Assault";
    fs::create_directories(steam + "/steamapps");
    fs::create_directories(game + "/AddOns");
    fs::create_directories(game + "/Res/AddOns");
    fs::create_directories(library + "/steamapps/compatdata/65790/pfx");
    Environment.Root.Write("home/.local/share/Steam/steamapps/libraryfolders.vdf",
                           "\"libraryfolders\" { \"1\" { \"path\" \"" + library + "\" } }");
    Environment.Root.Write("library/steamapps/appmanifest_65790.acf",
                           "\"AppState\" { \"installdir\" \"ARMA Cold War Assault\" }");
    Environment.Root.Write("library/steamapps/common/ARMA Cold War Assault/AddOns/cwa.pbo", "");
    Environment.Root.Write("library/steamapps/common/ARMA Cold War Assault/Res/AddOns/res.pbo", "");

    const auto form = Start();

    EXPECT_EQ(form->AddonFolder, game + "/AddOns/");
    EXPECT_EQ(Captions(*form->ListView1), QStringList{"cwa.pbo"});
    EXPECT_EQ(Prompts.Beeps, 0);
    EXPECT_EQ(form->RadioGroup1Items->button(0)->toolTip().toStdString(),
              game + "/AddOns/ (Steam library " + library + ")");
    EXPECT_EQ(form->RadioGroup1Items->button(1)->toolTip().toStdString(),
              game + "/Res/AddOns/ (Steam library " + library + ")");

    form->RadioGroup1Items->button(1)->click();

    EXPECT_EQ(form->AddonFolder, game + "/Res/AddOns/");
    EXPECT_EQ(Captions(*form->ListView1), QStringList{"res.pbo"});
}

TEST_F(StartupTest, ToolTipsSayWhereTheRegistryNamedTheFolderOrThatNoneWasFound)
{
    const auto form = Start();

    EXPECT_EQ(form->RadioGroup1Items->button(0)->toolTip().toStdString(),
              "C:\\Games\\OFP\\addons\\ (Wine prefix " + Environment.Root / "prefix)");
    EXPECT_EQ(form->RadioGroup1Items->button(1)->toolTip(), "not found");
}

TEST_F(StartupTest, ToolTipsAreInTheWindowsLanguage)
{
    ui::SpeakLanguage("cs");
    const auto form = Start();
    ui::SpeakLanguage(ui::English);

    EXPECT_EQ(form->RadioGroup1Items->button(0)->toolTip().toStdString(),
              "C:\\Games\\OFP\\addons\\ (prefix Wine " + Environment.Root / "prefix)");
    EXPECT_EQ(form->RadioGroup1Items->button(1)->toolTip(), "nenalezeno");
}

TEST_F(StartupTest, OtherOpensAtTheLastPickedFolderAfterARestartAndOffersTheFoundFolders)
{
    const std::string mods = Environment.Root / "home/.local/share/Cold War Assault/Mods";
    std::filesystem::create_directories(mods + "/Winter/AddOns");
    const std::string picked = Environment.Root / "picked";
    std::filesystem::create_directories(picked);
    auto form = Start();
    Prompts.FolderAnswers.push_back(picked);

    form->RadioGroup1Items->button(2)->click();

    const std::vector<std::string> found{Environment.AddonFolder(), mods + "/Winter/AddOns/"};
    EXPECT_EQ(Prompts.FolderStarts, std::vector<std::string>{""});
    EXPECT_EQ(Prompts.FolderSideBars, std::vector<std::vector<std::string>>{found});
    form.reset();
    EXPECT_NE(Environment.Root.Read("config/Dunmarrow/Brimvale.reg").find("\"OtherFolder\"=\"" + picked + "\""),
              std::string::npos);

    form = Start();
    Prompts.FolderAnswers.push_back(std::nullopt);
    form->RadioGroup1Items->button(2)->click();
    EXPECT_EQ(Prompts.FolderStarts, (std::vector<std::string>{"", picked}));
}

} // namespace
