#include "form_test.h"

#include "ui/addon_list_model.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <functional>
#include <set>

namespace {

using testing_support::Captions;

class WindowTest : public testing_support::FormTest {
protected:
    std::unique_ptr<ui::TForm1> Show()
    {
        auto form = Start();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }

    bool InAddons(const std::string& name) const { return std::filesystem::exists(Environment.AddonFolder() + name); }
};

struct Place {
    const char* Name;
    QRect Designed;
    // How the control follows a growth of the client area: which of left, top, width, height
    // take up the growth in width (X) and in height (Y).
    bool LeftX, WidthX, TopY, HeightY;
};

QWidget* ControlNamed(ui::TForm1& form, const std::string& name)
{
    const std::map<std::string, QWidget*> controls{
        {"ListView1", form.ListView1}, {"Hbtn", form.Hbtn},           {"UHBtn", form.UHBtn},
        {"RadioGroup1", form.RadioGroup1}, {"GroupBox2", form.GroupBox2}, {"RefreshBtn", form.RefreshBtn},
        {"ExitBtn", form.ExitBtn},     {"ListView2", form.ListView2}, {"GroupBox1", form.GroupBox1},
        {"Memo2", form.Memo2},         {"SaveBtn", form.SaveBtn}};
    return controls.at(name);
}

const Place Places[] = {
    {"ListView1", {0, 0, 250, 404}, false, false, false, true},
    {"Hbtn", {282, 16, 75, 25}, false, false, false, false},
    {"UHBtn", {282, 48, 75, 25}, false, false, false, false},
    {"RadioGroup1", {254, 80, 131, 89}, false, false, false, false},
    {"GroupBox2", {254, 176, 131, 57}, false, false, false, false},
    {"RefreshBtn", {282, 335, 75, 25}, false, false, true, false},
    {"ExitBtn", {282, 370, 75, 25}, false, false, true, false},
    {"ListView2", {388, 0, 259, 277}, false, true, false, true},
    {"GroupBox1", {388, 278, 260, 126}, false, true, true, false},
    {"Memo2", {7, 15, 245, 74}, false, true, false, false},
    {"SaveBtn", {177, 93, 75, 25}, true, false, false, false},
};

TEST_F(WindowTest, ControlsKeepTheirDesignedDistancesAsTheWindowResizes)
{
    const auto form = Show();
    ASSERT_EQ(form->centralWidget()->size(), QSize(648, 404));
    for (const QSize growth : {QSize(0, 0), QSize(120, 90), QSize(-60, -40)}) {
        form->resize(form->size() + growth);
        QCoreApplication::processEvents();
        ASSERT_EQ(form->centralWidget()->size(), QSize(648, 404) + growth);
        for (const Place& place : Places) {
            const int dx = growth.width();
            const int dy = growth.height();
            const QRect expected(place.Designed.left() + (place.LeftX ? dx : 0), place.Designed.top() + (place.TopY ? dy : 0),
                                 place.Designed.width() + (place.WidthX ? dx : 0),
                                 place.Designed.height() + (place.HeightY ? dy : 0));
            EXPECT_EQ(ControlNamed(*form, place.Name)->geometry(), expected) << place.Name << " grown by " << dx << "," << dy;
        }
        form->resize(form->size() - growth);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(form->pos(), QPoint(190, 107));
}

TEST_F(WindowTest, HeaderClicksSortNothing)
{
    for (const char* name : {"b.pbo", "A.pbo", "c.pbo"})
        Environment.WriteAddon(name);
    const auto form = Show();
    const QStringList before = Captions(*form->ListView1);

    for (const int section : {0, 1}) {
        QHeaderView* header = form->ListView1->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    }

    EXPECT_EQ(Captions(*form->ListView1), before);
    EXPECT_FALSE(form->ListView1->header()->isSortIndicatorShown());
}

QStringList Entries(const QMenu& menu)
{
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
        EXPECT_FALSE(action->text().contains(u'&')) << action->text().toStdString();
    }
    return entries;
}

// "Find...", "Undo" and "Redo" alone have shortcuts, the ones they have in other programs.
TEST_F(WindowTest, MenusHoldTheirEntriesWithoutAcceleratorsOrShortcuts)
{
    const auto form = Start();
    EXPECT_EQ(Entries(*form->Configuration1), (QStringList{"Save configuration...", "Load configuration...", "-",
                                                            "Install PBO...", "-", "Exit"}));
    EXPECT_EQ(Entries(*form->Options1), (QStringList{"DKM-Mod style comments (comments.txt)",
                                                      "Brimvale style comments (comments.dat)", "-",
                                                      "Game version...", "Download limit...", "Language", "Game program..."}));
    EXPECT_EQ(Entries(*form->Language1),
              (QStringList{"As the system", "-", "English", "Čeština", "Polski", "Русский", "Deutsch"}));
    EXPECT_EQ(Entries(*form->Tools1), (QStringList{"Mod folders...", "Check addons...", "Check a mission...", "Check missions..."}));
    EXPECT_EQ(Entries(*form->PopupMenu1), (QStringList{"Hide", "-", "Copy...", "Rename / move...", "Delete", "-", "Info..."}));
    EXPECT_EQ(Entries(*form->PopupMenu2), (QStringList{"UnHide", "-", "Copy...", "Rename / move...", "Delete", "-", "Info..."}));
    QStringList menus;
    for (const QAction* menu : form->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{"File", "Edit", "Options", "Tools", "Game"}));
    // "Play" alone of the Game menu has a shortcut, Ctrl+P, so that starting takes one key.
    QStringList game;
    for (const QAction* action : form->Game1->actions()) {
        game << (action->isSeparator() ? QStringLiteral("-") : action->text());
        EXPECT_EQ(action->shortcut().isEmpty(), action != form->Play1) << action->text().toStdString();
    }
    EXPECT_EQ(game, (QStringList{"Play", "Join server...", "-", "Show the command line"}));
    EXPECT_EQ(form->Play1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QStringList edit;
    for (const QAction* action : form->Edit1->actions())
        edit << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(edit, (QStringList{"Undo", "Redo", "-", "Find..."}));
    EXPECT_EQ(form->Undo1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(form->Redo1->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    EXPECT_EQ(form->Find1->text(), "Find...");
    EXPECT_EQ(form->Find1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
}

TEST_F(WindowTest, TabWalksTheDesignedOrderFromRefresh)
{
    const auto form = Show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    std::vector<QWidget*> visited{QApplication::focusWidget()};
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    const std::vector<QWidget*> designed{form->RefreshBtn, form->ListView1, form->ListView2,
                                         form->Hbtn,       form->UHBtn,     form->ExitBtn,
                                         form->RadioGroup1Items->button(0), form->Memo2, form->SaveBtn};
    // The disabled "Save" takes no focus, so the walk goes round to "Refresh".
    std::vector<QWidget*> expected(designed.begin(), designed.end() - 1);
    expected.push_back(form->RefreshBtn);
    EXPECT_EQ(visited, expected);
}

// One row per event that a click or a choice raises: what to prepare, what to do, and what the
// files or the prompts must show afterwards.
class EventTest;

struct EventRow {
    const char* Name;
    std::function<void(EventTest&, ui::TForm1&)> Act;
    std::function<void(EventTest&, ui::TForm1&)> Check;
};

class EventTest : public WindowTest, public testing::WithParamInterface<EventRow> {
public:
    std::string Folder() const { return Environment.AddonFolder(); }
    bool Has(const std::string& name) const { return InAddons(name); }
    testing_support::ScriptedPrompts& Asked() { return Prompts; }
};

TEST_P(EventTest, ReachesItsEffect)
{
    for (const char* name : {"a.pbo", "b.pbx"})
        Environment.WriteAddon(name);
    Environment.Root.Write("prefix/dosdevices/c:/Games/OFP/AddOns/comments.dat", std::string("\0a\0note\0\0", 9));
    const auto form = Show();
    GetParam().Act(*this, *form);
    QCoreApplication::processEvents();
    GetParam().Check(*this, *form);
}

void ClickItem(QMenu* menu, const QString& caption)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == caption)
            action->trigger();
    }
}

// Answers the target path dialog with Cancel, noting that it opened.
void CancelTargetDialog(ui::TForm1& form, bool& opened)
{
    QTimer::singleShot(0, &form, [&form, &opened] {
        opened = form.Form4->isVisible();
        form.Form4->reject();
    });
}

const EventRow Events[] = {
    {"RefreshBtn",
     [](EventTest& test, ui::TForm1& form) {
         std::ofstream(test.Folder() + "new.pbo");
         form.RefreshBtn->click();
     },
     [](EventTest&, ui::TForm1& form) { EXPECT_EQ(form.Label1->text(), "Active: 2 files"); }},
    {"Hbtn",
     [](EventTest&, ui::TForm1& form) {
         form.ListView1->SelectNames({"a.pbo"});
         form.Hbtn->click();
     },
     [](EventTest& test, ui::TForm1&) { EXPECT_TRUE(test.Has("a.pbx")); }},
    {"Hide1",
     [](EventTest&, ui::TForm1& form) {
         form.ListView1->SelectNames({"a.pbo"});
         ClickItem(form.PopupMenu1, "Hide");
     },
     [](EventTest& test, ui::TForm1&) { EXPECT_TRUE(test.Has("a.pbx")); }},
    {"UHBtn",
     [](EventTest&, ui::TForm1& form) {
         form.ListView2->SelectNames({"b.pbx"});
         form.UHBtn->click();
     },
     [](EventTest& test, ui::TForm1&) { EXPECT_TRUE(test.Has("b.pbo")); }},
    {"MenuItem1",
     [](EventTest&, ui::TForm1& form) {
         form.ListView2->SelectNames({"b.pbx"});
         ClickItem(form.PopupMenu2, "UnHide");
     },
     [](EventTest& test, ui::TForm1&) { EXPECT_TRUE(test.Has("b.pbo")); }},
    {"ExitBtn", [](EventTest&, ui::TForm1& form) { form.ExitBtn->click(); },
     [](EventTest&, ui::TForm1& form) { EXPECT_FALSE(form.isVisible()); }},
    {"Exit1", [](EventTest&, ui::TForm1& form) { form.Exit1->trigger(); },
     [](EventTest&, ui::TForm1& form) { EXPECT_FALSE(form.isVisible()); }},
    {"RadioGroup1",
     [](EventTest& test, ui::TForm1& form) {
         test.Asked().FolderAnswers.push_back(std::nullopt);
         form.RadioGroup1Items->button(2)->click();
     },
     [](EventTest& test, ui::TForm1&) {
         EXPECT_EQ(test.Asked().FolderTitles, std::vector<std::string>{"Select addons folder"});
     }},
    {"ListView1SelectItem",
     [](EventTest&, ui::TForm1& form) {
         form.ListView1->setCurrentIndex(form.ListView1->model()->index(0, 0));
     },
     [](EventTest&, ui::TForm1& form) { EXPECT_EQ(form.Memo2->toPlainText(), "note"); }},
    {"ListView2SelectItem",
     [](EventTest&, ui::TForm1& form) {
         form.ListView2->setCurrentIndex(form.ListView2->model()->index(0, 0));
     },
     [](EventTest&, ui::TForm1& form) { EXPECT_EQ(form.CurrentAddon, "b"); }},
    {"Memo2AndSaveBtn",
     [](EventTest&, ui::TForm1& form) {
         form.ListView1->setCurrentIndex(form.ListView1->model()->index(0, 0));
         form.Memo2->setPlainText("changed");
         EXPECT_TRUE(form.SaveBtn->isEnabled());
         form.SaveBtn->click();
     },
     [](EventTest& test, ui::TForm1&) {
         std::ifstream file(test.Folder() + "comments.dat", std::ios::binary);
         const std::string bytes{std::istreambuf_iterator<char>(file), {}};
         EXPECT_NE(bytes.find(std::string("a\0changed", 9)), std::string::npos);
     }},
    {"DKMstyle",
     [](EventTest& test, ui::TForm1& form) {
         std::ofstream(test.Folder() + "comments.txt") << "//aDkm note";
         form.DKMstyle->trigger();
     },
     [](EventTest&, ui::TForm1& form) {
         EXPECT_TRUE(form.DKMstyle->isChecked());
         EXPECT_FALSE(form.Brimvalestyle->isChecked());
         EXPECT_EQ(form.CommentList.size(), 1U);
     }},
    {"Brimvalestyle",
     [](EventTest&, ui::TForm1& form) {
         form.CommentList.clear();
         form.Brimvalestyle->trigger();
     },
     [](EventTest&, ui::TForm1& form) {
         EXPECT_TRUE(form.Brimvalestyle->isChecked());
         EXPECT_EQ(form.CommentList.size(), 1U);
     }},
    {"Save1",
     [](EventTest& test, ui::TForm1& form) {
         test.Asked().SaveAnswers.push_back(test.Folder() + "set");
         form.Save1->trigger();
     },
     [](EventTest& test, ui::TForm1&) { EXPECT_TRUE(test.Has("set.fac")); }},
    {"Load1",
     [](EventTest& test, ui::TForm1& form) {
         test.Asked().OpenAnswers.push_back({});
         form.Load1->trigger();
     },
     [](EventTest& test, ui::TForm1&) {
         EXPECT_EQ(test.Asked().OpenFilters, std::vector<std::string>{"Configuration files (*.fac)"});
     }},
    {"InstallPBO1",
     [](EventTest& test, ui::TForm1& form) {
         test.Asked().OpenAnswers.push_back({});
         form.InstallPBO1->trigger();
     },
     [](EventTest& test, ui::TForm1&) {
         EXPECT_EQ(test.Asked().OpenFilters, std::vector<std::string>{"PBO Files and addon downloads (*.pbo *.zip *.rar *.7z);;PBO Files (*.pbo);;Addon downloads (*.zip *.rar *.7z)"});
     }},
    {"Delete1",
     [](EventTest& test, ui::TForm1& form) {
         test.Asked().YesNoAnswers.push_back(true);
         form.ListView1->SelectNames({"a.pbo"});
         ClickItem(form.PopupMenu1, "Delete");
     },
     [](EventTest& test, ui::TForm1&) { EXPECT_FALSE(test.Has("a.pbo")); }},
    {"MenuItem3",
     [](EventTest& test, ui::TForm1& form) {
         test.Asked().YesNoAnswers.push_back(true);
         form.ListView2->SelectNames({"b.pbx"});
         ClickItem(form.PopupMenu2, "Delete");
     },
     [](EventTest& test, ui::TForm1&) { EXPECT_FALSE(test.Has("b.pbx")); }},
};

INSTANTIATE_TEST_SUITE_P(Events, EventTest, testing::ValuesIn(Events),
                         [](const testing::TestParamInfo<EventRow>& info) { return std::string(info.param.Name); });

TEST_F(WindowTest, CopyAndRenameEntriesOpenTheTargetPathDialog)
{
    Environment.WriteAddon("a.pbo");
    Environment.WriteAddon("b.pbx");
    const auto form = Show();
    form->ListView1->SelectNames({"a.pbo"});
    form->ListView2->SelectNames({"b.pbx"});
    for (const auto& [menu, caption] : {std::pair{form->PopupMenu1, "Copy..."}, std::pair{form->PopupMenu1, "Rename / move..."},
                                        std::pair{form->PopupMenu2, "Copy..."}, std::pair{form->PopupMenu2, "Rename / move..."}}) {
        bool opened = false;
        CancelTargetDialog(*form, opened);
        ClickItem(menu, caption);
        EXPECT_TRUE(opened) << caption;
    }
}

TEST_F(WindowTest, OnlyTheListsTakeDrops)
{
    const auto form = Start();
    std::set<QWidget*> accepting;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (widget->acceptDrops())
            accepting.insert(widget);
    }
    const std::set<QWidget*> lists{form->ListView1, form->ListView1->viewport(), form->ListView2,
                                   form->ListView2->viewport()};
    EXPECT_EQ(accepting, lists);
}

// A box that takes text from the keyboard, as the window holds it.
struct TextBox {
    const char* Name;
    std::function<QWidget*(ui::TForm1&)> DropTarget;
    std::function<std::string(ui::TForm1&)> Text;
    friend void PrintTo(const TextBox& box, std::ostream* out) { *out << box.Name; }
};

class TextBoxDropTest : public WindowTest, public testing::WithParamInterface<TextBox> {};

// What a file manager drags: the file's URL and its path as text.
TEST_P(TextBoxDropTest, RefusesTextAndFilesDroppedOnIt)
{
    Environment.WriteAddon("a.pbo");
    const auto form = Show();
    form->ListView1->setCurrentIndex(form->ListView1->model()->index(0, 0));
    QWidget* target = GetParam().DropTarget(*form);
    const std::string before = GetParam().Text(*form);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(Environment.Root / "x.pbo"))});
    data.setText(QString::fromStdString(Environment.Root / "x.pbo"));
    const QPoint at(5, 5);

    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();

    EXPECT_FALSE(enter.isAccepted());
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(GetParam().Text(*form), before);
    EXPECT_FALSE(form->SaveBtn->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TextBoxDropTest,
    testing::Values(TextBox{"Memo2", [](ui::TForm1& form) -> QWidget* { return form.Memo2->viewport(); },
                            [](ui::TForm1& form) { return form.Memo2->toPlainText().toStdString(); }},
                    TextBox{"Edit1", [](ui::TForm1& form) -> QWidget* { return form.Form4->Edit1; },
                            [](ui::TForm1& form) { return form.Form4->Edit1->text().toStdString(); }},
                    TextBox{"Remarks", [](ui::TForm1& form) -> QWidget* { return form.InfoForm->Remarks->viewport(); },
                            [](ui::TForm1& form) { return form.InfoForm->Remarks->toPlainText().toStdString(); }}),
    [](const testing::TestParamInfo<TextBox>& info) { return std::string(info.param.Name); });

} // namespace
