#include "ui/long_work.h"

#include "gui_environment.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Counts the events of one type that reach the watched objects, on the window's thread.
class EventCounter final : public QObject {
public:
    explicit EventCounter(QEvent::Type type) : Type(type) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == Type && (Class == nullptr || watched->inherits(Class)))
            ++Count;
        return false;
    }

    const char* Class = nullptr;
    std::atomic<int> Count = 0;

private:
    QEvent::Type Type;
};

// Reports a quarter done, then runs until it is asked to stop, or for ten seconds at most, so that
// a test whose dialog never shows still ends. True when it was asked to stop.
bool RunUntilStopped(const std::stop_token& stop, const ui::ReportProgress& report)
{
    report(QStringLiteral("Copying big.pbo"), 1, 4);
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!stop.stop_requested() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(5ms);
    return stop.stop_requested();
}

// The application exists before the fixture's window.
class WithApplication : public testing::Test {
protected:
    WithApplication() { testing_support::EnsureApplication(); }
};

class LongWorkTest : public WithApplication {
protected:
    LongWorkTest() { Window.resize(300, 200); }

    // Starts the work and runs the window's events until its end has been told; the error the
    // end brought, if any.
    std::exception_ptr Run(const ui::LongWork& work)
    {
        QSignalSpy ended(Worker, &ui::LongWorker::Ended);
        EXPECT_TRUE(Worker->Start(work));
        EXPECT_TRUE(ended.wait(20000));
        EXPECT_EQ(ended.size(), 1);
        EXPECT_FALSE(Worker->Running());
        return ended.isEmpty() ? nullptr : ended.front().front().value<std::exception_ptr>();
    }

    ui::WorkProgressDialog* ShownDialog() const
    {
        auto* dialog = Window.findChild<ui::WorkProgressDialog*>();
        return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
    }

    // Runs act on the window's thread every few milliseconds while the work runs, until it says done.
    void WhileRunning(const std::function<bool()>& act)
    {
        QObject::connect(&Poll, &QTimer::timeout, &Poll, [this, act] {
            if (act())
                Poll.stop();
        });
        Poll.start(10);
    }

    QWidget Window;
    ui::LongWorker* Worker = new ui::LongWorker(Window);
    QTimer Poll;
};

TEST_F(LongWorkTest, QuickWorkRunsOnAThreadOfItsOwnAndShowsNoDialog)
{
    EventCounter shown(QEvent::Show);
    shown.Class = "ui::WorkProgressDialog";
    qApp->installEventFilter(&shown);
    QThread* ranOn = nullptr;

    const auto error = Run([&](std::stop_token, const ui::ReportProgress& report) {
        report(QStringLiteral("Copying small.pbo"), 1, 1);
        ranOn = QThread::currentThread();
    });
    qApp->removeEventFilter(&shown);

    EXPECT_FALSE(error);
    EXPECT_NE(ranOn, nullptr);
    EXPECT_NE(ranOn, QThread::currentThread());
    EXPECT_EQ(shown.Count, 0);
}

enum class CancelBy { Button, Escape, CloseBox };

std::string NameOf(const testing::TestParamInfo<CancelBy>& info)
{
    switch (info.param) {
    case CancelBy::Button:
        return "Button";
    case CancelBy::Escape:
        return "Escape";
    case CancelBy::CloseBox:
        return "CloseBox";
    }
    return "Unknown";
}

class LongWorkCancelTest : public LongWorkTest, public testing::WithParamInterface<CancelBy> {};

TEST_P(LongWorkCancelTest, ShowsProgressAfterHalfASecondAndCancelOnlyAsksTheWorkToStop)
{
    QElapsedTimer started;
    qint64 shownAfter = -1;
    QString text;
    double done = -1;
    bool stayedAfterCancel = false;
    WhileRunning([&] {
        ui::WorkProgressDialog* dialog = ShownDialog();
        if (dialog == nullptr)
            return false;
        shownAfter = started.elapsed();
        text = dialog->Text->text();
        done = double(dialog->Bar->value() - dialog->Bar->minimum()) / (dialog->Bar->maximum() - dialog->Bar->minimum());
        switch (GetParam()) {
        case CancelBy::Button:
            dialog->CancelButton->click();
            break;
        case CancelBy::Escape:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        case CancelBy::CloseBox:
            dialog->close();
            break;
        }
        stayedAfterCancel = dialog->isVisible();
        return true;
    });
    bool stopped = false;

    started.start();
    Run([&](std::stop_token stop, const ui::ReportProgress& report) { stopped = RunUntilStopped(stop, report); });

    EXPECT_TRUE(stopped);
    // Half a second, less what timers may round off.
    EXPECT_GE(shownAfter, 450);
    EXPECT_EQ(text, "Copying big.pbo");
    EXPECT_DOUBLE_EQ(done, 0.25);
    EXPECT_TRUE(stayedAfterCancel);
    EXPECT_EQ(ShownDialog(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, LongWorkCancelTest, testing::Values(CancelBy::Button, CancelBy::Escape, CancelBy::CloseBox),
                         NameOf);

TEST_F(LongWorkTest, TheWindowPaintsWhileTheWorkRuns)
{
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    EventCounter painted(QEvent::Paint);
    Window.installEventFilter(&painted);
    QTimer::singleShot(0, &Window, [this] { Window.update(); });
    bool paintedMeanwhile = false;

    Run([&](std::stop_token, const ui::ReportProgress&) {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (painted.Count == 0 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(5ms);
        paintedMeanwhile = painted.Count > 0;
    });

    EXPECT_TRUE(paintedMeanwhile);
}

TEST_F(LongWorkTest, WhatTheWorkThrowsComesWithItsEndOnTheWindowsThread)
{
    QThread* toldOn = nullptr;
    QObject::connect(Worker, &ui::LongWorker::Ended, Worker, [&] { toldOn = QThread::currentThread(); });

    const auto error = Run([](std::stop_token, const ui::ReportProgress&) { throw std::runtime_error("disk gone"); });

    EXPECT_EQ(toldOn, QThread::currentThread());
    ASSERT_TRUE(error);
    try {
        std::rethrow_exception(error);
    } catch (const std::runtime_error& thrown) {
        EXPECT_STREQ(thrown.what(), "disk gone");
    }
}

TEST_F(LongWorkTest, MoreWorkIsRefusedUntilTheWorkUnderWayHasEnded)
{
    std::atomic<bool> release = false;
    int secondRan = 0;
    QSignalSpy ended(Worker, &ui::LongWorker::Ended);
    ASSERT_TRUE(Worker->Start([&](std::stop_token, const ui::ReportProgress&) {
        while (!release)
            std::this_thread::sleep_for(1ms);
    }));

    EXPECT_TRUE(Worker->Running());
    EXPECT_FALSE(Worker->Start([&](std::stop_token, const ui::ReportProgress&) { ++secondRan; }));
    release = true;
    ASSERT_TRUE(ended.wait(20000));
    // The end is told to whoever started the work, and only then may more start.
    EXPECT_FALSE(Worker->Running());
    Run([&](std::stop_token, const ui::ReportProgress&) { ++secondRan; });
    EXPECT_EQ(secondRan, 1);
    EXPECT_EQ(ended.size(), 2);
}

// Progress told on every piece of a fast copy would flood the window's queue; it gets the latest.
TEST_F(LongWorkTest, ProgressReachesTheWindowInBatchesEndingWithTheLatest)
{
    constexpr std::uint64_t Pieces = 200000;
    QSignalSpy progressed(Worker, &ui::LongWorker::Progressed);

    Run([](std::stop_token, const ui::ReportProgress& report) {
        for (std::uint64_t piece = 1; piece <= Pieces; ++piece)
            report(QStringLiteral("Copying big.pbo"), piece, Pieces);
    });

    ASSERT_FALSE(progressed.isEmpty());
    EXPECT_LT(progressed.size(), static_cast<qsizetype>(Pieces));
    EXPECT_EQ(progressed.back().at(1).toULongLong(), Pieces);
}

// The window's going ends the work: its owner stops it and waits for it.
TEST_F(LongWorkTest, DestroyingTheWorkerStopsTheWorkAndWaitsForIt)
{
    std::atomic<bool> stopped = false;
    std::atomic<bool> ended = false;
    QSignalSpy progressed(Worker, &ui::LongWorker::Progressed);
    ASSERT_TRUE(Worker->Start([&](std::stop_token stop, const ui::ReportProgress& report) {
        stopped = RunUntilStopped(stop, report);
        ended = true;
    }));
    ASSERT_TRUE(progressed.wait(20000));

    delete Worker;

    EXPECT_TRUE(stopped);
    EXPECT_TRUE(ended);
    // What the work posted on its way out goes with the worker.
    QCoreApplication::processEvents();
}

} // namespace
