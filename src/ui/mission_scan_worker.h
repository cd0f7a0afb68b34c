#pragma once

#include "check/mission_scan.h"
#include "ui/background_run.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

using MissionBatch = std::vector<check::MissionResult>;

// What a scan found besides its missions.
struct MissionScanOutcome {
    std::vector<check::UnlistedFolder> UnlistedAddonFolders;
    std::vector<mods::LoadProblem> LoadProblems;
    std::vector<check::UnlistedFolder> UnlistedMissionFolders;
    std::optional<check::CacheProblems> CacheProblem; // why an index could not be kept for next time
    std::size_t MissionsChecked = 0;
};

// Scans every mission on a thread of its own, handing the missions over in batches as they are
// checked. Its signals come on the window's thread, and only from the run started last.
class MissionScanWorker final : public QObject {
    Q_OBJECT

public:
    explicit MissionScanWorker(QObject* parent = nullptr);

    // Stops the run under way, if any, then starts this one.
    void Start(check::MissionScanRequest request);
    void Stop();
    [[nodiscard]] bool Running() const;

signals:
    void ArchivesRead(qulonglong read, qulonglong toRead);
    void MissionsChecked(std::shared_ptr<const ui::MissionBatch> batch, qulonglong missionsInAll);
    void Finished(std::shared_ptr<const ui::MissionScanOutcome> outcome);
    void Failed(const QString& text);

private:
    // Its end stops the run under way and waits for it.
    BackgroundRun Runner;
};

} // namespace ui
