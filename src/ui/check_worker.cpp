#include "ui/check_worker.h"

#include "archive/mission_addons.h"
#include "check/addon_index.h"
#include "front/error_guard.h"
#include "game/game_version.h"

#include <QThread>

#include <stdexcept>

namespace ui {

namespace {

CheckOutcome RunCheck(const CheckRequest& request, const check::IndexProgress& progress, std::stop_token stop)
{
    CheckOutcome outcome;
    std::vector<std::string> missionClasses;
    if (request.Mission) {
        auto needs = archive::ReadMissionAddons(*request.Mission);
        outcome.Checked = needs.Checkable();
        missionClasses = std::move(needs.AddOns);
        outcome.MissionProblem = std::move(needs.Problem);
        if (!outcome.Checked)
            return outcome;
    }
    auto index = check::BuildIndex(request.Folder, check::IndexCachePath(request.Folder), progress, stop,
                                   request.CodePage);
    if (!index.ListingProblem.empty())
        throw std::runtime_error(front::UnlistedFolderText(request.Folder, index.ListingProblem));
    outcome.CacheProblem = std::move(index.CacheProblem);
    const auto game = game::GameVersionOf(request.Folder, request.GameVersion);
    // A codec of its own, as the window's belongs to the window's thread.
    const platform::CodePageCodec codec(request.CodePage);
    outcome.Report = request.Mission ? check::CheckMission(index, missionClasses, game, codec)
                                     : check::CheckAddons(index, game, codec);
    outcome.ReportText = check::ReportText(outcome.Report, codec);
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
            auto outcome = std::make_shared<const CheckOutcome>(RunCheck(request, progress, stop));
            if (!stop.stop_requested())
                Post(run, [this, outcome] { emit Finished(outcome); });
        } catch (const std::exception& error) {
            const QString text = QString::fromLocal8Bit(front::ErrorText(error.what()));
            Post(run, [this, text] { emit Failed(text); });
        } catch (...) {
            Post(run, [this] { emit Failed(QStringLiteral("The check failed.")); });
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
