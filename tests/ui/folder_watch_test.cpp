// The window follows what other programs change in the addon folder and its comment file: the
// test itself, or the command line, plays the other program while the window's event loop runs.
#include "form_test.h"

#include "cli/program_run.h"
#include "comments/comment_files.h"
#include "platform/real_faults.h"
#include "ui/addon_list_model.h"
#include "ui/folder_watch.h"

#include <QAction>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// Long enough for the watch to settle and report a change, were one coming.
constexpr int SettleMilliseconds = 1000;
// Far longer than the watch ever waits to report, for a machine under load.
constexpr int FollowMilliseconds = 10000;

// Runs the event loop until the condition holds.
template <typename Condition>
bool Eventually(Condition condition)
{
    return QTest::qWaitFor(condition, FollowMilliseconds);
}

std::string Numbered(const char* prefix, int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "%s%04d", prefix, number);
    return name;
}

// What another program does to a file: no lock, no temporary file, the bytes written where they are.
void WriteInPlace(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class FolderWatchTest : public testing_support::FormTest {
protected:
    std::string InAddons(const std::string& name) const { return Environment.AddonFolder() + name; }

    std::unique_ptr<ui::TForm1> StartCounting()
    {
        auto form = Start();
        auto listed = form->Search.OnStatistics;
        form->Search.OnStatistics = [this, listed](const folder::Statistics& stats) {
            ++Listings;
            listed(stats);
        };
        return form;
    }

    static ui::FolderWatch& Watch(ui::TForm1& form) { return *form.findChild<ui::FolderWatch*>(); }

    void SetFromCommandLine(const std::string& addon, const std::string& comment) const
    {
        const auto run = testing_support::RunProgram(
            testing_support::ProgramBeside("brimvale-cli"),
            {"comment", addon, "--set", comment, "--style", "brimvale", "--folder", Environment.AddonFolder()});
        ASSERT_EQ(run.Status, 0) << run.Err;
    }

    // Listings of the folder since StartCounting, counted by the search of the active addons.
    int Listings = 0;
};

std::string NameAt(const ui::AddonListView& list, const QModelIndex& index)
{
    return index.isValid() ? list.Addons().NameAt(index.row()) : "(none)";
}

std::string CurrentName(const ui::AddonListView& list)
{
    return NameAt(list, list.currentIndex());
}

std::string TopName(const ui::AddonListView& list)
{
    return NameAt(list, list.indexAt(QPoint(0, 0)));
}

TEST_F(FolderWatchTest, ABurstOfRenamesIsListedOnceWhenTheFolderIsQuiet)
{
    constexpr int Count = 2000;
    for (int i = 0; i < Count; ++i)
        Environment.WriteAddon(Numbered("Addon", i) + ".pbo");
    const auto form = StartCounting();
    QSignalSpy noticed(form->findChild<QFileSystemWatcher*>(), &QFileSystemWatcher::directoryChanged);

    // In steps, with the window's events between them, as a hide by another program arrives.
    for (int i = 0; i < Count; ++i) {
        const std::string name = Numbered("Addon", i);
        fs::rename(InAddons(name + ".pbo"), InAddons(name + ".pbx"));
        if (i % 100 == 99)
            QCoreApplication::processEvents();
    }

    ASSERT_TRUE(Eventually([&] { return form->ListView2->Addons().rowCount() == Count; }));
    EXPECT_EQ(form->ListView1->Addons().rowCount(), 0);
    EXPECT_EQ(form->ListView2->Addons().NameAt(Count - 1), Numbered("Addon", Count - 1) + ".pbx");
    EXPECT_EQ(form->Label2->text(), "Hidden: 2,000 files");
    QSignalSpy reports(&Watch(*form), &ui::FolderWatch::Changed);
    EXPECT_FALSE(reports.wait(SettleMilliseconds));
    EXPECT_GT(noticed.count(), 1) << "the burst came in one signal and tested no throttling";
    EXPECT_EQ(Listings, 1);
    EXPECT_TRUE(Prompts.Errors.empty());
}

TEST_F(FolderWatchTest, AFolderThatNeverGoesQuietIsStillFollowed)
{
    Environment.WriteAddon("Tanks.pbo");
    Environment.WriteAddon("Busy.pbo");
    const auto form = Start();
    fs::rename(InAddons("Tanks.pbo"), InAddons("Tanks.pbx"));
    // Another program renames one file back and forth, faster than the folder counts as quiet.
    bool hidden = false;
    QTimer stream;
    QObject::connect(&stream, &QTimer::timeout, [&] {
        fs::rename(InAddons(hidden ? "Busy.pbx" : "Busy.pbo"), InAddons(hidden ? "Busy.pbo" : "Busy.pbx"));
        hidden = !hidden;
    });
    stream.start(20);

    ASSERT_TRUE(Eventually([&] { return form->ListView2->Addons().RowOf("Tanks.pbx") >= 0; }));
    EXPECT_TRUE(stream.isActive());
}

TEST_F(FolderWatchTest, TheSelectionTheCurrentRowAndTheScrollPositionStayByName)
{
    for (int i = 0; i < 300; ++i)
        Environment.WriteAddon(Numbered("A", i) + ".pbo");
    for (int i = 0; i < 5; ++i)
        Environment.WriteAddon(Numbered("H", i) + ".pbx");
    const auto form = Start();
    form->show();
    auto& active = *form->ListView1;
    auto& hidden = *form->ListView2;
    auto& activeRows = active.Addons();
    active.selectionModel()->setCurrentIndex(activeRows.index(activeRows.RowOf("A0150.pbo"), 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    active.SelectNames({"A0100.pbo", "A0150.pbo", "A0200.pbo"});
    active.scrollTo(activeRows.index(activeRows.RowOf("A0120.pbo"), 0), QAbstractItemView::PositionAtTop);
    hidden.selectionModel()->setCurrentIndex(hidden.Addons().index(2, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    form->Memo2->setPlainText("typed, not saved");
    ASSERT_EQ(form->CurrentAddon, "H0002");
    ASSERT_EQ(TopName(active), "A0120.pbo");

    // Rows above the ones shown go, a selected one goes, and the other list changes too.
    for (int i = 0; i < 50; ++i)
        fs::rename(InAddons(Numbered("A", i) + ".pbo"), InAddons(Numbered("A", i) + ".pbx"));
    fs::rename(InAddons("A0200.pbo"), InAddons("A0200.pbx"));
    fs::rename(InAddons("H0004.pbx"), InAddons("H0004.pbo"));

    ASSERT_TRUE(Eventually([&] { return hidden.Addons().rowCount() == 5 + 51 - 1; }));
    EXPECT_EQ(active.SelectedNames(), (std::vector<std::string>{"A0100.pbo", "A0150.pbo"}));
    EXPECT_EQ(CurrentName(active), "A0150.pbo");
    EXPECT_EQ(TopName(active), "A0120.pbo");
    EXPECT_EQ(hidden.SelectedNames(), std::vector<std::string>{"H0002.pbx"});
    EXPECT_EQ(CurrentName(hidden), "H0002.pbx");
    EXPECT_EQ(form->CurrentAddon, "H0002");
    EXPECT_EQ(form->Memo2->toPlainText(), "typed, not saved");
    EXPECT_TRUE(form->SaveBtn->isEnabled());
}

// The window's own hide is in its lists already: the listing that follows it changes no row, and
// the rows it left selected stay so.
TEST_F(FolderWatchTest, TheWindowsOwnChangesAreNotShownAgain)
{
    for (const char* name : {"Tanks.pbo", "Jeeps.pbo", "Boats.pbo", "Planes.pbx"})
        Environment.WriteAddon(name);
    const auto form = StartCounting();
    QSignalSpy reports(&Watch(*form), &ui::FolderWatch::Changed);
    form->ListView1->SelectNames({"Tanks.pbo", "Jeeps.pbo"});
    form->ListView2->SelectNames({"Planes.pbx"});
    form->Hbtn->click();
    const auto active = form->ListView1->Addons().Revision();
    const auto hidden = form->ListView2->Addons().Revision();

    ASSERT_TRUE(reports.wait(FollowMilliseconds));
    EXPECT_EQ(Listings, 1);
    EXPECT_EQ(form->ListView1->Addons().Revision(), active);
    EXPECT_EQ(form->ListView2->Addons().Revision(), hidden);
    EXPECT_EQ(form->ListView2->SelectedNames(), std::vector<std::string>{"Planes.pbx"});
    EXPECT_EQ(testing_support::Captions(*form->ListView2), (QStringList{"Jeeps.pbx", "Planes.pbx", "Tanks.pbx"}));
}

// A dialog of a handler runs the event loop; the lists do not change under the handler, and what
// another program changed meanwhile is followed once it ends.
TEST_F(FolderWatchTest, NothingIsFollowedWhileAHandlerWaitsForAnAnswer)
{
    Environment.WriteAddon("Tanks.pbo");
    Environment.WriteAddon("Jeeps.pbo");
    const auto form = StartCounting();
    form->ListView1->SelectNames({"Tanks.pbo"});
    QTimer::singleShot(0, form.get(), [this] { fs::rename(InAddons("Jeeps.pbo"), InAddons("Jeeps.pbx")); });
    int listingsWhileAsked = -1;
    QTimer::singleShot(SettleMilliseconds, form.get(), [&] {
        listingsWhileAsked = Listings;
        form->Form4->reject();
    });
    form->Copy1->trigger();

    EXPECT_EQ(listingsWhileAsked, 0);
    ASSERT_TRUE(Eventually([&] { return form->ListView2->Addons().RowOf("Jeeps.pbx") >= 0; }));
    EXPECT_EQ(Listings, 1);
}

// A copy outlives the handler that started it; the lists are not read under it either, and what
// another program changed meanwhile is in them once it has ended.
TEST_F(FolderWatchTest, NothingIsFollowedWhileACopyRuns)
{
    Environment.WriteAddon("Tanks.pbo", 4096);
    Environment.WriteAddon("Jeeps.pbo");
    const auto form = StartCounting();
    // The source's opening waits for another program, so that the copy lasts until released.
    testing_support::LeasedFile held(InAddons("Tanks.pbo"));
    if (!held.Refused.empty())
        GTEST_SKIP() << held.Refused;
    QSignalSpy reports(&Watch(*form), &ui::FolderWatch::Changed);
    form->ListView1->SelectNames({"Tanks.pbo"});
    AnswerTargetDialog(*form, QString::fromStdString(InAddons("Copy.pbo")));
    form->Copy1Click();
    ASSERT_TRUE(form->LongWorkRunning());

    fs::rename(InAddons("Jeeps.pbo"), InAddons("Jeeps.pbx"));
    ASSERT_TRUE(reports.wait(FollowMilliseconds));
    QCoreApplication::processEvents();
    EXPECT_EQ(Listings, 0);
    EXPECT_EQ(testing_support::Captions(*form->ListView1), (QStringList{"Jeeps.pbo", "Tanks.pbo"}));

    held.Release();
    ASSERT_TRUE(WorkEnded(*form));
    EXPECT_EQ(testing_support::Captions(*form->ListView1), (QStringList{"Copy.pbo", "Tanks.pbo"}));
    EXPECT_EQ(testing_support::Captions(*form->ListView2), QStringList{"Jeeps.pbx"});
}

TEST_F(FolderWatchTest, AnUnsavedEditOutlivesAnotherProgramsCommentAndTheSaveKeepsBoth)
{
    Environment.WriteAddon("Tanks.pbo");
    Environment.WriteAddon("Jeeps.pbx");
    Environment.Root.Write("prefix/dosdevices/c:/Games/OFP/AddOns/comments.dat", "\0Tanks\0old\0\0"s);
    const auto form = Start();
    form->ListView1->SelectNames({"Tanks.pbo"});
    form->ListView1SelectItem(*form->ListView1, 0, true);
    form->Memo2->setPlainText("mine");

    SetFromCommandLine("Jeeps", "fast");

    ASSERT_TRUE(Eventually([&] { return form->CommentList.size() == 2; }));
    EXPECT_EQ(form->Memo2->toPlainText(), "mine");
    EXPECT_TRUE(form->SaveBtn->isEnabled());
    form->SaveBtn->click();
    const auto saved = comments::ParseBrimvaleComments(Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/AddOns/comments.dat"));
    EXPECT_EQ(saved, (comments::CommentList{"Jeeps\0fast"s, "Tanks\0mine"s}));
    EXPECT_TRUE(Prompts.Questions.empty());
    EXPECT_TRUE(Prompts.Errors.empty());
}

// The command line replaces the file, which ends the watch on the old one; a change made in place
// afterwards is seen through a watch on the new file, as no change of the folder shows it.
TEST_F(FolderWatchTest, WithNoEditPendingTheEditorShowsWhatAnotherProgramSet)
{
    Environment.WriteAddon("Tanks.pbo");
    const std::string file = InAddons("comments.dat");
    WriteInPlace(file, "\0Tanks\0old\0\0"s);
    const auto form = Start();
    form->ListView1->SelectNames({"Tanks.pbo"});
    form->ListView1SelectItem(*form->ListView1, 0, true);
    ASSERT_EQ(form->Memo2->toPlainText(), "old");

    SetFromCommandLine("Tanks", "theirs");
    ASSERT_TRUE(Eventually([&] { return form->Memo2->toPlainText() == "theirs"; }));
    EXPECT_FALSE(form->SaveBtn->isEnabled());

    WriteInPlace(file, "\0Tanks\0written in place\0\0"s);
    ASSERT_TRUE(Eventually([&] { return form->Memo2->toPlainText() == "written in place"; }));
    EXPECT_FALSE(form->SaveBtn->isEnabled());

    // What the editor shows is what a save now replaces, without asking.
    form->Memo2->setPlainText("mine");
    form->SaveBtn->click();
    EXPECT_EQ(Environment.Root.Read("prefix/dosdevices/c:/Games/OFP/AddOns/comments.dat"), "\0Tanks\0mine\0\0"s);
    EXPECT_TRUE(Prompts.Questions.empty());
    EXPECT_TRUE(Prompts.Errors.empty());
}

TEST_F(FolderWatchTest, TheWatchMovesWithTheFolderAndTheCommentStyle)
{
    Environment.WriteAddon("Tanks.pbo");
    const fs::path other = Environment.Root / "other";
    fs::create_directory(other);
    WriteInPlace(other / "Jeeps.pbo", "");
    WriteInPlace(other / "comments.txt", "//Jeepsold");
    const auto form = Start();
    Prompts.FolderAnswers.push_back(other.string());
    form->RadioGroup1Items->button(2)->click();
    ASSERT_EQ(form->AddonFolder, other.string() + "/");
    QSignalSpy reports(&Watch(*form), &ui::FolderWatch::Changed);

    fs::rename(InAddons("Tanks.pbo"), InAddons("Tanks.pbx"));
    EXPECT_FALSE(reports.wait(SettleMilliseconds)) << "the folder left behind is still watched";
    fs::rename(other / "Jeeps.pbo", other / "Jeeps.pbx");
    ASSERT_TRUE(Eventually([&] { return testing_support::Captions(*form->ListView2) == QStringList{"Jeeps.pbx"}; }));

    form->DKMstyle->trigger();
    form->ListView2->SelectNames({"Jeeps.pbx"});
    form->ListView1SelectItem(*form->ListView2, 0, true);
    ASSERT_EQ(form->Memo2->toPlainText(), "old\n");
    WriteInPlace(other / "comments.txt", "//Jeepsnew");
    ASSERT_TRUE(Eventually([&] { return form->Memo2->toPlainText() == "new\n"; }));
    EXPECT_TRUE(Prompts.Errors.empty());
}

// The folder was moved away, and the comment file that moved with it keeps its watch: each change
// to it finds the folder gone, which is told once.
TEST_F(FolderWatchTest, AFolderThatCannotBeListedIsToldOnce)
{
    const fs::path other = Environment.Root / "other";
    fs::create_directory(other);
    WriteInPlace(other / "Tanks.pbo", "");
    WriteInPlace(other / "comments.dat", "\0Tanks\0a\0\0"s);
    const auto form = Start();
    Prompts.FolderAnswers.push_back(other.string());
    form->RadioGroup1Items->button(2)->click();
    QSignalSpy reports(&Watch(*form), &ui::FolderWatch::Changed);

    fs::rename(other, Environment.Root / "moved");
    WriteInPlace(Environment.Root / "moved/comments.dat", "\0Tanks\0b\0\0"s);
    ASSERT_TRUE(Eventually([&] { return reports.count() == 1; }));
    ASSERT_EQ(Prompts.Errors.size(), 1u);
    EXPECT_NE(Prompts.Errors[0].find("No such file or directory"), std::string::npos) << Prompts.Errors[0];
    EXPECT_EQ(form->ListView1->Addons().rowCount(), 0);
    EXPECT_FALSE(form->ListView1->EmptyNote().isEmpty());

    WriteInPlace(Environment.Root / "moved/comments.dat", "\0Tanks\0c\0\0"s);
    ASSERT_TRUE(Eventually([&] { return reports.count() == 2; }));
    EXPECT_EQ(Prompts.Errors.size(), 1u);
}

} // namespace
