/*
 * Checks how addons move between the active and the hidden list, by button and by drop, and when
 * the popup menu may open. Hiding renames a .pbo file to .pbx and moves its row from ListView1 to
 * ListView2; unhiding does the reverse. Where files matter, the tests write them before Start(),
 * which fills the lists from disk, then select rows by name and trigger the action.
 */
#include "form_test.h"

#include "ui/addon_list_model.h"

#include <QLabel>
#include <QPushButton>

namespace {

using testing_support::Captions;

using HideTest = testing_support::FormTest;

TEST_F(HideTest, HidesExactlyTheSelectedAddonsWithoutARefresh)
{
    // The selected rows are not adjacent: c.pbo stays behind between B.pbo and d.PBO, so taking
    // out one row must not shift the choice of the next.
    for (const char* name : {"a.pbo", "B.pbo", "c.pbo", "d.PBO", "e.pbo"})
        Environment.WriteAddon(name, 2048);
    // Sorts between the arriving B.pbx and d.pbx, so rows that were merely appended would fail the
    // order check below.
    Environment.WriteAddon("c0.pbx", 1);
    const auto form = Start();
    form->ListView2->SelectNames({"c0.pbx"});
    form->ListView1->SelectNames({"B.pbo", "d.PBO", "e.pbo"});

    form->Hbtn->click();

    // d.PBO ends as d.pbx: the extension is matched in either case and written in lower case,
    // while the B of B.pbx keeps its own.
    for (const char* name : {"a.pbo", "B.pbx", "c.pbo", "d.pbx", "e.pbx", "c0.pbx"})
        EXPECT_TRUE(Environment.Root.Exists("prefix/dosdevices/c:/Games/OFP/AddOns/" + std::string(name))) << name;
    EXPECT_EQ(Captions(*form->ListView1), (QStringList{"a.pbo", "c.pbo"}));
    EXPECT_EQ(Captions(*form->ListView2), (QStringList{"B.pbx", "c0.pbx", "d.pbx", "e.pbx"}));
    // Sizes travel with their rows: 2048 bytes show as 2KB, and the single byte of c0.pbx as 1B in
    // second place.
    EXPECT_EQ(Captions(*form->ListView2, 1), (QStringList{"2KB", "1B", "2KB", "2KB"}));
    // The moved rows are not selected; what was selected in the hidden list stays so.
    EXPECT_EQ(form->ListView2->SelectedNames(), std::vector<std::string>{"c0.pbx"});
    EXPECT_TRUE(form->ListView1->SelectedRows().empty());
    // The counts follow the lists, not only a refresh.
    EXPECT_EQ(form->Label1->text(), "Active: 2 files");
    EXPECT_EQ(form->Label2->text(), "Hidden: 4 files");
    EXPECT_TRUE(Prompts.Messages.empty());
}

TEST_F(HideTest, UnhideMovesTheOtherWay)
{
    Environment.WriteAddon("x.pbx");
    Environment.WriteAddon("y.pbx");
    const auto form = Start();
    form->ListView2->SelectNames({"y.pbx"});

    form->UHBtn->click();

    EXPECT_TRUE(Environment.Root.Exists("prefix/dosdevices/c:/Games/OFP/AddOns/y.pbo"));
    EXPECT_EQ(Captions(*form->ListView1), QStringList{"y.pbo"});
    EXPECT_EQ(Captions(*form->ListView2), QStringList{"x.pbx"});
}

TEST_F(HideTest, EmptySelectionChangesNothing)
{
    Environment.WriteAddon("a.pbo");
    Environment.WriteAddon("b.pbx");
    const auto form = Start();

    form->Hbtn->click();
    form->UHBtn->click();

    EXPECT_EQ(Captions(*form->ListView1), QStringList{"a.pbo"});
    EXPECT_EQ(Captions(*form->ListView2), QStringList{"b.pbx"});
}

TEST_F(HideTest, NameClashKeepsBothFilesAndRowsAndSaysSo)
{
    // The lengths tell the files apart: had the rename replaced its target, abc.pbx would read "x"
    // instead of "xx".
    Environment.WriteAddon("abc.pbo", 1);
    Environment.WriteAddon("abc.pbx", 2);
    Environment.WriteAddon("other.pbo", 3);
    const auto form = Start();
    form->ListView1->SelectNames({"abc.pbo", "other.pbo"});

    form->Hbtn->click();

    EXPECT_EQ(Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/AddOns/abc.pbo"), "x");
    EXPECT_EQ(Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/AddOns/abc.pbx"), "xx");
    EXPECT_EQ(Captions(*form->ListView1), QStringList{"abc.pbo"});
    // The clash on abc.pbo does not stop other.pbo, which comes after it.
    EXPECT_EQ(Captions(*form->ListView2), (QStringList{"abc.pbx", "other.pbx"}));
    EXPECT_EQ(form->ListView1->SelectedNames(), std::vector<std::string>{"abc.pbo"});
    EXPECT_EQ(Prompts.Messages,
              std::vector<std::string>{"These files were not renamed:\nabc.pbo: a file of that name already exists"});
}

TEST_F(HideTest, EachListTakesDragsFromTheOtherListOnly)
{
    const auto form = Start();
    EXPECT_TRUE(form->ListView2DragOver(form->ListView1));
    EXPECT_TRUE(form->ListView1DragOver(form->ListView2));
    EXPECT_FALSE(form->ListView1DragOver(form->ListView1));
    EXPECT_FALSE(form->ListView2DragOver(form->ListView2));
    EXPECT_FALSE(form->ListView1DragOver(form->Hbtn));
    // Qt gives no source widget for a drag from another program, hence the null case.
    EXPECT_FALSE(form->ListView2DragOver(nullptr));
}

TEST_F(HideTest, DropOnTheHiddenListHidesTheWholeSelection)
{
    Environment.WriteAddon("a.pbo");
    Environment.WriteAddon("b.pbo");
    const auto form = Start();
    form->ListView1->SelectNames({"a.pbo", "b.pbo"});

    // Takes no argument: the rows to move come from the selection of ListView1.
    form->ListView2DragDrop();

    EXPECT_TRUE(Captions(*form->ListView1).isEmpty());
    EXPECT_EQ(Captions(*form->ListView2), (QStringList{"a.pbx", "b.pbx"}));
}

TEST_F(HideTest, PopupMenuOpensOnlyWithASelection)
{
    Environment.WriteAddon("a.pbo");
    const auto form = Start();
    // True means that the request is used up and no menu opens. Each list goes by its own
    // selection, so ListView2 still answers true below.
    EXPECT_TRUE(form->ListView1ContextPopup(*form->ListView1));
    form->ListView1->SelectNames({"a.pbo"});
    EXPECT_FALSE(form->ListView1ContextPopup(*form->ListView1));
    EXPECT_TRUE(form->ListView1ContextPopup(*form->ListView2));
}

} // namespace
