#include "ui/check_worker.h"

#include "front/error_guard.h"
#include "ui/messages.h"
#include "ui/text.h"

#include <QThread>

#include <stdexcept>

namespace ui {

namespace {

CheckOutcome OutcomeOf(const CheckRequest& request, const check::IndexProgress& progress, std::stop_token stop)
{
    check::CheckRun run = check::RunCheck(request, progress, std::move(stop));
    if (run.Index.ListingProblem)
        throw std::runtime_error(FromDisplay(UnlistedFolderText(request.Folder, *run.Index.ListingProblem)));
    CheckOutcome outcome;
    outcome.Checked = run.Checked;
    outcome.MissionProblem = std::move(run.MissionProblem);
    outcome.MissionFault = std::move(run.MissionFault);
    if (!run.Checked)
        return outcome;
    outcome.Report = std::move(run.Report);
    if (run.Load)
        outcome.PathsElsewhere = run.Load->PathsByName;
    if (platform::Status kept = check::KeepCheckCaches(run); !kept)
        outcome.CacheProblem = std::move(kept).error();
    return outcome;
}

} // namespace

CheckWorker::CheckWorker(QObject* parent) : QObject(parent) {}

CheckWorker::~CheckWorker()
{
    Stop();
}

template <typename Function>
void CheckWorker::Post(unsigned run, Function&& function)
{
    QMetaObject::invokeMethod(
        this,
        [this, run, function = std::forward<Function>(function)] {
            if (run == Run)
                function();
        },
        Qt::QueuedConnection);
}

void CheckWorker::Start(CheckRequest request)
{
    Stop();
    StopSource = std::stop_source();
    const unsigned run = ++Run;
    Thread.reset(QThread::create([this, run, request = std::move(request), stop = StopSource.get_token()] {
        try {
            const auto progress = [this, run](std::size_t read, std::size_t toRead) {
                Post(run, [this, read, toRead] { emit ArchivesRead(read, toRead); });
            };
            auto outcome = std::make_shared<const CheckOutcome>(OutcomeOf(request, progress, stop));
            if (!stop.stop_requested())
                Post(run, [this, outcome] { emit Finished(outcome); });
        } catch (const std::exception& error) {
            const QString text = QString::fromLocal8Bit(front::ErrorText(error.what()));
            Post(run, [this, text] { emit Failed(text); });
        } catch (...) {
            Post(run, [this] { emit Failed(tr("The check failed.")); });
        }
    }));
    Thread->start();
}

void CheckWorker::Stop()
{
    ++Run;
    StopSource.request_stop();
    if (Thread)
        Thread->wait();
    Thread.reset();
}

bool CheckWorker::Running() const
{
    return Thread && Thread->isRunning();
}

} // namespace ui
