#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <stop_token>

class QLabel;
class QProgressBar;
class QPushButton;

namespace ui {

// What long work tells the window, from the work's own thread: what it is doing and how far it
// has come (nothing in all when the end is not known).
using ReportProgress = std::function<void(const QString& text, std::uint64_t done, std::uint64_t inAll)>;
using LongWork = std::function<void(std::stop_token stop, const ReportProgress& report)>;

// Runs the work on a thread of its own and returns once it has ended. Meanwhile the window goes on
// painting; once the work has run for half a second, a WorkProgressDialog shows its progress, and
// its Cancel asks the work to stop. An exception that the work throws is thrown again here, on the
// window's thread, where the handler's guard shows it. Prompts belong before or after the work.
void RunLongWork(QWidget& window, const LongWork& work);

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
