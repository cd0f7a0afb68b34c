/*
 * Tests the comment editor of the main form, which shows the comment of the addon last selected
 * and saves the edited text to comments.dat or comments.txt, depending on the ticked style. A
 * typical test writes the raw bytes of a comment file, calls Start, selects a row, changes Memo2,
 * clicks SaveBtn and reads the bytes back. Three pieces of form state must stay in step with the
 * file and the editor: CommentList, the parsed entries; CurrentAddon, the name without extension
 * that a save goes to; and whether SaveBtn is enabled. Answers to questions must be queued in
 * Prompts before the click that asks them.
 */
#include "form_test.h"

#include "cli/program_run.h"
#include "platform/real_faults.h"
#include "ui/addon_list_model.h"

#include <QAction>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace {

using namespace std::string_literals;

// A settings line that makes the form start with comments.txt. Without it the form starts in the
// other style, with comments.dat.
constexpr const char* DkmStyle = "\"DKMStyle\"=dword:00000001\n";

class CommentsTest : public testing_support::FormTest {
protected:
    // The name is joined on directly, so the folder has to end in a separator. Error messages
    // quote this form of the path, which is why expectations are built from it.
    std::string Path(const std::string& name) const { return Environment.AddonFolder() + name; }
    // The bytes of comments.dat contain NULs, so callers pass literals with the s suffix. A plain
    // literal that starts with \0 would arrive here as an empty string.
    void WriteFile(const std::string& name, const std::string& bytes) const
    {
        Environment.Root.Write("prefix/dosdevices/c:/Games/OFP/AddOns/" + name, bytes);
    }
    std::string ReadFile(const std::string& name) const
    {
        return Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/AddOns/" + name);
    }
    // Sets a comment from another program, the command line, while the window is open.
    void SetFromCommandLine(const std::string& addon, const std::string& comment, const char* style) const
    {
        // The addon is named without its extension, as in the comment files. The exit status is
        // checked next, so the other program has finished writing when this helper returns.
        const auto run = testing_support::RunProgram(testing_support::ProgramBeside("brimvale-cli"),
                                                     {"comment", addon, "--set", comment, "--style", style, "--folder",
                                                      Environment.AddonFolder()});
        ASSERT_EQ(run.Status, 0) << run.Err;
    }
};

// What a click on a row does: the row becomes the current one and the only one selected.
void Click(ui::AddonListView& list, const std::string& name,
           QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect)
{
    const int row = list.Addons().RowOf(name);
    // A name missing from the list gives a negative row. The assertion leaves this helper before
    // such a row is used, but the test body goes on.
    ASSERT_GE(row, 0) << name;
    // Goes through the selection model rather than the mouse, so the window needn't be shown. Rows
    // widens the selection from the first column to the complete row.
    list.selectionModel()->setCurrentIndex(list.Addons().index(row, 0), how | QItemSelectionModel::Rows);
}

// One comment file before the start, one edit, and the exact bytes expected after the save. Shown
// and Typed use \n for line ends, while File and Written hold what is on disk.
struct SaveCase {
    const char* Name;
    bool Dkm;
    std::string File; // the comment file of the style before the start
    // With extension: a .pbo shows up in ListView1, a .pbx in ListView2.
    std::vector<std::string> Addons;
    std::string Selected; // in whichever list holds it
    QString Shown;
    QString Typed;
    std::string Written;
};

// GoogleTest finds this function by the type of its argument and prints the case's name in a
// failure, instead of the raw bytes of the struct.
void PrintTo(const SaveCase& c, std::ostream* out)
{
    *out << c.Name;
}

class CommentSaveTest : public CommentsTest, public testing::WithParamInterface<SaveCase> {};

// A save removes the first matching entry and appends the new one at the end, while the editor
// shows the last match. With entries Tanks "a", Jeeps "j" and Tanks "b", the editor shows "b";
// saving "abc" leaves Jeeps "j", Tanks "b", Tanks "abc", so the new text is the last match and is
// shown next.
TEST_P(CommentSaveTest, ShowsTheLastMatchAndSavingReplacesTheFirst)
{
    const SaveCase& c = GetParam();
    const std::string file = c.Dkm ? "comments.txt" : "comments.dat";
    Environment.WriteSettings(c.Dkm ? DkmStyle : "");
    for (const auto& addon : c.Addons)
        Environment.WriteAddon(addon);
    // An empty File leaves comments.dat absent, which is what BrimvaleNoFileYet needs.
    // comments.txt would be written even when empty, because reading that style without its file
    // reports an error.
    if (!c.File.empty() || c.Dkm)
        WriteFile(file, c.File);
    const auto form = Start();
    auto& list = form->ListView1->Addons().RowOf(c.Selected) >= 0 ? *form->ListView1 : *form->ListView2;

    Click(list, c.Selected);
    EXPECT_EQ(form->Memo2->toPlainText(), c.Shown);
    EXPECT_FALSE(form->SaveBtn->isEnabled());
    form->Memo2->setPlainText(c.Typed);
    form->SaveBtn->click();

    EXPECT_EQ(ReadFile(file), c.Written);
    // The saved comment is the one shown from now on.
    list.clearSelection();
    // The selection was cleared first because selecting a row that is already selected raises no
    // change. The editor would then just still hold the typed text, and nothing would be proved
    // about the saved comment.
    Click(list, c.Selected);
    EXPECT_EQ(form->Memo2->toPlainText(), c.Typed);
    EXPECT_TRUE(Prompts.Errors.empty());
}

// In comments.txt an entry is "//", the name and the text with nothing between them, so
// "//TanksDesertsand" belongs to TanksDesert when that addon exists, even if Tanks does too. In
// comments.dat a NUL comes before each name and each comment, and two NULs end the file; an empty
// comment therefore gives "\0Tanks\0\0\0". Reading comments.txt adds a line end to its last entry,
// which is why "new text" is shown as "new text\n". Literals such as "\xDC" "ber" are split
// because b and e are hex digits and would be taken into the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommentSaveTest,
    testing::Values(
        SaveCase{"DkmLastMatchShown", true, "//Tanksold text//Jeepsfast//Tanksnew text", {"Tanks.pbo", "Jeeps.pbo"},
                 "Tanks.pbo", "new text\n", "abc", "//Jeepsfast//Tanksnew text\r\n//Tanksabc"},
        SaveCase{"DkmLinesAsCrLf", true, "//Jeepsfast", {"Tanks.pbx"}, "Tanks.pbx", "", "one\ntwo",
                 "//Jeepsfast\r\n//Tanksone\r\ntwo"},
        SaveCase{"DkmLongerAddonsEntryLeftAlone", true, "//TanksDesertsand//Tanksgreen",
                 {"Tanks.pbo", "TanksDesert.pbx"}, "Tanks.pbo", "green\n", "x", "//TanksDesertsand//Tanksx"},
        SaveCase{"DkmLongerAddonsEntryNeverShown", true, "//TanksDesertsand", {"Tanks.pbo", "TanksDesert.pbo"},
                 "Tanks.pbo", "", "x", "//TanksDesertsand\r\n//Tanksx"},
        SaveCase{"BrimvaleFirstOfTwoReplaced", false, "\0Tanks\0a\0Jeeps\0j\0Tanks\0b\0\0"s, {"Tanks.pbx"},
                 "Tanks.pbx", "b", "abc", "\0Jeeps\0j\0Tanks\0b\0Tanks\0abc\0\0"s},
        SaveCase{"BrimvaleEmptyComment", false, "\0Tanks\0old\0\0"s, {"Tanks.pbo"}, "Tanks.pbo", "old", "",
                 "\0Tanks\0\0\0"s},
        SaveCase{"BrimvaleNoFileYet", false, "", {"Tanks.pbo"}, "Tanks.pbo", "", "new", "\0Tanks\0new\0\0"s},
        // Windows-1252 text, shown as such and written back so; the bytes of another addon's
        // entry, 0x81 among them, stay as they were.
        SaveCase{"DkmCodePageText", true, "//Tanksf\xFCr//Jeeps\xE9\x81", {"Tanks.pbo", "Jeeps.pbo"}, "Tanks.pbo",
                 QString::fromUtf8("f\u00FCr"), QString::fromUtf8("f\u00FCr \u00DC"),
                 "//Jeeps\xE9\x81\r\n//Tanksf\xFCr \xDC"},
        SaveCase{"BrimvaleCodePageText", false, "\0Tanks\0f\xFCr\0Jeeps\0\xE9\x81\0\0"s, {"Tanks.pbo"}, "Tanks.pbo",
                 QString::fromUtf8("f\u00FCr"), QString::fromUtf8("\u00DC" "ber"),
                 "\0Jeeps\0\xE9\x81\0Tanks\0\xDC" "ber\0\0"s},
        // A file written on Windows names the addon that Wine keeps as UTF-8 "Über.pbo".
        SaveCase{"BrimvaleCodePageName", false, "\0\xDC" "ber\0hello\0\0"s, {"\u00DC" "ber.pbo"}, "\u00DC" "ber.pbo",
                 "hello", "x", "\0\xDC" "ber\0x\0\0"s},
        SaveCase{"DkmCodePageName", true, "//\xC9" "clairold", {"\u00C9" "clair.pbx"}, "\u00C9" "clair.pbx", "old\n",
                 "new", "//\xC9" "clairnew"}),
    [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.Name); });

TEST_F(CommentsTest, SaveIsEnabledByTypingAndDisabledBySelecting)
{
    Environment.WriteAddon("A.pbo");
    Environment.WriteAddon("B.pbo");
    WriteFile("comments.dat", "\0A\0a\0\0"s);
    const auto form = Start();
    // The clicks below are aimed at the middle of a row, so the list needs a real layout.
    form->show();
    ui::AddonListView& list = *form->ListView1;
    const auto clickRow = [&](const std::string& name, Qt::KeyboardModifiers modifiers = {}) {
        // visualRect is in viewport coordinates, so the click has to go to the viewport and not to
        // the list itself.
        const QRect place = list.visualRect(list.Addons().index(list.Addons().RowOf(name), 0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, place.center());
    };
    EXPECT_FALSE(form->SaveBtn->isEnabled());

    clickRow("A.pbo");
    EXPECT_EQ(form->Memo2->toPlainText(), "a");
    EXPECT_FALSE(form->SaveBtn->isEnabled());
    QTest::keyClicks(form->Memo2, "x");
    EXPECT_TRUE(form->SaveBtn->isEnabled());

    // The unsaved "x" is dropped without a question, and B has no entry, so the editor has to be
    // emptied rather than keep A's text.
    clickRow("B.pbo");
    EXPECT_EQ(form->Memo2->toPlainText(), "");
    EXPECT_FALSE(form->SaveBtn->isEnabled());
    EXPECT_EQ(form->CurrentAddon, "B");

    // Deselecting changes nothing.
    QTest::keyClicks(form->Memo2, "y");
    // Ctrl-click takes the row out of the selection. An empty selection chooses no other addon, so
    // the typed text can still be saved to B.
    clickRow("B.pbo", Qt::ControlModifier);
    EXPECT_TRUE(list.SelectedRows().empty());
    EXPECT_EQ(form->Memo2->toPlainText(), "y");
    EXPECT_TRUE(form->SaveBtn->isEnabled());
    EXPECT_EQ(form->CurrentAddon, "B");
}

TEST_F(CommentsTest, ASaveWithoutAnAddonStoresNothing)
{
    Environment.WriteAddon("A.pbo");
    const auto form = Start();
    // A text change enables the button even though no addon is chosen, so it is the save itself
    // that has to turn the request down, without an error.
    form->Memo2->setPlainText("orphan");
    ASSERT_TRUE(form->SaveBtn->isEnabled());

    form->SaveBtn->click();

    EXPECT_FALSE(Environment.Root.Exists("prefix/dosdevices/c:/Games/OFP/AddOns/comments.dat"));
    EXPECT_TRUE(form->CommentList.empty());
    EXPECT_TRUE(Prompts.Errors.empty());
}

TEST_F(CommentsTest, TheCommentFollowsItsAddonIntoTheHiddenList)
{
    Environment.WriteAddon("Tanks.pbo");
    Environment.WriteAddon("Jeeps.pbx");
    WriteFile("comments.dat", "\0Tanks\0heavy\0Jeeps\0fast\0\0"s);
    const auto form = Start();
    // The order matters: Jeeps is selected first so that the hidden list already has a selection,
    // then Tanks becomes the addon whose comment is shown.
    Click(*form->ListView2, "Jeeps.pbx");
    Click(*form->ListView1, "Tanks.pbo");
    ASSERT_EQ(form->Memo2->toPlainText(), "heavy");

    // The hide keeps Jeeps selected in the hidden list; that is no new choice of the user's.
    form->Hbtn->click();
    EXPECT_EQ(form->ListView2->SelectedNames(), std::vector<std::string>{"Jeeps.pbx"});
    EXPECT_EQ(form->Memo2->toPlainText(), "heavy");
    // The name has no extension, so it still fits after the hide turns Tanks.pbo into Tanks.pbx,
    // and a later save would reach the same entry.
    EXPECT_EQ(form->CurrentAddon, "Tanks");

    Click(*form->ListView2, "Tanks.pbx");
    EXPECT_EQ(form->Memo2->toPlainText(), "heavy");
}

TEST_F(CommentsTest, ASelectionOfManyRowsShowsTheRowLastSelected)
{
    for (const char* name : {"A.pbo", "B.pbo", "C.pbo"})
        Environment.WriteAddon(name);
    WriteFile("comments.dat", "\0A\0a\0B\0b\0C\0c\0\0"s);
    const auto form = Start();
    ui::AddonListView& list = *form->ListView1;

    Click(list, "A.pbo");
    // A is selected already, so the change adds B and C, and the last of these is shown.
    list.selectAll();
    EXPECT_EQ(form->Memo2->toPlainText(), "c");

    // A range selected towards the clicked row shows the clicked row.
    list.clearSelection();
    // Moves the current row to B without selecting it. The range then covers A to C in one change,
    // and the current row has to win over the last row.
    list.selectionModel()->setCurrentIndex(list.Addons().index(1, 0), QItemSelectionModel::NoUpdate);
    list.selectionModel()->select(QItemSelection(list.Addons().index(0, 0), list.Addons().index(2, 1)),
                                  QItemSelectionModel::Select);
    EXPECT_EQ(form->Memo2->toPlainText(), "b");
    EXPECT_FALSE(form->SaveBtn->isEnabled());
}

TEST_F(CommentsTest, ChoosingAStyleTicksItAndShowsTheCommentOfItsFile)
{
    Environment.WriteAddon("Tanks.pbo");
    WriteFile("comments.dat", "\0Tanks\0dat\0\0"s);
    WriteFile("comments.txt", "//Tankstxt");
    const auto form = Start();
    Click(*form->ListView1, "Tanks.pbo");
    ASSERT_EQ(form->Memo2->toPlainText(), "dat");
    // This edit is never saved: choosing a style loads that style's file and replaces the text in
    // the editor.
    form->Memo2->setPlainText("an edit");

    form->DKMstyle->trigger();
    EXPECT_TRUE(form->DKMstyle->isChecked());
    EXPECT_FALSE(form->Brimvalestyle->isChecked());
    // In this style an entry of CommentList is the name and text run together, with the line end
    // added by the reader. The editor shows that line end as "\n".
    EXPECT_EQ(form->CommentList, comments::CommentList{"Tankstxt\r\n"});
    EXPECT_EQ(form->Memo2->toPlainText(), "txt\n");
    EXPECT_FALSE(form->SaveBtn->isEnabled());

    // The file changes while its style is already ticked. Triggering the style again must read the
    // file anew and must not untick the action.
    WriteFile("comments.txt", "//Tanksnewer");
    form->DKMstyle->trigger();
    EXPECT_TRUE(form->DKMstyle->isChecked());
    EXPECT_FALSE(form->Brimvalestyle->isChecked());
    EXPECT_EQ(form->CommentList, comments::CommentList{"Tanksnewer\r\n"});
    EXPECT_EQ(form->Memo2->toPlainText(), "newer\n");

    // A save now goes to the file of the new style.
    form->Memo2->setPlainText("kept");
    form->SaveBtn->click();
    EXPECT_EQ(ReadFile("comments.txt"), "//Tankskept");
    // The other style's file keeps its bytes, so the two files are independent of each other.
    EXPECT_EQ(ReadFile("comments.dat"), "\0Tanks\0dat\0\0"s);

    form->Brimvalestyle->trigger();
    EXPECT_TRUE(form->Brimvalestyle->isChecked());
    EXPECT_FALSE(form->DKMstyle->isChecked());
    // Entries of this style keep the NUL between name and comment, so no knowledge of the addon
    // names is needed to split them.
    EXPECT_EQ(form->CommentList, comments::CommentList{"Tanks\0dat"s});
    EXPECT_EQ(form->Memo2->toPlainText(), "dat");
    EXPECT_TRUE(Prompts.Errors.empty());

    // A file that cannot be read holds no comment to show.
    std::filesystem::remove(Path("comments.txt"));
    form->DKMstyle->trigger();
    EXPECT_EQ(Prompts.Errors, std::vector<std::string>{"Cannot open file " + Path("comments.txt") + "."});
    // Were the editor left alone, "dat" from the other style's file would still be shown as if it
    // came from this one.
    EXPECT_EQ(form->Memo2->toPlainText(), "");
    EXPECT_FALSE(form->SaveBtn->isEnabled());
}

TEST_F(CommentsTest, AnotherFolderShowsTheCommentOfItsOwnFile)
{
    Environment.WriteAddon("Tanks.pbo");
    WriteFile("comments.dat", "\0Tanks\0here\0\0"s);
    std::filesystem::create_directory(Environment.Root / "other");
    // The addon has the same name in both folders, so the text can change just because a different
    // comment file is read.
    Environment.Root.Write("other/Tanks.pbo", "");
    Environment.Root.Write("other/comments.dat", "\0Tanks\0there\0\0"s);
    const auto form = Start();
    Click(*form->ListView1, "Tanks.pbo");
    form->Memo2->setPlainText("an edit");

    Prompts.FolderAnswers.push_back(Environment.Root / "other");
    // The button asks for a folder, which is why the answer is queued first. No row is clicked
    // afterwards: the comment for the same name must be looked up again by the change of folder.
    form->RadioGroup1Items->button(2)->click();
    EXPECT_EQ(form->Memo2->toPlainText(), "there");
    EXPECT_FALSE(form->SaveBtn->isEnabled());
}

// Nothing chosen yet: an entry without a name is nobody's comment to show.
TEST_F(CommentsTest, NoCommentIsShownBeforeAnAddonIsChosen)
{
    Environment.WriteAddon("Tanks.pbo");
    // The file starts with an entry whose name is empty and whose comment is "orphan". An empty
    // chosen name would equal it in a plain comparison.
    WriteFile("comments.dat", "\0\0orphan\0Tanks\0t\0\0"s);
    const auto form = Start();
    // Makes the form read the file and show a comment again while no row has been selected.
    form->Brimvalestyle->trigger();
    EXPECT_EQ(form->Memo2->toPlainText(), "");
    EXPECT_FALSE(form->SaveBtn->isEnabled());
}

TEST_F(CommentsTest, ACommentFileThatMayNotBeWrittenRefusesTheSave)
{
    Environment.WriteAddon("Tanks.pbo");
    WriteFile("comments.dat", "\0Tanks\0old\0\0"s);
    const auto form = Start();
    Click(*form->ListView1, "Tanks.pbo");
    form->Memo2->setPlainText("new");
    // A copy, to show that a refused save leaves the form's list as it was and not already changed
    // in memory.
    const comments::CommentList before = form->CommentList;

    // Root may write a read-only file, but not an immutable one. The file stays a file, so the
    // save finds it unchanged and comes to writing it.
    std::unique_ptr<testing_support::ImmutableFile> frozen;
    if (::geteuid() == 0) {
        frozen = std::make_unique<testing_support::ImmutableFile>(Path("comments.dat"));
        if (!frozen->Refused.empty())
            GTEST_SKIP() << frozen->Refused;
    } else {
        ASSERT_EQ(::chmod(Path("comments.dat").c_str(), 0444), 0);
    }
    form->SaveBtn->click();

    // The two ways of blocking the write fail with different system errors: an immutable file
    // gives EPERM, a read-only one EACCES.
    const std::string reason = ::geteuid() == 0 ? "Operation not permitted" : "Permission denied";
    EXPECT_EQ(Prompts.Errors,
              std::vector<std::string>{"Cannot create file " + Path("comments.dat") + ": " + reason + "."});
    EXPECT_EQ(form->CommentList, before);
    EXPECT_EQ(form->Memo2->toPlainText(), "new");
    // The button stays enabled, so the typed text can be saved again once the file can be written.
    EXPECT_TRUE(form->SaveBtn->isEnabled());
    EXPECT_EQ(ReadFile("comments.dat"), "\0Tanks\0old\0\0"s);
    // Let go before the mode is restored, because the mode of an immutable file can't be changed
    // either.
    frozen.reset();
    ::chmod(Path("comments.dat").c_str(), 0644);
}

// What the code page cannot hold is asked about, never dropped silently.
TEST_F(CommentsTest, ASaveOfCharactersTheCodePageCannotHoldAsksFirst)
{
    Environment.WriteAddon("Tanks.pbo");
    WriteFile("comments.dat", "\0Tanks\0old\0\0"s);
    const auto form = Start();
    Click(*form->ListView1, "Tanks.pbo");
    // U+0416 is a Cyrillic letter, which code page 1252 has no byte for; the rest of the text
    // fits.
    form->Memo2->setPlainText(QString::fromUtf8("Panzer \u0416"));

    // Assigning replaces the queue, so an answer left over from an earlier step can't be used
    // here.
    Prompts.YesNoAnswers = {false};
    form->SaveBtn->click();
    EXPECT_EQ(Prompts.Questions, std::vector<std::string>{"The comment holds characters that code page 1252 cannot "
                                                          "store. Save it with them replaced by \"?\"?"});
    EXPECT_EQ(ReadFile("comments.dat"), "\0Tanks\0old\0\0"s);
    EXPECT_EQ(form->Memo2->toPlainText(), QString::fromUtf8("Panzer \u0416"));
    EXPECT_TRUE(form->SaveBtn->isEnabled());

    Prompts.YesNoAnswers = {true};
    form->SaveBtn->click();
    EXPECT_EQ(ReadFile("comments.dat"), "\0Tanks\0Panzer ?\0\0"s);
    // The editor shows what the file holds now, and there is nothing left to save.
    EXPECT_EQ(form->Memo2->toPlainText(), "Panzer ?");
    EXPECT_FALSE(form->SaveBtn->isEnabled());
}

// "comments.txt" starts each entry with "//", so one inside a comment would split it into an
// entry of its own, and a "/" at its end would meet the next entry's mark.
TEST_F(CommentsTest, ADkmCommentThatTheFileWouldSplitIsSavedOnlyWithItsSlashesApart)
{
    const std::string question = "The DKM-Mod comment file cannot hold // inside a comment; it would be split there. "
                                 "Save it with \"/ /\" instead?";
    Environment.WriteSettings(DkmStyle);
    Environment.WriteAddon("JAM_Core.pbo");
    // The comment below mentions this existing addon after "//". Written as it stands, it would be
    // read back as a second entry, for FFUR_T80, with the comment " too".
    Environment.WriteAddon("FFUR_T80.pbo");
    WriteFile("comments.txt", "//FFUR_T80old");
    const auto form = Start();
    Click(*form->ListView1, "JAM_Core.pbo");
    form->Memo2->setPlainText("needs //FFUR_T80 too");

    Prompts.YesNoAnswers = {false};
    form->SaveBtn->click();
    EXPECT_EQ(Prompts.Questions, std::vector<std::string>{question});
    EXPECT_EQ(ReadFile("comments.txt"), "//FFUR_T80old");
    EXPECT_EQ(form->Memo2->toPlainText(), "needs //FFUR_T80 too");
    EXPECT_TRUE(form->SaveBtn->isEnabled());

    Prompts.YesNoAnswers = {true};
    form->SaveBtn->click();
    // The space goes between the two slashes, and the other entry keeps its text. It gains just
    // the line end that now separates it from the appended one.
    EXPECT_EQ(ReadFile("comments.txt"), "//FFUR_T80old\r\n//JAM_Coreneeds / /FFUR_T80 too");
    EXPECT_EQ(form->Memo2->toPlainText(), "needs / /FFUR_T80 too");
    EXPECT_FALSE(form->SaveBtn->isEnabled());

    // A slash at the end is kept apart from the next entry's mark.
    Prompts.YesNoAnswers = {true};
    form->Memo2->setPlainText("http://x.org/");
    form->SaveBtn->click();
    // Both repairs happen in one save after one question: the inner pair of slashes is parted, and
    // a space is added after the last slash.
    EXPECT_EQ(ReadFile("comments.txt"), "//FFUR_T80old\r\n//JAM_Corehttp:/ /x.org/ ");
    Click(*form->ListView1, "FFUR_T80.pbo");
    form->Memo2->setPlainText("new");
    form->SaveBtn->click();
    // The saved entry moves to the end, so FFUR_T80 now follows the comment that ended in a slash,
    // which is the case the added space is for.
    EXPECT_EQ(ReadFile("comments.txt"), "//JAM_Corehttp:/ /x.org/ \r\n//FFUR_T80new");
    // Reading the file back must give two entries. A pair of slashes left inside the first comment
    // would make a third.
    EXPECT_EQ(comments::ParseDkmComments(ReadFile("comments.txt")),
              (comments::CommentList{"JAM_Corehttp:/ /x.org/ \r\n", "FFUR_T80new\r\n"}));
    // Three questions from four saves: the plain text saved for FFUR_T80 needed none.
    EXPECT_EQ(Prompts.Questions, std::vector<std::string>(3, question));

    // Both questions, when both are needed; a No to either saves nothing.
    Prompts.Questions.clear();
    // The first answer goes to the code page question, the second to the one about slashes, so the
    // text must fail both tests for both to be used.
    Prompts.YesNoAnswers = {true, false};
    form->Memo2->setPlainText(QString::fromUtf8("\u0416//"));
    form->SaveBtn->click();
    // A fatal check, since back() on an empty vector is undefined.
    ASSERT_EQ(Prompts.Questions.size(), 2u);
    EXPECT_EQ(Prompts.Questions.back(), question);
    EXPECT_EQ(ReadFile("comments.txt"), "//JAM_Corehttp:/ /x.org/ \r\n//FFUR_T80new");
    EXPECT_TRUE(Prompts.Errors.empty());
}

TEST_F(CommentsTest, ACodePageFromThePrefixDecidesTheText)
{
    // The ACP value sets the code page to 1251, under which the byte 0xD2 is U+0422; under 1252 it
    // would be U+00D2.
    Environment.WriteMachineRegistry("[Software\\\\Codemasters\\\\Operation Flashpoint] 1\n\"main\"=\"C:\\\\Games\\\\OFP\"\n"
                                     "[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\CodePage] 1\n\"ACP\"=\"1251\"\n");
    Environment.WriteAddon("T72.pbo");
    WriteFile("comments.dat", "\0T72\0\xD2\xE0\xED\xEA\0\0"s);
    const auto form = Start();
    Click(*form->ListView1, "T72.pbo");
    EXPECT_EQ(form->Memo2->toPlainText(), QString::fromUtf8("\u0422\u0430\u043D\u043A"));
    form->Memo2->setPlainText(QString::fromUtf8("\u0422\u0430\u043D\u043A\u0438"));
    form->SaveBtn->click();
    // The added letter U+0438 is stored as the single byte 0xE8, and no question is needed, as
    // this code page can hold the text.
    EXPECT_EQ(ReadFile("comments.dat"), "\0T72\0\xD2\xE0\xED\xEA\xE8\0\0"s);
}

// In the DKM-Mod style "Tanks" + "Desert..." reads back as the comment of TanksDesert.
TEST_F(CommentsTest, ADkmCommentThatALongerAddonWouldClaimAsksFirst)
{
    Environment.WriteSettings(DkmStyle);
    Environment.WriteAddon("Tanks.pbo");
    // The longer name belongs to a hidden addon, which counts as a claimant just as an active one
    // does.
    Environment.WriteAddon("TanksDesert.pbx");
    WriteFile("comments.txt", "//Tanksgreen");
    const auto form = Start();
    Click(*form->ListView1, "Tanks.pbo");
    form->Memo2->setPlainText("Desert camo");

    Prompts.YesNoAnswers = {false};
    form->SaveBtn->click();
    EXPECT_EQ(Prompts.Questions,
              std::vector<std::string>{"This comment would be read as the comment of TanksDesert. Save it anyway?"});
    EXPECT_EQ(ReadFile("comments.txt"), "//Tanksgreen");

    Prompts.YesNoAnswers = {true};
    form->SaveBtn->click();
    // After a Yes the text is written unchanged, and the old entry "green" is replaced as in an
    // ordinary save.
    EXPECT_EQ(ReadFile("comments.txt"), "//TanksDesert camo");
}

// A script that sets another addon's comment while the window is open keeps it through the
// window's next save, and the window shows it from then on.
TEST_F(CommentsTest, ASaveKeepsWhatAnotherProgramSavedSinceTheFileWasRead)
{
    Environment.WriteSettings(DkmStyle);
    Environment.WriteAddon("Tanks.pbo");
    Environment.WriteAddon("Jeeps.pbx");
    WriteFile("comments.txt", "//Tanksold");
    const auto form = Start();
    Click(*form->ListView1, "Tanks.pbo");
    form->Memo2->setPlainText("mine");

    // Runs after the form has read the file, so the form's own list knows nothing of Jeeps.
    // Writing that list back as it is would lose the new entry.
    SetFromCommandLine("Jeeps", "fast", "dkm");
    form->SaveBtn->click();

    EXPECT_EQ(ReadFile("comments.txt"), "//Jeepsfast\r\n//Tanksmine");
    // The Jeeps entry has a line end because it was read from the file again during the save. The
    // Tanks entry was added by the form and has none yet.
    EXPECT_EQ(form->CommentList, (comments::CommentList{"Jeepsfast\r\n", "Tanksmine"}));
    Click(*form->ListView2, "Jeeps.pbx");
    EXPECT_EQ(form->Memo2->toPlainText(), "fast\n");
    // Its own earlier save is no change by another program.
    form->Memo2->setPlainText("faster");
    form->SaveBtn->click();
    // The reader gives the entry that was last a line end, which the save keeps.
    EXPECT_EQ(ReadFile("comments.txt"), "//Tanksmine\r\n//Jeepsfaster");
    EXPECT_TRUE(Prompts.Questions.empty());
    EXPECT_TRUE(Prompts.Errors.empty());
}

// The comment shown in the box was changed by another program before the save: No keeps the
// file and the typed text, and is asked again at the next save; Yes overwrites that one entry.
TEST_F(CommentsTest, ACommentChangedByAnotherProgramIsOverwrittenOnlyAfterAsking)
{
    const std::string question = "Another program changed the comment of Tanks after it was shown here. "
                                 "Overwrite it with this one?";
    Environment.WriteAddon("Tanks.pbo");
    Environment.WriteAddon("Jeeps.pbo");
    WriteFile("comments.dat", "\0Tanks\0old\0\0"s);
    const auto form = Start();
    Click(*form->ListView1, "Tanks.pbo");
    form->Memo2->setPlainText("mine");
    // Two outside changes: one to the comment being edited, which must lead to a question, and one
    // to another addon, which must survive without being mentioned.
    SetFromCommandLine("Tanks", "theirs", "brimvale");
    SetFromCommandLine("Jeeps", "fast", "brimvale");
    const std::string theirs = "\0Tanks\0theirs\0Jeeps\0fast\0\0"s;

    Prompts.YesNoAnswers = {false};
    form->SaveBtn->click();
    EXPECT_EQ(Prompts.Questions, std::vector<std::string>{question});
    EXPECT_EQ(ReadFile("comments.dat"), theirs);
    // After a No the form's list holds what the file holds now, while the editor keeps the user's
    // text. The next save has to ask again all the same, so the answer isn't remembered as
    // consent.
    EXPECT_EQ(form->CommentList, comments::ParseBrimvaleComments(theirs));
    EXPECT_EQ(form->Memo2->toPlainText(), "mine");
    EXPECT_TRUE(form->SaveBtn->isEnabled());

    Prompts.YesNoAnswers = {true};
    form->SaveBtn->click();
    EXPECT_EQ(Prompts.Questions, std::vector<std::string>(2, question));
    // Just the Tanks entry is replaced, and it moves to the end; Jeeps stays although the form did
    // not write it.
    EXPECT_EQ(ReadFile("comments.dat"), "\0Jeeps\0fast\0Tanks\0mine\0\0"s);
    EXPECT_EQ(form->CommentList, (comments::CommentList{"Jeeps\0fast"s, "Tanks\0mine"s}));
    EXPECT_EQ(form->Memo2->toPlainText(), "mine");
    EXPECT_FALSE(form->SaveBtn->isEnabled());
    EXPECT_TRUE(Prompts.Errors.empty());
}

TEST_F(CommentsTest, ADamagedCommentFileIsKeptBeforeTheFirstSave)
{
    // Two NULs end the list, so the reader stops there. A plain rewrite would lose the text that
    // follows, hence the copy made before saving.
    const std::string damaged = "\0Tanks\0a\0\0after the end mark"s;
    Environment.WriteAddon("Tanks.pbo");
    WriteFile("comments.dat", damaged);
    // The first name for a copy is taken, so the new one has to get the number 2 and leave this
    // file alone.
    WriteFile("comments.dat.damaged", "an earlier copy");
    const auto form = Start();
    Click(*form->ListView1, "Tanks.pbo");
    form->Memo2->setPlainText("b");
    form->SaveBtn->click();

    EXPECT_EQ(ReadFile("comments.dat"), "\0Tanks\0b\0\0"s);
    EXPECT_EQ(ReadFile("comments.dat.damaged"), "an earlier copy");
    EXPECT_EQ(ReadFile("comments.dat.2.damaged"), damaged);
    EXPECT_EQ(Prompts.Messages, std::vector<std::string>{"The comment file could not be read to its end, so its old "
                                                         "content is kept in " + Path("comments.dat.2.damaged") + "."});
    // Said once: the file is whole now.
    form->Memo2->setPlainText("c");
    form->SaveBtn->click();
    // The first save wrote a complete file, so the second finds no damage: no further message and
    // no copy numbered 3.
    EXPECT_EQ(Prompts.Messages.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(Path("comments.dat.3.damaged")));
}

} // namespace
