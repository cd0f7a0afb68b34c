#pragma once

#include "check/check_run.h"
#include "ui/background_run.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ui {

using check::CheckRequest;

struct CheckOutcome {
    check::CheckReport Report;
    std::optional<platform::Reason> MissionProblem; // why the mission could not be read whole
    archive::MissionFault MissionFault = {};        // the same as a kind and its cause
    bool Checked = true;        // false when the mission could not be read at all, so nothing was checked
    std::optional<check::CacheProblems> CacheProblem; // why the index could not be kept for next time
    // Where each archive that the report names lies when it is not of the folder checked, for a
    // check of the load set: by its name in the report.
    std::map<std::string, std::string> PathsElsewhere;
};

// Runs a check on a thread of its own. Its signals come on the window's thread, and only from
// the run started last: a stopped run's late news is dropped.
class CheckWorker final : public QObject {
    Q_OBJECT

public:
    explicit CheckWorker(QObject* parent = nullptr);

    // Stops the run under way, if any, then starts this one.
    void Start(CheckRequest request);
    // Asks the run under way to stop and waits for it to end.
    void Stop();
    [[nodiscard]] bool Running() const;

signals:
    void ArchivesRead(qulonglong read, qulonglong toRead);
    void Finished(std::shared_ptr<const ui::CheckOutcome> outcome);
    void Failed(const QString& text);

private:
    // Its end stops the run under way and waits for it.
    BackgroundRun Runner;
};

} // namespace ui
