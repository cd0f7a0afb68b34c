/*
 * Drives the main form with mouse and key events and checks what the addon info dialog shows for
 * archives that the tests write themselves. A test writes its archives, calls Show to start the
 * form, then passes an action such as a double click to Open. The action does not return while the
 * dialog is up, so Open queues a timer beforehand that reads the dialog from inside its event
 * loop, runs the test's own steps there and closes it. Archives written after Show need a refresh
 * of the form before their rows can be clicked. The same dialog serves one opening after another,
 * so several tests look for state that is kept or cleared between them.
 */
#include "form_test.h"

#include "archive/addon_info.h"
#include "archive/pbo_writer.h"
#include "ui/addon_list_model.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;

// Archive bytes: the entries, the closing entry, then the data of the entries in table order.
std::string Pbo(const std::vector<std::pair<std::string, std::string>>& members)
{
    // Table and data grow in the same pass, so the data follow the order of the table. A reader
    // finds a member's bytes by adding up the sizes that come before it.
    std::string table;
    std::string data;
    // Writes the value as four bytes, lowest first: 0x3C8A1F00 goes in as 00 1F 8A 3C.
    const auto field = [&table](std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            table += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    for (const auto& [name, bytes] : members) {
        const auto size = static_cast<std::uint32_t>(bytes.size());
        table += name;
        table += '\0';
        // The size goes in as the second and the last of the five fields. The two agree because
        // the bytes are stored unpacked and take the same room in the archive.
        for (const std::uint32_t value : {0u, size, 0u, 0x3C8A1F00u, size})
            field(value);
        data += bytes;
    }
    // The closing entry is an empty name, which is just its terminator, and five zero fields: 1 +
    // 5 * 4 = 21 bytes.
    return table + std::string(21, '\0') + data;
}

// Walks the blocks of the document, so a line end at the end of the text gives a last entry "". An
// empty box gives a list of one "" and not an empty list, because a QTextDocument keeps at least
// one block.
QStringList Lines(const QPlainTextEdit& box)
{
    QStringList lines;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

// What the dialog showed while it was open.
struct Opening {
    QString Filename;
    std::string ArchivePath;
    // One entry per line of Memo1. For an archive that cannot be read, this is the reason in place
    // of the config.
    QStringList Config;
    QString MinVer;
    // The texts of AddonName, Author and Vers in that order, so that one comparison covers the
    // three.
    QStringList NameAuthorVersion;
    // Caption of the page in front when the dialog opened, read before whileOpen can change it.
    QString Tab;
    QPoint Place;
};

// Fixture for the tests below. Form is empty until Show has run, so WriteArchive can come first,
// while Open and the click helpers must come after.
class AddonInfoTest : public testing_support::FormTest {
protected:
    // The extension in the name decides where the addon turns up: a .pbo is listed in ListView1, a
    // .pbx, which is a hidden addon, in ListView2.
    void WriteArchive(const std::string& name, const std::vector<std::pair<std::string, std::string>>& members)
    {
        Environment.Root.Write("prefix/dosdevices/c:/Games/OFP/AddOns/" + name, Pbo(members));
    }

    // Starts the form with the archives that are on disk at this moment. It waits until the window
    // is exposed because the clicks are aimed at row rectangles, which need a list that has been
    // laid out. The function returns void because ASSERT_TRUE can leave no other kind.
    void Show()
    {
        Form = Start();
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }

    // A click and a double click on the row, as a user makes them.
    static void DoubleClick(ui::AddonListView& list, const std::string& name, Qt::KeyboardModifiers modifiers = {})
    {
        const int row = list.Addons().RowOf(name);
        // A negative row means the list has no such addon. Going on would build an invalid index
        // and aim the clicks at no row.
        ASSERT_GE(row, 0) << name;
        const QPoint place = list.visualRect(list.model()->index(row, 0)).center();
        // Item views take their mouse events on the viewport, and visualRect gives viewport
        // coordinates. The modifiers go with both events; a double click without Shift could undo
        // the range that the first click selected.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, place);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, modifiers, place);
    }

    // Runs the action; if it opens the dialog, records what shows, runs whileOpen and closes the
    // dialog with Enter. Nothing when the action opened no dialog.
    std::optional<Opening> Open(const std::function<void()>& action, const std::function<void()>& whileOpen = {})
    {
        // The dialog is there before the action runs, so it can be referred to here and watched by
        // the timer.
        ui::TInfoForm& dialog = *Form->InfoForm;
        std::optional<Opening> opening;
        // This must be queued before the action, which blocks while the dialog is open. The
        // references to locals hold because the timer fires either inside the dialog's event loop
        // or in processEvents below, in both cases before Open returns.
        QTimer::singleShot(0, &dialog, [&] {
            if (!dialog.isVisible())
                return;
            // Copied before whileOpen runs, so the result shows the dialog as it opened and not
            // what the test did to it.
            opening = Opening{dialog.Filename->text(),
                              dialog.ArchivePath,
                              Lines(*dialog.Memo1),
                              dialog.MinVer->text(),
                              {dialog.AddonName->text(), dialog.Author->text(), dialog.Vers->text()},
                              dialog.PageControl1->tabText(dialog.PageControl1->currentIndex()),
                              dialog.pos()};
            if (whileOpen)
                whileOpen();
            // The key goes straight to the dialog and not to the focused box, so it closes the
            // dialog even when a test has left the focus in Remarks, where Enter could start a new
            // line.
            QTest::keyClick(&dialog, Qt::Key_Return);
            // If the dialog stayed open, the action would not return and the test run would hang.
            // The failure is recorded and reject ends the event loop.
            if (dialog.isVisible()) {
                ADD_FAILURE() << "Enter did not close the dialog";
                dialog.reject();
            }
        });
        action();
        // Lets the check above run when nothing opened.
        QCoreApplication::processEvents();
        // Asked after an opening alone, since otherwise the result could be left over from an
        // earlier one. Accepted tells that Enter confirmed the dialog and did not cancel it.
        if (opening) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        }
        return opening;
    }

    std::optional<Opening> DoubleClickOpen(ui::AddonListView& list, const std::string& name,
                                           const std::function<void()>& whileOpen = {})
    {
        return Open([&] { DoubleClick(list, name); }, whileOpen);
    }

    std::unique_ptr<ui::TForm1> Form;
};

TEST_F(AddonInfoTest, DoubleClickOnEitherListShowsThatAddonsConfigAndVersion)
{
    // The readme comes first and names 9.99, so a version taken from any member but the config
    // would show. The config mixes \r\n, \n and \r as line ends. The s suffix keeps what follows
    // the 0x00, where a plain literal would end.
    WriteArchive("tanks.pbo", {{"readme.txt", "requiredVersion = 9.99;"},
                               {"config.cpp", "class CfgPatches\r\n{\n\tclass T { requiredVersion = 1.85; };\r};\r\n\0x"s}});
    // The name stands in capitals and a remark on the same line holds 1.85. The expected 1.96
    // shows that the case of the name does not matter and that the remark is not taken for the
    // value.
    WriteArchive("planes.pbx", {{"config.cpp", "class CfgPatches { class Planes {\r\n\tREQUIREDVERSION=1.96; // was 1.85\r\n}; };"}});
    Environment.WriteAddon("other.pbo");
    Show();

    const auto active = DoubleClickOpen(*Form->ListView1, "tanks.pbo");
    ASSERT_TRUE(active);
    EXPECT_EQ(active->Filename, "tanks.pbo");
    EXPECT_EQ(active->ArchivePath, Environment.AddonFolder() + "tanks.pbo");
    // Every kind of line end breaks a line; nothing after the 0x00 shows.
    EXPECT_EQ(active->Config, (QStringList{"class CfgPatches", "{", "\tclass T { requiredVersion = 1.85; };", "};", ""}));
    EXPECT_EQ(active->MinVer, "1.85");
    EXPECT_EQ(active->Tab, "Info");

    const auto hidden = DoubleClickOpen(*Form->ListView2, "planes.pbx");
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->Filename, "planes.pbx");
    EXPECT_EQ(hidden->ArchivePath, Environment.AddonFolder() + "planes.pbx");
    EXPECT_EQ(hidden->Config, (QStringList{"class CfgPatches { class Planes {", "\tREQUIREDVERSION=1.96; // was 1.85", "}; };"}));
    EXPECT_EQ(hidden->MinVer, "1.96");
    // Reading a good archive must bring up no message box in either list.
    EXPECT_TRUE(Prompts.Messages.empty());
    EXPECT_TRUE(Prompts.Errors.empty());
}

// As shipped: a compressed config names the addon; the next addon's damaged config says so and
// shows nothing of the first.
TEST_F(AddonInfoTest, ShowsWhatACompressedConfigSaysAndWhyADamagedOneCannotShow)
{
    const std::string config = "class CfgPatches\r\n{\r\n\tclass Tanks_T72\r\n\t{\r\n"
                               "\t\trequiredVersion = 1.85;\r\n\t\tauthor = \"Ivan\";\r\n\t};\r\n};";
    // The header's strings run in pairs of name and value, here prefix = tanks and version = 2.1.
    // The version expected below comes from this header, the name and the author from the config.
    Environment.Root.Write("prefix/dosdevices/c:/Games/OFP/AddOns/tanks.pbo",
                           archive_testing::PboWriter()
                               .ProductHeader({"prefix", "tanks", "version", "2.1"})
                               .PackedMember("config.cpp", config)
                               .Bytes());
    // "hello" packed, with a checksum one off.
    Environment.Root.Write("prefix/dosdevices/c:/Games/OFP/AddOns/broken.pbo",
                           archive_testing::PboWriter()
                               .RawPackedMember("config.cpp", 5, "\xFFhello\x15\x02\x00\x00"s)
                               .Bytes());
    Show();

    const auto tanks = DoubleClickOpen(*Form->ListView1, "tanks.pbo");
    ASSERT_TRUE(tanks);
    // The config uses \r\n throughout and has none after its last line, so joining the lines gives
    // back the very text that was packed.
    EXPECT_EQ(tanks->Config.join("\r\n").toStdString(), config);
    EXPECT_EQ(tanks->MinVer, "1.85");
    EXPECT_EQ(tanks->NameAuthorVersion, (QStringList{"Tanks_T72", "Ivan", "2.1"}));

    const auto broken = DoubleClickOpen(*Form->ListView1, "broken.pbo");
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->Config, QStringList{"config.cpp: its packed data do not match their checksum"});
    EXPECT_EQ(broken->MinVer, "");
    EXPECT_EQ(broken->NameAuthorVersion, (QStringList{"", "", ""}));
}

TEST_F(AddonInfoTest, ShowsConfigAndVersionInTheGamesCodePage)
{
    // The ACP value sets the code page and must be in the registry before Show, as the form has
    // its codec once it is started. Four backslashes here are two in the registry file, which
    // stand for one in the key.
    Environment.WriteMachineRegistry("[Software\\\\Codemasters\\\\Operation Flashpoint] 1600000000\n"
                                     "\"main\"=\"C:\\\\Games\\\\OFP\"\n"
                                     "[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\CodePage] 1600000000\n"
                                     "\"ACP\"=\"1252\"\n");
    // 0xFC is "ü" in Windows-1252; 0x80 is "€" there, where Latin-1 has a control character.
    WriteArchive("tanks.pbo", {{"config.cpp", "// f\xFCr Panzer \x80\r\nclass CfgPatches { class T { requiredVersion = \"1.85\x80\xFC\"; }; };"}});
    Show();
    // Stops here if the registry's code page was not taken, because the texts expected below rest
    // on it.
    ASSERT_EQ(Form->Codec.CodePage(), 1252u);

    const auto opening = DoubleClickOpen(*Form->ListView1, "tanks.pbo");

    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->Config, (QStringList{QStringLiteral("// f\u00FCr Panzer \u20AC"),
                                            QStringLiteral("class CfgPatches { class T { requiredVersion = \"1.85\u20AC\u00FC\"; }; };")}));
    // The version is a quoted string this time. It is shown without its quotes, and its bytes 0x80
    // and 0xFC are decoded just as they are in the config.
    EXPECT_EQ(opening->MinVer, QStringLiteral("1.85\u20AC\u00FC"));

    WriteArchive("author.pbo", {{"config.cpp", "class CfgPatches { class P { author = \"J\xFCrgen \x80\"; }; };"}});
    // The archive was written while the form was open, so the list needs a refresh before it has a
    // row to click.
    Form->RefreshBtnClick();
    const auto author = DoubleClickOpen(*Form->ListView1, "author.pbo");
    ASSERT_TRUE(author);
    // The name is that of the class inside CfgPatches. The archive has no product header, so the
    // version stays empty.
    EXPECT_EQ(author->NameAuthorVersion, (QStringList{"P", QStringLiteral("J\u00FCrgen \u20AC"), ""}));
}

// As a new user tried it: a config of nothing but line ends opens at once, cut where the dialog
// says, and the dialog holds none of it once closed.
TEST_F(AddonInfoTest, ShowsTheStartOfAHugeConfigAndLetsItGoOnClose)
{
    WriteArchive("huge.pbo", {{"config.cpp", std::string(archive::ShownConfigLines + 1, '\n')}});
    Show();
    // Held across the opening, so that the last checks read the same document after the dialog has
    // closed.
    const QTextDocument& shown = *Form->InfoForm->Memo1->document();

    const auto opening = DoubleClickOpen(*Form->ListView1, "huge.pbo");

    ASSERT_TRUE(opening);
    // With N for ShownConfigLines, N + 1 line ends make N + 2 lines. N of them are shown and the
    // notice adds one, which gives N + 1.
    ASSERT_EQ(opening->Config.size(), static_cast<qsizetype>(archive::ShownConfigLines + 1));
    EXPECT_EQ(opening->Config.front(), "");
    EXPECT_EQ(opening->Config.back(), "(the config text is cut here: it has more than 100,000 lines)");
    // An empty QTextDocument still counts one block and one character, its closing separator, so 1
    // and 1 mean that no text is left. An undo step would go on holding the text that was removed.
    EXPECT_EQ(shown.blockCount(), 1);
    EXPECT_EQ(shown.characterCount(), 1);
    EXPECT_EQ(shown.availableUndoSteps(), 0);
}

// As players met them in their first hour: a config in capitals, a page saved as ".pbo", a
// download cut short. Each opening shows its own archive, and the reason where the config would
// be, on the page that shows it.
TEST_F(AddonInfoTest, ShowsEachArchivesOwnConfigOrWhyItCannotBeRead)
{
    const std::string config = "class CfgPatches { class A { requiredVersion = 1.90; }; };";
    // The file is cut to 200 bytes below, where the 300 bytes of a.paa cannot fit. The table stays
    // readable while the data it promises run past the end.
    const std::string download = archive_testing::PboWriter().Member("config.cpp", config).Member("a.paa", std::string(300, 'p')).Bytes();
    // Config holds the text or, for the last two cases, the reason why there is none. Tab is the
    // page that must be in front.
    const struct {
        const char* Name;
        std::string Bytes;
        QString Config;
        QString MinVer;
        QString Tab;
    } cases[] = {
        {"first.pbo", Pbo({{"config.cpp", "class CfgPatches { class F { requiredVersion = 1.85; }; };"}}),
         "class CfgPatches { class F { requiredVersion = 1.85; }; };", "1.85", "Info"},
        {"capitals.pbo", Pbo({{"Config.CPP", config}}), QString::fromStdString(config), "1.90", "Info"},
        {"plain.pbo", Pbo({{"data.paa", "pixels"}}), "", "", "Info"},
        {"page.pbo", "<html><body>Not Found</body></html>",
         "the archive cannot be read: it is not a PBO archive, or its table of members is cut short", "", "Config"},
        {"cut.pbo", download.substr(0, 200), "the archive is cut short: its members' data run past the end of the file",
         "", "Config"},
    };
    // Written as raw bytes and not through WriteArchive, because two of the cases are not whole
    // archives.
    for (const auto& c : cases)
        Environment.Root.Write("prefix/dosdevices/c:/Games/OFP/AddOns/" + std::string(c.Name), c.Bytes);
    Show();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // As the user last left it.
        Form->InfoForm->PageControl1->setCurrentWidget(Form->InfoForm->TabSheet3);
        // TabSheet3 is the Info page. An archive that cannot be read must bring the Config page
        // forward by itself, and the next readable one must not be left with the reason of the one
        // before.
        const auto opening = DoubleClickOpen(*Form->ListView1, c.Name);
        ASSERT_TRUE(opening);
        EXPECT_EQ(opening->Filename, c.Name);
        // For plain.pbo this compares with a list of one empty string, which is what Lines gives
        // for an empty box.
        EXPECT_EQ(opening->Config, QStringList{c.Config});
        EXPECT_EQ(opening->MinVer, c.MinVer);
        EXPECT_EQ(opening->Tab, c.Tab);
        // A reason is one long line, wrapped to be read whole.
        EXPECT_EQ(Form->InfoForm->Memo1->lineWrapMode(),
                  c.Tab == "Config" ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    }
    EXPECT_TRUE(Prompts.Messages.empty());
    EXPECT_TRUE(Prompts.Errors.empty());
}

TEST_F(AddonInfoTest, OpensForTheFirstSelectedAddonAndNotWithoutOne)
{
    for (const char* name : {"a.pbo", "b.pbo", "c.pbo"})
        WriteArchive(name, {{"config.cpp", name}});
    Show();

    // A plain click on the first row selects a.pbo and makes it the start of the range that Shift
    // extends below.
    QTest::mouseClick(Form->ListView1->viewport(), Qt::LeftButton, {},
                      Form->ListView1->visualRect(Form->ListView1->model()->index(0, 0)).center());
    // The mouse is on c.pbo, but the dialog must show a.pbo: with several addons selected, the
    // first in the list counts and not the row under the mouse.
    const auto opening = Open([&] { DoubleClick(*Form->ListView1, "c.pbo", Qt::ShiftModifier); });
    ASSERT_TRUE(opening);
    ASSERT_EQ(Form->ListView1->SelectedNames(), (std::vector<std::string>{"a.pbo", "b.pbo", "c.pbo"}));
    EXPECT_EQ(opening->Filename, "a.pbo");
    // Called directly with a selection it opens, so the calls below fail only for want of one.
    ASSERT_TRUE(Open([&] { Form->ListView1DblClick(); }));

    Form->ListView1->clearSelection();
    // With nothing selected the handlers must return without opening the dialog. ListView2 has no
    // addons here, as the three files are .pbo.
    EXPECT_FALSE(Open([&] { Form->ListView1DblClick(); }));
    EXPECT_FALSE(Open([&] { Form->ListView2DblClick(); }));
}

TEST_F(AddonInfoTest, KeepsTabRemarksAndPlaceBetweenOpenings)
{
    WriteArchive("a.pbo", {{"config.cpp", "first"}});
    WriteArchive("b.pbo", {{"config.cpp", "second"}});
    Show();
    ui::TInfoForm& dialog = *Form->InfoForm;
    const QPoint movedTo(37, 41);

    const auto first = DoubleClickOpen(*Form->ListView1, "a.pbo", [&] {
        // On its first opening the dialog stands in the middle of the screen's available area. The
        // later openings must not centre it again.
        EXPECT_EQ(dialog.frameGeometry().center(), dialog.screen()->availableGeometry().center());
        QTest::mouseClick(dialog.PageControl1->tabBar(), Qt::LeftButton, {},
                          dialog.PageControl1->tabBar()->tabRect(1).center());
        QTest::keyClicks(dialog.Remarks, "my note");
        // As the window system moves a window the user drags.
        dialog.windowHandle()->setFramePosition(movedTo);
        // Lets the move reach the widget, so that the dialog knows its new place before Enter
        // closes it.
        QCoreApplication::processEvents();
    });
    ASSERT_TRUE(first);
    // Still Info, since the page was recorded before the steps above clicked the second tab.
    EXPECT_EQ(first->Tab, "Info");

    const auto second = DoubleClickOpen(*Form->ListView1, "b.pbo");
    ASSERT_TRUE(second);
    // No one picked a tab this time. The Config page is in front because the first opening ended
    // on it, while the text in it is that of b.pbo.
    EXPECT_EQ(second->Tab, "Config");
    EXPECT_EQ(second->Config, QStringList{"second"});
    EXPECT_EQ(dialog.frameGeometry().topLeft(), movedTo);
    EXPECT_EQ(dialog.Remarks->toPlainText(), "my note");
}

TEST_F(AddonInfoTest, ShownTextCanBeCopiedButNotChanged)
{
    const QString config = "class CfgPatches { class A { requiredVersion = 1.85; }; };";
    WriteArchive("a.pbo", {{"config.cpp", config.toStdString()}});
    Show();
    ui::TInfoForm& dialog = *Form->InfoForm;

    ASSERT_TRUE(DoubleClickOpen(*Form->ListView1, "a.pbo", [&] {
        // The casts give two different widget classes one common type, which the list in braces
        // needs.
        for (QWidget* box : {static_cast<QWidget*>(dialog.MinVer), static_cast<QWidget*>(dialog.Memo1)}) {
            // A box on a hidden page cannot take the focus, so its page comes to the front first.
            dialog.PageControl1->setCurrentWidget(box->parentWidget());
            box->setFocus();
            // Cleared for each box, so that text copied from the first cannot pass for a copy from
            // the second.
            QApplication::clipboard()->clear();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(QApplication::clipboard()->text(), box == dialog.MinVer ? "1.85" : config);
            // Typing over the selection would replace it in an editable box.
            QTest::keyClicks(box, "x");
            QTest::keyClick(box, Qt::Key_Delete);
        }
        EXPECT_EQ(dialog.MinVer->text(), "1.85");
        EXPECT_EQ(dialog.Memo1->toPlainText(), config);
    }));
}

// A long config reads better in a larger window: the pages and their boxes take up what the
// window grows by, and the button keeps to its corner.
TEST_F(AddonInfoTest, ConfigPageGrowsWithTheDialog)
{
    WriteArchive("a.pbo", {{"config.cpp", "cfg"}});
    Show();
    ui::TInfoForm& dialog = *Form->InfoForm;
    const QSize growth(240, 160);

    ASSERT_TRUE(DoubleClickOpen(*Form->ListView1, "a.pbo", [&] {
        EXPECT_TRUE(dialog.isSizeGripEnabled());
        EXPECT_EQ(dialog.size(), QSize(297, 302));
        // Places are taken before the resize, and the checks below compare with them. Only the
        // page control and the dialog are held to fixed numbers.
        const QRect remarks = dialog.Remarks->geometry();
        const QRect minVer = dialog.MinVer->geometry();
        const QRect ok = dialog.OKBtn->geometry();
        // A page takes its size when it is shown. The config box fills its page, whatever room
        // the style gives the page.
        dialog.PageControl1->setCurrentWidget(dialog.TabSheet1);
        QCoreApplication::processEvents();
        const QRect memo = dialog.Memo1->geometry();
        EXPECT_EQ(memo.size(), dialog.TabSheet1->size());
        // Remarks and MinVer are on this page, which must be in front for them to be laid out when
        // the dialog grows.
        dialog.PageControl1->setCurrentWidget(dialog.TabSheet3);

        dialog.resize(dialog.size() + growth);
        QCoreApplication::processEvents();

        // The top left corner stays and the size takes the whole growth: 297 + 240 = 537 wide and
        // 247 + 160 = 407 high.
        EXPECT_EQ(dialog.PageControl1->geometry(), QRect(0, 18, 297, 247).adjusted(0, 0, growth.width(), growth.height()));
        EXPECT_EQ(dialog.Remarks->geometry(), remarks.adjusted(0, 0, growth.width(), growth.height()));
        // MinVer keeps its size and height on the page and moves right by 240, while the button
        // moves by 240 and 160.
        EXPECT_EQ(dialog.MinVer->geometry(), minVer.translated(growth.width(), 0));
        EXPECT_EQ(dialog.OKBtn->geometry(), ok.translated(growth.width(), growth.height()));
        dialog.PageControl1->setCurrentWidget(dialog.TabSheet1);
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.Memo1->geometry(), memo.adjusted(0, 0, growth.width(), growth.height()));

        // No smaller than designed, where the controls would overlap.
        dialog.resize(200, 200);
        QCoreApplication::processEvents();
        // Asking for 200 by 200 ends at 297 by 302, so the minimum holds in both directions.
        EXPECT_EQ(dialog.size(), QSize(297, 302));
    }));
}

TEST_F(AddonInfoTest, InfoEntryOfEitherPopupMenuOpensTheDialog)
{
    WriteArchive("a.pbo", {{"config.cpp", "a"}});
    WriteArchive("b.pbo", {{"config.cpp", "b"}});
    WriteArchive("c.pbx", {{"config.cpp", "c"}});
    Show();

    // The second name is selected, so a dialog that went by the first row would show a.pbo and
    // fail.
    Form->ListView1->SelectNames({"b.pbo"});
    const auto active = Open([&] { Form->Info1->trigger(); });
    ASSERT_TRUE(active);
    EXPECT_EQ(active->Filename, "b.pbo");
    EXPECT_EQ(active->Config, QStringList{"b"});

    Form->ListView2->SelectNames({"c.pbx"});
    const auto hidden = Open([&] { Form->Info2->trigger(); });
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->Filename, "c.pbx");
}

TEST_F(AddonInfoTest, EnterOpensTheDialogForTheCurrentAddon)
{
    for (const char* name : {"a.pbo", "b.pbo", "c.pbo"})
        WriteArchive(name, {{"config.cpp", name}});
    Show();
    ui::AddonListView& list = *Form->ListView1;
    list.setFocus();

    // Selected a, then c with Ctrl: c is the current one, a the first selected.
    const auto click = [&](const char* name, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers,
                          list.visualRect(list.model()->index(list.Addons().RowOf(name), 0)).center());
    };
    click("a.pbo", {});
    click("c.pbo", Qt::ControlModifier);
    // Key_Return is the main key and Key_Enter the one on the keypad. The second round also shows
    // that the first left the current addon as it was.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        const auto opening = Open([&] { QTest::keyClick(&list, key); });
        ASSERT_TRUE(opening) << key;
        // Enter goes by the current row, unlike the double click, which goes by the first selected
        // one. Here these are c.pbo and a.pbo.
        EXPECT_EQ(opening->Filename, "c.pbo");
    }

    list.setCurrentIndex({});
    EXPECT_FALSE(Open([&] { QTest::keyClick(&list, Qt::Key_Return); }));
}

TEST_F(AddonInfoTest, TabKeyFollowsTheDesignedOrder)
{
    WriteArchive("a.pbo", {{"config.cpp", "cfg"}});
    Show();
    ui::TInfoForm& dialog = *Form->InfoForm;

    ASSERT_TRUE(DoubleClickOpen(*Form->ListView1, "a.pbo", [&] {
        // Starts at the last stop of the round, so the first Tab must wrap to the tab bar and the
        // seventh comes back to the button.
        dialog.OKBtn->setFocus();
        const std::vector<QWidget*> expected = {dialog.PageControl1->tabBar(), dialog.AddonName, dialog.Author,
                                                dialog.Vers, dialog.Remarks, dialog.MinVer, dialog.OKBtn};
        for (QWidget* next : expected) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(dialog.focusWidget(), next) << next->metaObject()->className();
        }
        // Tab must move on from Remarks and not be typed into the note as a character.
        EXPECT_EQ(dialog.Remarks->toPlainText(), "");
    }));
}

} // namespace
