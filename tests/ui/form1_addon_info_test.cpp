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
    std::string table;
    std::string data;
    const auto field = [&table](std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            table += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    for (const auto& [name, bytes] : members) {
        const auto size = static_cast<std::uint32_t>(bytes.size());
        table += name;
        table += '\0';
        for (const std::uint32_t value : {0u, size, 0u, 0x3C8A1F00u, size})
            field(value);
        data += bytes;
    }
    return table + std::string(21, '\0') + data;
}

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
    QStringList Config;
    QString MinVer;
    QStringList NameAuthorVersion;
    QString Tab;
    QPoint Place;
};

class AddonInfoTest : public testing_support::FormTest {
protected:
    void WriteArchive(const std::string& name, const std::vector<std::pair<std::string, std::string>>& members)
    {
        Environment.Root.Write("prefix/dosdevices/c:/Games/OFP/AddOns/" + name, Pbo(members));
    }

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
        ASSERT_GE(row, 0) << name;
        const QPoint place = list.visualRect(list.model()->index(row, 0)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, place);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, modifiers, place);
    }

    // Runs the action; if it opens the dialog, records what shows, runs whileOpen and closes the
    // dialog with Enter. Nothing when the action opened no dialog.
    std::optional<Opening> Open(const std::function<void()>& action, const std::function<void()>& whileOpen = {})
    {
        ui::TInfoForm& dialog = *Form->InfoForm;
        std::optional<Opening> opening;
        QTimer::singleShot(0, &dialog, [&] {
            if (!dialog.isVisible())
                return;
            opening = Opening{dialog.Filename->text(),
                              dialog.ArchivePath,
                              Lines(*dialog.Memo1),
                              dialog.MinVer->text(),
                              {dialog.AddonName->text(), dialog.Author->text(), dialog.Vers->text()},
                              dialog.PageControl1->tabText(dialog.PageControl1->currentIndex()),
                              dialog.pos()};
            if (whileOpen)
                whileOpen();
            QTest::keyClick(&dialog, Qt::Key_Return);
            if (dialog.isVisible()) {
                ADD_FAILURE() << "Enter did not close the dialog";
                dialog.reject();
            }
        });
        action();
        // Lets the check above run when nothing opened.
        QCoreApplication::processEvents();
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
    WriteArchive("tanks.pbo", {{"readme.txt", "requiredVersion = 9.99;"},
                               {"config.cpp", "class CfgPatches\r\n{\n\trequiredVersion = 1.85;\r};\r\n\0x"s}});
    WriteArchive("planes.pbx", {{"config.cpp", "class Planes\r\n{\r\n\tREQUIREDVERSION=1.96; // late\r\n};"}});
    Environment.WriteAddon("other.pbo");
    Show();

    const auto active = DoubleClickOpen(*Form->ListView1, "tanks.pbo");
    ASSERT_TRUE(active);
    EXPECT_EQ(active->Filename, "tanks.pbo");
    EXPECT_EQ(active->ArchivePath, Environment.AddonFolder() + "tanks.pbo");
    // Every kind of line end breaks a line; nothing after the 0x00 shows.
    EXPECT_EQ(active->Config, (QStringList{"class CfgPatches", "{", "\trequiredVersion = 1.85;", "};", ""}));
    EXPECT_EQ(active->MinVer, "1.85");
    EXPECT_EQ(active->Tab, "Info");

    const auto hidden = DoubleClickOpen(*Form->ListView2, "planes.pbx");
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->Filename, "planes.pbx");
    EXPECT_EQ(hidden->ArchivePath, Environment.AddonFolder() + "planes.pbx");
    EXPECT_EQ(hidden->Config, (QStringList{"class Planes", "{", "\tREQUIREDVERSION=1.96; // late", "};"}));
    EXPECT_EQ(hidden->MinVer, "1.96//late");
    EXPECT_TRUE(Prompts.Messages.empty());
    EXPECT_TRUE(Prompts.Errors.empty());
}

// As shipped: a compressed config names the addon; the next addon's damaged config says so and
// shows nothing of the first.
TEST_F(AddonInfoTest, ShowsWhatACompressedConfigSaysAndWhyADamagedOneCannotShow)
{
    const std::string config = "class CfgPatches\r\n{\r\n\tclass Tanks_T72\r\n\t{\r\n"
                               "\t\trequiredVersion = 1.85;\r\n\t\tauthor = \"Ivan\";\r\n\t};\r\n};";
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
    EXPECT_EQ(tanks->Config.join("\r\n").toStdString(), config);
    EXPECT_EQ(tanks->MinVer, "1.85");
    EXPECT_EQ(tanks->NameAuthorVersion, (QStringList{"Tanks_T72", "Ivan", "2.1"}));

    const auto broken = DoubleClickOpen(*Form->ListView1, "broken.pbo");
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->Config, QStringList{"config.cpp: the compressed data are damaged (checksum)"});
    EXPECT_EQ(broken->MinVer, "");
    EXPECT_EQ(broken->NameAuthorVersion, (QStringList{"", "", ""}));
}

TEST_F(AddonInfoTest, ShowsConfigAndVersionInTheGamesCodePage)
{
    Environment.WriteMachineRegistry("[Software\\\\Codemasters\\\\Operation Flashpoint] 1600000000\n"
                                     "\"main\"=\"C:\\\\Games\\\\OFP\"\n"
                                     "[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\CodePage] 1600000000\n"
                                     "\"ACP\"=\"1252\"\n");
    // 0xFC is "ü" in Windows-1252; 0x80 is "€" there, where Latin-1 has a control character.
    WriteArchive("tanks.pbo", {{"config.cpp", "// f\xFCr Panzer \x80\r\nrequiredVersion = 1.85\x80\xFC;"}});
    Show();
    ASSERT_EQ(Form->Codec.CodePage(), 1252u);

    const auto opening = DoubleClickOpen(*Form->ListView1, "tanks.pbo");

    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->Config, (QStringList{QStringLiteral("// f\u00FCr Panzer \u20AC"),
                                            QStringLiteral("requiredVersion = 1.85\u20AC\u00FC;")}));
    EXPECT_EQ(opening->MinVer, QStringLiteral("1.85\u20AC\u00FC"));

    WriteArchive("author.pbo", {{"config.cpp", "class CfgPatches { class P { author = \"J\xFCrgen \x80\"; }; };"}});
    Form->RefreshBtnClick();
    const auto author = DoubleClickOpen(*Form->ListView1, "author.pbo");
    ASSERT_TRUE(author);
    EXPECT_EQ(author->NameAuthorVersion, (QStringList{"P", QStringLiteral("J\u00FCrgen \u20AC"), ""}));
}

// As a new user tried it: a config of nothing but line ends opens at once, cut where the dialog
// says, and the dialog holds none of it once closed.
TEST_F(AddonInfoTest, ShowsTheStartOfAHugeConfigAndLetsItGoOnClose)
{
    WriteArchive("huge.pbo", {{"config.cpp", std::string(archive::ShownConfigLines + 1, '\n')}});
    Show();
    const QTextDocument& shown = *Form->InfoForm->Memo1->document();

    const auto opening = DoubleClickOpen(*Form->ListView1, "huge.pbo");

    ASSERT_TRUE(opening);
    ASSERT_EQ(opening->Config.size(), static_cast<qsizetype>(archive::ShownConfigLines + 1));
    EXPECT_EQ(opening->Config.front(), "");
    EXPECT_EQ(opening->Config.back(), "(the config text is cut here: it has more than 100,000 lines)");
    EXPECT_EQ(shown.blockCount(), 1);
    EXPECT_EQ(shown.characterCount(), 1);
    EXPECT_EQ(shown.availableUndoSteps(), 0);
}

TEST_F(AddonInfoTest, AddonWithoutConfigAfterOneWithAVersionShowsNeither)
{
    WriteArchive("a.pbo", {{"config.cpp", "requiredVersion = 1.85;"}});
    WriteArchive("b.pbo", {{"Config.cpp", "requiredVersion = 1.90;"}});
    Environment.WriteAddon("c.pbo", 10);
    Show();

    ASSERT_TRUE(DoubleClickOpen(*Form->ListView1, "a.pbo"));
    for (const char* name : {"b.pbo", "c.pbo"}) {
        const auto opening = DoubleClickOpen(*Form->ListView1, name);
        ASSERT_TRUE(opening) << name;
        EXPECT_EQ(opening->Filename, name);
        EXPECT_EQ(opening->Config, QStringList{""}) << name;
        EXPECT_EQ(opening->MinVer, "") << name;
    }
    EXPECT_TRUE(Prompts.Messages.empty());
}

TEST_F(AddonInfoTest, OpensForTheFirstSelectedAddonAndNotWithoutOne)
{
    for (const char* name : {"a.pbo", "b.pbo", "c.pbo"})
        WriteArchive(name, {{"config.cpp", name}});
    Show();

    QTest::mouseClick(Form->ListView1->viewport(), Qt::LeftButton, {},
                      Form->ListView1->visualRect(Form->ListView1->model()->index(0, 0)).center());
    const auto opening = Open([&] { DoubleClick(*Form->ListView1, "c.pbo", Qt::ShiftModifier); });
    ASSERT_TRUE(opening);
    ASSERT_EQ(Form->ListView1->SelectedNames(), (std::vector<std::string>{"a.pbo", "b.pbo", "c.pbo"}));
    EXPECT_EQ(opening->Filename, "a.pbo");
    // Called directly with a selection it opens, so the calls below fail only for want of one.
    ASSERT_TRUE(Open([&] { Form->ListView1DblClick(); }));

    Form->ListView1->clearSelection();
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
        EXPECT_EQ(dialog.frameGeometry().center(), dialog.screen()->availableGeometry().center());
        QTest::mouseClick(dialog.PageControl1->tabBar(), Qt::LeftButton, {},
                          dialog.PageControl1->tabBar()->tabRect(1).center());
        QTest::keyClicks(dialog.Remarks, "my note");
        // As the window system moves a window the user drags.
        dialog.windowHandle()->setFramePosition(movedTo);
        QCoreApplication::processEvents();
    });
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Tab, "Info");

    const auto second = DoubleClickOpen(*Form->ListView1, "b.pbo");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Tab, "Config");
    EXPECT_EQ(second->Config, QStringList{"second"});
    EXPECT_EQ(dialog.frameGeometry().topLeft(), movedTo);
    EXPECT_EQ(dialog.Remarks->toPlainText(), "my note");
}

TEST_F(AddonInfoTest, ShownTextCanBeCopiedButNotChanged)
{
    WriteArchive("a.pbo", {{"config.cpp", "requiredVersion=1.85;"}});
    Show();
    ui::TInfoForm& dialog = *Form->InfoForm;

    ASSERT_TRUE(DoubleClickOpen(*Form->ListView1, "a.pbo", [&] {
        for (QWidget* box : {static_cast<QWidget*>(dialog.MinVer), static_cast<QWidget*>(dialog.Memo1)}) {
            dialog.PageControl1->setCurrentWidget(box->parentWidget());
            box->setFocus();
            QApplication::clipboard()->clear();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(QApplication::clipboard()->text(), box == dialog.MinVer ? "1.85" : "requiredVersion=1.85;");
            // Typing over the selection would replace it in an editable box.
            QTest::keyClicks(box, "x");
            QTest::keyClick(box, Qt::Key_Delete);
        }
        EXPECT_EQ(dialog.MinVer->text(), "1.85");
        EXPECT_EQ(dialog.Memo1->toPlainText(), "requiredVersion=1.85;");
    }));
}

TEST_F(AddonInfoTest, TabKeyFollowsTheDesignedOrder)
{
    WriteArchive("a.pbo", {{"config.cpp", "cfg"}});
    Show();
    ui::TInfoForm& dialog = *Form->InfoForm;

    ASSERT_TRUE(DoubleClickOpen(*Form->ListView1, "a.pbo", [&] {
        dialog.OKBtn->setFocus();
        const std::vector<QWidget*> expected = {dialog.PageControl1->tabBar(), dialog.AddonName, dialog.Author,
                                                dialog.Vers, dialog.Remarks, dialog.MinVer, dialog.OKBtn};
        for (QWidget* next : expected) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(dialog.focusWidget(), next) << next->metaObject()->className();
        }
        EXPECT_EQ(dialog.Remarks->toPlainText(), "");
    }));
}

} // namespace
