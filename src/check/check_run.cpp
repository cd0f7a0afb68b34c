#include "check/check_run.h"

#include "archive/mission_addons.h"
#include "game/game_version.h"
#include "platform/text_codec.h"

#include <utility>

namespace check {

CheckRun RunCheck(const CheckRequest& request, const IndexProgress& progress, std::stop_token stop)
{
    CheckRun run;
    std::vector<std::string> missionClasses;
    if (request.Mission) {
        auto needs = archive::ReadMissionAddons(*request.Mission);
        const bool checkable = needs.Checkable();
        run.MissionProblem = std::move(needs.Problem);
        if (!checkable)
            return run;
        missionClasses = std::move(needs.AddOns);
    }
    run.Index = ReadIndex(request.Folder, IndexCachePath(request.Folder), progress, std::move(stop), request.CodePage);
    if (run.Index.ListingProblem)
        return run;
    const auto game = game::GameVersionOf(request.Folder, request.GameVersion);
    const platform::CodePageCodec codec(request.CodePage);
    run.Report = request.Mission ? CheckMission(run.Index, missionClasses, game, codec)
                                 : CheckAddons(run.Index, game, codec);
    run.Checked = true;
    return run;
}

} // namespace check
