// Copies, moves and installs outlive the handler that starts them: the window goes on with its
// events, and what would change the folder under the work waits for its end.
#include "form_test.h"

#include "platform/names_in.h"
#include "platform/real_faults.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGroupBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <filesystem>
#include <set>
#include <stdexcept>

namespace {

using testing_support::Captions;

class LongWorkWindowTest : public testing_support::FormTest {
protected:
    std::string InAddons(const std::string& name) const { return Environment.AddonFolder() + name; }

    // Starts a copy of a.pbo to copy.pbo whose source's opening waits for another program, so that
    // it runs until Held is released. False, with the reason noted, when no lease can be taken.
    bool StartHeldCopy(ui::TForm1& form)
    {
        Held = std::make_unique<testing_support::LeasedFile>(InAddons("a.pbo"));
        if (!Held->Refused.empty())
            return false;
        form.ListView1->SelectNames({"a.pbo"});
        AnswerTargetDialog(form, QString::fromStdString(InAddons("copy.pbo")));
        form.Copy1Click();
        return form.LongWorkRunning();
    }

    // Whether a list takes files dropped from a file manager.
    bool TakesFiles(ui::AddonListView& list)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(Environment.Root / "new.pbo"))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &enter);
        // The application follows an accepted drag until it leaves.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(list.viewport(), &leave);
        return enter.isAccepted();
    }

    std::unique_ptr<testing_support::LeasedFile> Held;
};

// The controls that would change the folder, each with whether it can be used.
std::vector<std::pair<const char*, bool>> FolderControls(const ui::TForm1& form)
{
    return {{"Hide", form.Hbtn->isEnabled()},
            {"UnHide", form.UHBtn->isEnabled()},
            {"Directory", form.RadioGroup1->isEnabled()},
            {"Refresh", form.RefreshBtn->isEnabled()},
            {"popup Hide", form.Hide1->isEnabled()},
            {"popup UnHide", form.MenuItem1->isEnabled()},
            {"popup Copy", form.Copy1->isEnabled()},
            {"popup Copy hidden", form.Copy2->isEnabled()},
            {"popup Rename", form.Renamemove1->isEnabled()},
            {"popup Rename hidden", form.Renamemove2->isEnabled()},
            {"popup Delete", form.Delete1->isEnabled()},
            {"popup Delete hidden", form.MenuItem3->isEnabled()},
            {"Install PBO", form.InstallPBO1->isEnabled()},
            {"Load configuration", form.Load1->isEnabled()}};
}

TEST_F(LongWorkWindowTest, TheFolderControlsWaitWhileTheWorkRunsAndComeBackAtItsEnd)
{
    Environment.WriteAddon("a.pbo", 4096);
    Environment.Root.Write("new.pbo", "new");
    const auto form = Start();
    form->ListView1->SelectNames({"a.pbo"});
    form->ListView1SelectItem(*form->ListView1, 0, true);
    form->Memo2->setPlainText("an edit");
    ASSERT_TRUE(form->SaveBtn->isEnabled());
    ASSERT_TRUE(TakesFiles(*form->ListView1));
    if (!StartHeldCopy(*form))
        GTEST_SKIP() << Held->Refused;

    for (const auto& [control, enabled] : FolderControls(*form))
        EXPECT_FALSE(enabled) << control;
    EXPECT_FALSE(TakesFiles(*form->ListView1));
    EXPECT_TRUE(form->SaveBtn->isEnabled());
    EXPECT_TRUE(form->ExitBtn->isEnabled());

    Held->Release();
    ASSERT_TRUE(WorkEnded(*form));
    for (const auto& [control, enabled] : FolderControls(*form))
        EXPECT_TRUE(enabled) << control;
    EXPECT_TRUE(TakesFiles(*form->ListView1));
    EXPECT_EQ(Captions(*form->ListView1), (QStringList{"a.pbo", "copy.pbo"}));
}

// Handlers reached other than through the disabled controls start nothing either, not even a
// question: the file they would touch may be the one the work is copying.
TEST_F(LongWorkWindowTest, NoOtherOperationStartsWhileOneRuns)
{
    Environment.WriteAddon("a.pbo", 4096);
    Environment.WriteAddon("b.pbx", 2);
    Environment.Root.Write("new.pbo", "new");
    const auto form = Start();
    if (!StartHeldCopy(*form))
        GTEST_SKIP() << Held->Refused;
    bool targetAsked = false;
    const auto watchTargetDialog = [&] {
        QTimer::singleShot(0, form.get(), [&] {
            targetAsked = targetAsked || form->Form4->isVisible();
            form->Form4->reject();
        });
    };

    form->ListView2->SelectNames({"b.pbx"});
    watchTargetDialog();
    form->Copy2Click();
    watchTargetDialog();
    form->Renamemove2Click();
    Prompts.YesNoAnswers.push_back(true);
    form->MenuItem3Click();
    Prompts.OpenAnswers.push_back({Environment.Root / "new.pbo"});
    form->InstallPBO1Click();
    form->ExplorerDropDropped(nullptr, {Environment.Root / "new.pbo"}, 1, 0, 0);
    EXPECT_THROW(form->StartLongWork([](std::stop_token, const ui::ReportProgress&) {}, [] {}), std::logic_error);
    QCoreApplication::processEvents();

    EXPECT_FALSE(targetAsked);
    EXPECT_TRUE(Prompts.Questions.empty());
    EXPECT_TRUE(Prompts.OpenFilters.empty());
    Held->Release();
    ASSERT_TRUE(WorkEnded(*form));
    EXPECT_EQ(testing_support::NamesIn(Environment.AddonFolder()), (std::set<std::string>{"a.pbo", "b.pbx", "copy.pbo"}));
    EXPECT_TRUE(Prompts.Messages.empty());
}

// A handler that waits for an answer runs the event loop; a copy that ends meanwhile leaves the
// lists as they are until the handler has had its answer.
TEST_F(LongWorkWindowTest, TheEndWaitsForAHandlerThatWaitsForAnAnswer)
{
    Environment.WriteAddon("a.pbo", 4096);
    Environment.WriteAddon("b.pbo", 1);
    const auto form = Start();
    if (!StartHeldCopy(*form))
        GTEST_SKIP() << Held->Refused;
    bool threadEnded = false;
    QStringList listedMeanwhile;
    QTimer::singleShot(0, form->InfoForm, [&] {
        Held->Release();
        const auto* worker = form->findChild<ui::LongWorker*>();
        threadEnded = QTest::qWaitFor([worker] { return !worker->Running(); }, 20000);
        listedMeanwhile = Captions(*form->ListView1);
        form->InfoForm->reject();
    });

    form->ListView1->SelectNames({"b.pbo"});
    form->Info1->trigger();

    EXPECT_TRUE(threadEnded);
    EXPECT_EQ(listedMeanwhile, (QStringList{"a.pbo", "b.pbo"}));
    ASSERT_TRUE(WorkEnded(*form));
    EXPECT_EQ(Captions(*form->ListView1), (QStringList{"a.pbo", "b.pbo", "copy.pbo"}));
}

TEST_F(LongWorkWindowTest, WhatTheWorkThrowsIsShownOnceAndTheRestOfTheHandlerIsSkipped)
{
    const auto form = Start();
    bool restRan = false;

    form->StartLongWork([](std::stop_token, const ui::ReportProgress&) { throw std::runtime_error("disk gone"); },
                        [&restRan] { restRan = true; });
    ASSERT_TRUE(WorkEnded(*form));
    QCoreApplication::processEvents();

    EXPECT_EQ(Prompts.Errors, std::vector<std::string>{"disk gone."});
    EXPECT_FALSE(restRan);
    for (const auto& [control, enabled] : FolderControls(*form))
        EXPECT_TRUE(enabled) << control;
}

// Closing the window ends the program, which destroys it: the copy under way stops there, and its
// temporary file goes with it.
TEST_F(LongWorkWindowTest, DestroyingTheWindowDuringALargeCopyStopsItAndLeavesNoPartialFile)
{
    constexpr std::uintmax_t Size = std::uintmax_t{2} << 30;
    Environment.WriteAddon("big.pbo");
    // Holes read fast and take no room, yet the copy writes every byte, which takes seconds.
    std::filesystem::resize_file(InAddons("big.pbo"), Size);
    auto form = Start();
    form->show();
    form->ListView1->SelectNames({"big.pbo"});
    AnswerTargetDialog(*form, QString::fromStdString(InAddons("copy.pbo")));
    QSignalSpy progressed(form->findChild<ui::LongWorker*>(), &ui::LongWorker::Progressed);

    form->Copy1Click();
    const auto copying = [&] {
        return !progressed.isEmpty() && progressed.back().at(1).toULongLong() > 0;
    };
    while (!copying() && progressed.wait(20000)) {
    }
    ASSERT_TRUE(copying());
    ASSERT_LT(progressed.back().at(1).toULongLong(), Size) << "the copy ended before the window went";
    form->close();
    form.reset();

    EXPECT_EQ(testing_support::NamesIn(Environment.AddonFolder()), std::set<std::string>{"big.pbo"});
    EXPECT_EQ(std::filesystem::file_size(InAddons("big.pbo")), Size);
    EXPECT_TRUE(Prompts.Errors.empty());
    EXPECT_TRUE(Prompts.Messages.empty());
}

} // namespace
