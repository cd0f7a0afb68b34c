#include "ui/long_work.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace ui {

namespace {

// A quick piece of work ends before this and shows no dialog, so that no window flashes.
constexpr int DialogDelayMs = 500;
constexpr int BarSteps = 1000;

} // namespace

LongWorker::LongWorker(QWidget& window) : QObject(&window), Window(window)
{
    DialogDelay.setSingleShot(true);
    DialogDelay.setInterval(DialogDelayMs);
    connect(&DialogDelay, &QTimer::timeout, this, &LongWorker::ShowDialog);
}

LongWorker::~LongWorker()
{
    Stop();
}

template <typename Function>
void LongWorker::Post(unsigned run, Function&& function)
{
    QMetaObject::invokeMethod(
        this,
        [this, run, function = std::forward<Function>(function)]() mutable {
            if (run == Run)
                function();
        },
        Qt::QueuedConnection);
}

bool LongWorker::Start(LongWork work)
{
    if (Busy)
        return false;
    Busy = true;
    StopSource = std::stop_source();
    const unsigned run = ++Run;
    {
        const std::lock_guard lock(ProgressMutex);
        ProgressPosted = false;
    }
    Shown = {};
    Thread.reset(QThread::create([this, run, work = std::move(work), stop = StopSource.get_token()] {
        std::exception_ptr error;
        try {
            work(stop, [this, run](const QString& text, std::uint64_t done, std::uint64_t inAll) {
                Report(run, {text, done, inAll});
            });
        } catch (...) {
            error = std::current_exception();
        }
        Post(run, [this, error] { End(error); });
    }));
    Thread->start();
    DialogDelay.start();
    return true;
}

void LongWorker::Report(unsigned run, Progress progress)
{
    {
        const std::lock_guard lock(ProgressMutex);
        Latest = std::move(progress);
        if (ProgressPosted)
            return;
        ProgressPosted = true;
    }
    Post(run, [this] {
        {
            const std::lock_guard lock(ProgressMutex);
            Shown = Latest;
            ProgressPosted = false;
        }
        if (Dialog)
            Dialog->ShowProgress(Shown.Text, Shown.Done, Shown.InAll);
        emit Progressed(Shown.Text, Shown.Done, Shown.InAll);
    });
}

void LongWorker::ShowDialog()
{
    if (!Busy || Dialog)
        return;
    Dialog = new WorkProgressDialog(&Window);
    connect(Dialog, &WorkProgressDialog::CancelRequested, this, [this] { StopSource.request_stop(); });
    Dialog->ShowProgress(Shown.Text, Shown.Done, Shown.InAll);
    Dialog->show();
}

void LongWorker::CloseDialog()
{
    DialogDelay.stop();
    if (!Dialog)
        return;
    Dialog->hide();
    Dialog->deleteLater();
    Dialog = nullptr;
}

void LongWorker::End(std::exception_ptr error)
{
    // The work has posted its end as its last act, so this wait is short.
    Thread->wait();
    Thread.reset();
    CloseDialog();
    Busy = false;
    emit Ended(std::move(error));
}

void LongWorker::Stop()
{
    // What the stopped run posted and is still queued is dropped.
    ++Run;
    StopSource.request_stop();
    if (Thread)
        Thread->wait();
    Thread.reset();
    CloseDialog();
    Busy = false;
}

WorkProgressDialog::WorkProgressDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Brimvale"));
    setWindowModality(Qt::WindowModal);
    setMinimumWidth(300);
    Text = new QLabel(this);
    Text->setTextFormat(Qt::PlainText);
    Bar = new QProgressBar(this);
    Bar->setTextVisible(false);
    CancelButton = new QPushButton(tr("Cancel"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text);
    layout->addWidget(Bar);
    layout->addWidget(CancelButton, 0, Qt::AlignRight);
    connect(CancelButton, &QPushButton::clicked, this, &WorkProgressDialog::reject);
}

void WorkProgressDialog::ShowProgress(const QString& text, std::uint64_t done, std::uint64_t inAll)
{
    Text->setText(text);
    // A bar that runs to and fro when the end is not known.
    if (inAll == 0) {
        Bar->setRange(0, 0);
        return;
    }
    Bar->setRange(0, BarSteps);
    Bar->setValue(static_cast<int>(std::min(done, inAll) * BarSteps / inAll));
}

void WorkProgressDialog::reject()
{
    CancelButton->setEnabled(false);
    emit CancelRequested();
}

void WorkProgressDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
    reject();
}

} // namespace ui
