#include "check/check_run.h"

#include "archive/mission_addons.h"
#include "game/game_version.h"
#include "platform/file_names.h"
#include "platform/text_codec.h"

#include <utility>

namespace check {

namespace {

// What the report tells of the load beside its findings.
void NoteLoad(const LoadIndex& load, const platform::CodePageCodec& codec, CheckReport& report)
{
    for (const platform::Reason& problem : load.Plan.Problems)
        report.LoadNotes.push_back(platform::FileNameToUtf8(codec, problem.Text));
    report.LoadProblems = load.Plan.Problems;
    for (const std::string& folder : load.Covered)
        report.Covered.push_back(platform::FileNameToUtf8(codec, folder));
    report.ModMissing = load.Plan.ModMissing;
}

} // namespace

CheckRun RunCheck(const CheckRequest& request, const IndexProgress& progress, std::stop_token stop)
{
    CheckRun run;
    std::vector<std::string> missionClasses;
    if (request.Mission) {
        auto needs = archive::ReadMissionAddons(*request.Mission);
        const bool checkable = needs.Checkable();
        run.MissionProblem = std::move(needs.Problem);
        run.MissionFault = std::move(needs.Fault);
        if (!checkable)
            return run;
        missionClasses = std::move(needs.AddOns);
    }
    if (request.LoadSet) {
        run.Load = ReadLoadIndex(*request.LoadSet, request.Roots, request.Folder, progress, std::move(stop),
                                 request.CodePage);
        run.Index = run.Load->Combined;
    } else {
        run.Index = ReadIndex(request.Folder, IndexCachePath(request.Folder), progress, std::move(stop),
                              request.CodePage);
    }
    if (run.Index.ListingProblem)
        return run;
    const auto game = game::GameVersionOf(request.Folder, request.GameVersion);
    const platform::CodePageCodec codec(request.CodePage);
    run.Report = request.Mission ? CheckMission(run.Index, missionClasses, game, codec)
                                 : CheckAddons(run.Index, game, codec);
    if (run.Load)
        NoteLoad(*run.Load, codec, run.Report);
    run.Checked = true;
    return run;
}

std::map<std::string, std::vector<std::string>> NeededHiddenByFolder(const CheckRun& run, const std::string& folder)
{
    std::map<std::string, std::vector<std::string>> byFolder;
    for (const std::string& name : run.Report.NeededHidden) {
        const auto elsewhere = run.Load ? run.Load->PathsByName.find(name) : decltype(run.Load->PathsByName.end()) {};
        if (!run.Load || elsewhere == run.Load->PathsByName.end()) {
            byFolder[folder].push_back(name);
            continue;
        }
        const std::string& path = elsewhere->second;
        const std::size_t file = path.size() - platform::FileNameOf(path).size();
        byFolder[path.substr(0, file)].push_back(path.substr(file));
    }
    return byFolder;
}

platform::Result<void, CacheProblems> KeepCheckCaches(const CheckRun& run)
{
    return run.Load ? KeepLoadIndexCaches(*run.Load) : KeepIndexCache(run.Index);
}

} // namespace check
