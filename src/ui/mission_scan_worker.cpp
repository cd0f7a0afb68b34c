#include "ui/mission_scan_worker.h"

#include <chrono>

namespace ui {

namespace {

// A batch is handed over when it is this large or this old, so that the table grows smoothly
// without a signal per mission.
constexpr std::size_t BatchSize = 64;
constexpr auto BatchAge = std::chrono::milliseconds(100);

} // namespace

MissionScanWorker::MissionScanWorker(QObject* parent) : QObject(parent), Runner(*this) {}

void MissionScanWorker::Start(check::MissionScanRequest request)
{
    Runner.Start(
        [this, request = std::move(request)](const BackgroundRun::Post& post, std::stop_token stop) {
            auto batch = std::make_shared<MissionBatch>();
            auto sent = std::chrono::steady_clock::now();
            std::size_t inAll = 0;
            const auto send = [&] {
                if (batch->empty())
                    return;
                std::shared_ptr<const MissionBatch> full = std::move(batch);
                batch = std::make_shared<MissionBatch>();
                sent = std::chrono::steady_clock::now();
                post([this, full, inAll] { emit MissionsChecked(full, inAll); });
            };
            const auto progress = [this, &post](std::size_t read, std::size_t toRead) {
                post([this, read, toRead] { emit ArchivesRead(read, toRead); });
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
            outcome->UnlistedAddonFolders = std::move(scan.UnlistedAddonFolders);
            outcome->LoadProblems = std::move(scan.LoadProblems);
            outcome->UnlistedMissionFolders = std::move(scan.UnlistedMissionFolders);
            outcome->MissionsChecked = scan.MissionsChecked;
            if (auto kept = check::KeepMissionScanCaches(scan); !kept)
                outcome->CacheProblem = std::move(kept).error();
            std::shared_ptr<const MissionScanOutcome> done = std::move(outcome);
            post([this, done] { emit Finished(done); });
        },
        [this](const QString& text) { emit Failed(text); }, tr("The scan of the missions failed."));
}

void MissionScanWorker::Stop()
{
    Runner.Stop();
}

bool MissionScanWorker::Running() const
{
    return Runner.Running();
}

} // namespace ui
