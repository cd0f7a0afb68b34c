/*
 * Runs a check away from the window's thread and boils its result down to what the window shows.
 * The run hands each progress count and its end result back as posted calls, and those calls emit
 * the signals. A folder that cannot be listed ends the run by a throw instead of an outcome.
 */
#include "ui/check_worker.h"

#include "ui/messages.h"
#include "ui/text.h"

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
    // The caches come after the report, and a failure here is only noted: the check itself still
    // counts.
    if (auto kept = check::KeepCheckCaches(run); !kept)
        outcome.CacheProblem = std::move(kept).error();
    return outcome;
}

} // namespace

CheckWorker::CheckWorker(QObject* parent) : QObject(parent), Runner(*this) {}

void CheckWorker::Start(CheckRequest request)
{
    Runner.Start(
        [this, request = std::move(request)](const BackgroundRun::Post& post, std::stop_token stop) {
            // Holding post by reference is sound because OutcomeOf returns before this lambda's
            // caller does; the posted call copies the counts.
            const auto progress = [this, &post](std::size_t read, std::size_t toRead) {
                post([this, read, toRead] { emit ArchivesRead(read, toRead); });
            };
            auto outcome = std::make_shared<const CheckOutcome>(OutcomeOf(request, progress, stop));
            if (!stop.stop_requested())
                post([this, outcome] { emit Finished(outcome); });
        },
        [this](const QString& text) { emit Failed(text); }, tr("The check failed."));
}

void CheckWorker::Stop()
{
    Runner.Stop();
}

bool CheckWorker::Running() const
{
    return Runner.Running();
}

} // namespace ui
