#include "ui/long_work.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <utility>

namespace ui {

namespace {

// A quick piece of work ends before this and shows no dialog, so that no window flashes.
constexpr int DialogDelayMs = 500;
constexpr int BarSteps = 1000;

// Runs the work in the thread it was moved to, and tells how it goes by signals.
class LongWorker final : public QObject {
    Q_OBJECT

public:
    LongWorker(const LongWork& work, std::stop_token stop) : Work(work), Stop(std::move(stop)) {}

    void Run()
    {
        try {
            Work(Stop, [this](const QString& text, std::uint64_t done, std::uint64_t inAll) {
                emit Progressed(text, done, inAll);
            });
        } catch (...) {
            Error = std::current_exception();
        }
        Ended = true;
        emit Finished();
    }

    bool HasEnded() const { return Ended; }

    // Read only once the thread has been waited for.
    std::exception_ptr Error;

signals:
    void Progressed(const QString& text, qulonglong done, qulonglong inAll);
    void Finished();

private:
    const LongWork& Work;
    std::stop_token Stop;
    std::atomic<bool> Ended = false;
};

// Owns the thread of one piece of work; asks the work to stop and waits for it when it goes, so
// that no work outlives the handler that started it.
class WorkThread final {
public:
    explicit WorkThread(const LongWork& work) : Worker(work, Stop.get_token()) { Worker.moveToThread(&Thread); }
    ~WorkThread() { StopAndWait(); }
    WorkThread(const WorkThread&) = delete;
    WorkThread& operator=(const WorkThread&) = delete;

    void Start()
    {
        Thread.start();
        QMetaObject::invokeMethod(&Worker, &LongWorker::Run, Qt::QueuedConnection);
    }

    // Stopping work that has ended changes nothing.
    void StopAndWait()
    {
        Stop.request_stop();
        Thread.quit();
        Thread.wait();
    }

    std::stop_source Stop;
    QThread Thread;
    LongWorker Worker;
};

struct LastProgress {
    QString Text;
    std::uint64_t Done = 0;
    std::uint64_t InAll = 0;
};

} // namespace

WorkProgressDialog::WorkProgressDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Brimvale"));
    setWindowModality(Qt::WindowModal);
    setMinimumWidth(300);
    Text = new QLabel(this);
    Text->setTextFormat(Qt::PlainText);
    Bar = new QProgressBar(this);
    Bar->setTextVisible(false);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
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

void RunLongWork(QWidget& window, const LongWork& work)
{
    WorkThread running(work);
    LastProgress last;
    std::unique_ptr<WorkProgressDialog> dialog;
    QEventLoop waiting;
    QObject::connect(&running.Worker, &LongWorker::Progressed, &waiting,
                     [&](const QString& text, qulonglong done, qulonglong inAll) {
                         last = {text, done, inAll};
                         if (dialog)
                             dialog->ShowProgress(text, done, inAll);
                     });
    QObject::connect(&running.Worker, &LongWorker::Finished, &waiting, &QEventLoop::quit);
    running.Start();
    // Until the dialog shows, the window paints but takes no input, as under the modal dialog after.
    QTimer::singleShot(DialogDelayMs, &waiting, &QEventLoop::quit);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    if (!running.Worker.HasEnded()) {
        dialog = std::make_unique<WorkProgressDialog>(&window);
        QObject::connect(dialog.get(), &WorkProgressDialog::CancelRequested, &waiting,
                         [&running] { running.Stop.request_stop(); });
        dialog->ShowProgress(last.Text, last.Done, last.InAll);
        dialog->show();
        waiting.exec();
    }
    // The loop ends before the work only when the program quits, which the work then does not hold up.
    running.StopAndWait();
    if (running.Worker.Error)
        std::rethrow_exception(running.Worker.Error);
}

} // namespace ui

#include "long_work.moc"
