#include "form_test.h"

#include "ui/addon_find_bar.h"
#include "ui/addon_list_model.h"

#include <QAction>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QTest>
#include <QToolButton>

namespace {

using namespace std::string_literals;
using testing_support::Captions;

class FindTest : public testing_support::FormTest {
protected:
    // Three active and two hidden addons; comments in code page 1252, as the game keeps them.
    std::unique_ptr<ui::TForm1> StartWithComments()
    {
        for (const char* name : {"Tanks.pbo", "Jeeps.pbo", "\u00DC" "ber.pbo", "Planes.pbx", "Boats.pbx"})
            Environment.WriteAddon(name);
        Environment.Root.Write("prefix/dosdevices/c:/Games/OFP/AddOns/comments.dat",
                               "\0Jeeps\0F\xDCR die W\xFCste\0Boats\0naval UNITS\0\0"s);
        auto form = Start();
        form->Find1->trigger();
        return form;
    }

    static void Type(ui::TForm1& form, const char* utf8)
    {
        form.FindBar->FindEdit->setText(QString::fromUtf8(utf8));
    }

    static void Click(ui::AddonListView& list, const std::string& name)
    {
        const int row = list.Addons().RowOf(name);
        ASSERT_GE(row, 0) << name;
        list.selectionModel()->setCurrentIndex(list.Addons().index(row, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    std::string Addon(const std::string& name) const { return "prefix/dosdevices/c:/Games/OFP/AddOns/" + name; }
};

TEST_F(FindTest, NarrowsBothListsToTheNamesAndCommentsThatHoldTheText)
{
    const auto form = StartWithComments();
    ASSERT_TRUE(form->FindBar->isVisibleTo(form.get()));
    EXPECT_EQ(form->FindBar->FindEdit->objectName(), "FindEdit");
    struct Case {
        const char* Typed;
        QStringList Active;
        QStringList Hidden;
        QString Counts;
    };
    const std::vector<Case> cases = {
        {"TANK", {"Tanks.pbo"}, {}, "Active: 1 of 3 files / Hidden: 0 of 2 files"},
        // A comment's letters of the code page, typed in the other case.
        {"\u00FC" "r d", {"Jeeps.pbo"}, {}, "Active: 1 of 3 files / Hidden: 0 of 2 files"},
        {"W\u00DCSTE", {"Jeeps.pbo"}, {}, "Active: 1 of 3 files / Hidden: 0 of 2 files"},
        // A name's letters of the code page; the name is UTF-8 on disk, its comment's code page in the find.
        {"\u00FC" "ber", {"\u00DC" "ber.pbo"}, {}, "Active: 1 of 3 files / Hidden: 0 of 2 files"},
        {"units", {}, {"Boats.pbx"}, "Active: 0 of 3 files / Hidden: 1 of 2 files"},
        {"s", {"Jeeps.pbo", "Tanks.pbo"}, {"Boats.pbx", "Planes.pbx"}, "Active: 2 of 3 files / Hidden: 2 of 2 files"},
        // A character that code page 1252 has not can be in no comment.
        {"\u0416", {}, {}, "Active: 0 of 3 files / Hidden: 0 of 2 files"},
        {"", {"Jeeps.pbo", "Tanks.pbo", "\u00DC" "ber.pbo"}, {"Boats.pbx", "Planes.pbx"},
         "Active: 3 files / Hidden: 2 files"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        Type(*form, c.Typed);
        EXPECT_EQ(Captions(*form->ListView1), c.Active);
        EXPECT_EQ(Captions(*form->ListView2), c.Hidden);
        EXPECT_EQ(form->Label1->text() + " / " + form->Label2->text(), c.Counts);
    }
}

TEST_F(FindTest, EachKeystrokeNarrowsFurther)
{
    const auto form = StartWithComments();
    QTest::keyClicks(form->FindBar->FindEdit, "a");
    EXPECT_EQ(Captions(*form->ListView1), QStringList{"Tanks.pbo"});
    EXPECT_EQ(Captions(*form->ListView2), (QStringList{"Boats.pbx", "Planes.pbx"}));
    QTest::keyClicks(form->FindBar->FindEdit, "n");
    EXPECT_EQ(Captions(*form->ListView1), QStringList{"Tanks.pbo"});
    EXPECT_EQ(Captions(*form->ListView2), QStringList{"Planes.pbx"});
    QTest::keyClick(form->FindBar->FindEdit, Qt::Key_Backspace);
    EXPECT_EQ(Captions(*form->ListView2), (QStringList{"Boats.pbx", "Planes.pbx"}));
}

// "Active: 1,234 of 999,999 files" is wider than the Info box: it wraps, and the box grows into
// the free space below it, back to its designed height once the find is closed.
TEST_F(FindTest, NarrowedCountsFitTheInfoBox)
{
    const auto form = StartWithComments();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    Type(*form, "s");
    folder::Statistics most;
    most.Files = 999999;
    form->SearchStatistics(most);
    form->Search2Statistics(most);
    ASSERT_EQ(form->Label2->text(), "Hidden: 2 of 999,999 files");

    int below = 0;
    for (const QLabel* label : {form->Label1, form->Label2}) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_GE(label->y(), below);
        EXPECT_LE(label->x() + label->width(), form->GroupBox2->width());
        const int oneLine = label->fontMetrics().horizontalAdvance(label->text());
        if (label->wordWrap())
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        else
            EXPECT_LE(oneLine, label->width());
        below = label->y() + label->height();
    }
    EXPECT_LE(below, form->GroupBox2->height());
    EXPECT_LT(form->GroupBox2->geometry().bottom(), form->RefreshBtn->y());

    QTest::keyClick(form->FindBar->FindEdit, Qt::Key_Escape);
    EXPECT_EQ(form->GroupBox2->height(), 57);
    EXPECT_FALSE(form->Label1->wordWrap());
}

// Esc and the close button both close the bar and show every addon; the rows selected while the
// lists were narrowed stay selected, and rows the find left out were never selected by it.
TEST_F(FindTest, ClosingShowsEveryAddonWithTheSelectionKept)
{
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Esc" : "close button");
        const auto form = StartWithComments();
        Click(*form->ListView1, "Tanks.pbo");
        Type(*form, "s");
        Click(*form->ListView1, "Jeeps.pbo");
        Click(*form->ListView2, "Planes.pbx");

        if (escape)
            QTest::keyClick(form->FindBar->FindEdit, Qt::Key_Escape);
        else
            QTest::mouseClick(form->FindBar->CloseButton, Qt::LeftButton);

        EXPECT_FALSE(form->FindBar->isVisibleTo(form.get()));
        EXPECT_TRUE(form->FindBar->FindEdit->text().isEmpty());
        EXPECT_EQ(Captions(*form->ListView1).size(), 3);
        EXPECT_EQ(Captions(*form->ListView2).size(), 2);
        EXPECT_EQ(form->ListView1->SelectedNames(), (std::vector<std::string>{"Jeeps.pbo", "Tanks.pbo"}));
        EXPECT_EQ(form->ListView2->SelectedNames(), std::vector<std::string>{"Planes.pbx"});
        EXPECT_EQ(form->Label1->text(), "Active: 3 files");
        EXPECT_EQ(form->Label2->text(), "Hidden: 2 files");
    }
}

TEST_F(FindTest, HideAndDeleteActOnlyOnTheShownSelectedRows)
{
    const auto form = StartWithComments();
    form->ListView1->SelectNames({"Jeeps.pbo", "Tanks.pbo", "\u00DC" "ber.pbo"});
    Type(*form, "tank");

    form->Hbtn->click();

    for (const char* name : {"Tanks.pbx", "Jeeps.pbo", "\u00DC" "ber.pbo"})
        EXPECT_TRUE(Environment.Root.Exists(Addon(name))) << name;
    // The hidden addon still matches, so the narrowed hidden list shows it.
    EXPECT_TRUE(Captions(*form->ListView1).isEmpty());
    EXPECT_EQ(Captions(*form->ListView2), QStringList{"Tanks.pbx"});
    EXPECT_EQ(form->Label1->text(), "Active: 0 of 2 files");
    EXPECT_EQ(form->Label2->text(), "Hidden: 1 of 3 files");

    form->ListView2->SelectNames({"Tanks.pbx"});
    Type(*form, "");
    form->ListView2->SelectNames({"Boats.pbx", "Tanks.pbx"});
    Type(*form, "boat");
    Prompts.YesNoAnswers = {true};
    form->MenuItem3Click();
    EXPECT_FALSE(Environment.Root.Exists(Addon("Boats.pbx")));
    EXPECT_TRUE(Environment.Root.Exists(Addon("Tanks.pbx")));
    // The refresh after the delete keeps the lists narrowed.
    EXPECT_TRUE(Captions(*form->ListView2).isEmpty());
    EXPECT_EQ(form->Label2->text(), "Hidden: 0 of 2 files");
}

// The check's report asks for an addon that the find leaves out: the find gives way.
TEST_F(FindTest, SelectingAnAddonTheFindLeavesOutClosesTheFind)
{
    const auto form = StartWithComments();
    Type(*form, "tank");
    form->SelectAddon("Tanks.pbo");
    EXPECT_EQ(form->FindBar->FindEdit->text(), "tank");

    form->SelectAddon("Boats.pbx");

    EXPECT_TRUE(form->FindBar->FindEdit->text().isEmpty());
    EXPECT_EQ(form->ListView2->SelectedNames(), std::vector<std::string>{"Boats.pbx"});
    EXPECT_TRUE(Prompts.Messages.empty());
}

// The hidden list takes the arriving row in place: the rows selected there stay selected, and
// the active list's other selected rows stay too, with nothing restored by name.
TEST_F(FindTest, HidingKeepsTheOtherSelectedRowsOfBothLists)
{
    for (const char* name : {"a.pbo", "b.pbo", "c.pbo", "x.pbx", "z.pbx"})
        Environment.WriteAddon(name);
    Environment.WriteAddon("b.pbx"); // a clash keeps b.pbo where it is, selected
    const auto form = Start();
    form->ListView2->SelectNames({"x.pbx", "z.pbx"});
    Click(*form->ListView2, "z.pbx");
    form->ListView1->SelectNames({"b.pbo", "c.pbo"});

    form->Hbtn->click();

    EXPECT_EQ(Captions(*form->ListView2), (QStringList{"b.pbx", "c.pbx", "x.pbx", "z.pbx"}));
    EXPECT_EQ(form->ListView2->SelectedNames(), (std::vector<std::string>{"x.pbx", "z.pbx"}));
    EXPECT_EQ(form->ListView2->Addons().NameAt(form->ListView2->currentIndex().row()), "z.pbx");
    EXPECT_EQ(form->ListView1->SelectedNames(), std::vector<std::string>{"b.pbo"});
}

} // namespace
