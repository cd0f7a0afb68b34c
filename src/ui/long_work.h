#pragma once

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>

class QLabel;
class QProgressBar;
class QPushButton;
class QThread;

namespace ui {

// What long work tells the window, from the work's own thread: what it is doing and how far it
// has come (nothing in all when the end is not known).
using ReportProgress = std::function<void(const QString& text, std::uint64_t done, std::uint64_t inAll)>;
using LongWork = std::function<void(std::stop_token stop, const ReportProgress& report)>;

class WorkProgressDialog;

// Runs one piece of long work at a time on a thread of its own, for a window that goes on with its
// events meanwhile. Once the work has run for half a second, a WorkProgressDialog shows its
// progress, and its Cancel asks the work to stop. The work shares nothing with the window: it is
// handed its own copies, and what it throws is caught on its thread and handed over with its end.
class LongWorker final : public QObject {
    Q_OBJECT

public:
    explicit LongWorker(QWidget& window);
    // Stops the work under way and waits for it, so that no work outlives its window.
    ~LongWorker() override;
    LongWorker(const LongWorker&) = delete;
    LongWorker& operator=(const LongWorker&) = delete;

    // Starts the work; false, and nothing started, while earlier work has not ended.
    bool Start(LongWork work);
    // From Start until its Ended has been emitted.
    [[nodiscard]] bool Running() const { return Busy; }
    // Asks the work to stop and waits for it; its end is not told, as its owner is going.
    void Stop();

signals:
    // On the window's thread, the latest progress only when the work reports faster than it is taken.
    void Progressed(const QString& text, qulonglong done, qulonglong inAll);
    // On the window's thread, once the work has ended, with what it threw, if anything.
    void Ended(std::exception_ptr error);

private:
    struct Progress {
        QString Text;
        std::uint64_t Done = 0;
        std::uint64_t InAll = 0;
    };

    // Runs the function on the window's thread, unless the run has been stopped meanwhile.
    template <typename Function>
    void Post(unsigned run, Function&& function);
    // On the work's thread.
    void Report(unsigned run, Progress progress);
    void ShowDialog();
    void CloseDialog();
    void End(std::exception_ptr error);

    QWidget& Window;
    std::unique_ptr<QThread> Thread;
    std::stop_source StopSource;
    unsigned Run = 0;
    bool Busy = false;
    QTimer DialogDelay;
    QPointer<WorkProgressDialog> Dialog;
    Progress Shown;

    // Handed from the work's thread; one post at a time carries the latest.
    std::mutex ProgressMutex;
    Progress Latest;
    bool ProgressPosted = false;
};

// The dialog of long work: a line of text, a progress bar and Cancel. Cancel, Esc and the close box
// only ask the work to stop; the dialog goes when the work has ended.
class WorkProgressDialog final : public QDialog {
    Q_OBJECT

public:
    explicit WorkProgressDialog(QWidget* parent);

    void ShowProgress(const QString& text, std::uint64_t done, std::uint64_t inAll);

    QLabel* Text = nullptr;
    QProgressBar* Bar = nullptr;
    QPushButton* CancelButton = nullptr;

signals:
    void CancelRequested();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace ui
