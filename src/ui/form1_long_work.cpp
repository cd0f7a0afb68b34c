#include "ui/form1.h"

#include "ui/addon_list_view.h"
#include "ui/text.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include <stdexcept>
#include <utility>

namespace ui {

namespace {

constexpr int EndRetryMs = 100;

} // namespace

void TForm1::WireLongWork()
{
    Work = new LongWorker(*this);
    connect(Work, &LongWorker::Ended, this, [this](const std::exception_ptr& error) {
        WorkEndPending = true;
        WorkError = error;
        EndLongWork();
    });
}

bool TForm1::LongWorkRunning() const
{
    return Work->Running() || WorkEndPending;
}

void TForm1::StartLongWork(LongWork work, std::function<void()> then)
{
    if (LongWorkRunning() || !Work->Start(std::move(work)))
        throw std::logic_error(FromDisplay(tr("Another operation is under way; wait for it to end.")));
    AfterWork = std::move(then);
    AllowFolderChanges(false);
}

void TForm1::EndLongWork()
{
    if (!WorkEndPending)
        return;
    // A handler that waits for an answer runs the event loop, and the refresh would change the
    // lists under it; the end waits for it, as the folder watch does.
    if (RunningHandlers > 0) {
        QTimer::singleShot(EndRetryMs, this, &TForm1::EndLongWork);
        return;
    }
    WorkEndPending = false;
    const auto error = std::exchange(WorkError, nullptr);
    AllowFolderChanges(true);
    const auto then = std::exchange(AfterWork, nullptr);
    Guarded([&] {
        if (error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception&) {
                throw;
            } catch (...) {
                // The guard shows what derives from std::exception; anything else still gets a box.
                throw std::runtime_error(FromDisplay(tr("The operation failed.")));
            }
        }
        if (then)
            then();
    });
}

void TForm1::AllowFolderChanges(bool allowed)
{
    // The comment's Save stays: it writes the comment file, not the addons the work is changing.
    for (QWidget* control : std::initializer_list<QWidget*>{Hbtn, UHBtn, RadioGroup1, RefreshBtn})
        control->setEnabled(allowed);
    for (QAction* action : {Hide1, MenuItem1, Copy1, Copy2, Renamemove1, Renamemove2, Delete1, MenuItem3,
                            InstallPBO1, Load1})
        action->setEnabled(allowed);
    for (AddonListView* list : {ListView1, ListView2})
        list->setAcceptDrops(allowed);
}

} // namespace ui
