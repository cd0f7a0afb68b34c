#include "ui/mission_scan_worker.h"

#include "front/error_guard.h"

#include <QThread>

#include <chrono>

namespace ui {

namespace {

// A batch is handed over when it is this large or this old, so that the table grows smoothly
// without a signal per mission.
constexpr std::size_t BatchSize = 64;
constexpr auto BatchAge = std::chrono::milliseconds(100);

} // namespace

MissionScanWorker::MissionScanWorker(QObject* parent) : QObject(parent) {}

MissionScanWorker::~MissionScanWorker()
{
    Stop();
}

template <typename Function>
void MissionScanWorker::Post(unsigned run, Function&& function)
{
    QMetaObject::invokeMethod(
        this,
        [this, run, function = std::forward<Function>(function)] {
            if (run == Run)
                function();
        },
        Qt::QueuedConnection);
}

void MissionScanWorker::Start(check::MissionScanRequest request)
{
    Stop();
    StopSource = std::stop_source();
    const unsigned run = ++Run;
    Thread.reset(QThread::create([this, run, request = std::move(request), stop = StopSource.get_token()] {
        try {
            auto batch = std::make_shared<MissionBatch>();
            auto sent = std::chrono::steady_clock::now();
            std::size_t inAll = 0;
            const auto send = [&] {
                if (batch->empty())
                    return;
                std::shared_ptr<const MissionBatch> full = std::move(batch);
                batch = std::make_shared<MissionBatch>();
                sent = std::chrono::steady_clock::now();
                Post(run, [this, full, inAll] { emit MissionsChecked(full, inAll); });
            };
            const auto progress = [this, run](std::size_t read, std::size_t toRead) {
                Post(run, [this, read, toRead] { emit ArchivesRead(read, toRead); });
            };
            check::MissionScan scan = check::ScanMissions(
                request, progress,
                [&](check::MissionResult result, std::size_t missionsInAll) {
                    inAll = missionsInAll;
                    batch->push_back(std::move(result));
                    if (batch->size() >= BatchSize || std::chrono::steady_clock::now() - sent >= BatchAge)
                        send();
                },
                stop);
            send();
            if (stop.stop_requested())
                return;
            auto outcome = std::make_shared<MissionScanOutcome>();
            outcome->Problems = std::move(scan.Problems);
            outcome->MissionsChecked = scan.MissionsChecked;
            if (const platform::Status kept = check::KeepMissionScanCaches(scan); !kept)
                outcome->CacheProblem = kept.error().Text;
            std::shared_ptr<const MissionScanOutcome> done = std::move(outcome);
            Post(run, [this, done] { emit Finished(done); });
        } catch (const std::exception& error) {
            const QString text = QString::fromLocal8Bit(front::ErrorText(error.what()));
            Post(run, [this, text] { emit Failed(text); });
        } catch (...) {
            Post(run, [this] { emit Failed(tr("The scan of the missions failed.")); });
        }
    }));
    Thread->start();
}

void MissionScanWorker::Stop()
{
    ++Run;
    StopSource.request_stop();
    if (Thread)
        Thread->wait();
    Thread.reset();
}

bool MissionScanWorker::Running() const
{
    return Thread && Thread->isRunning();
}

} // namespace ui
