#include "cli/mission_commands.h"

#include "check/mission_scan.h"
#include "folder/extension_change.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>

namespace cli {

namespace {

std::vector<std::string> ClassTexts(const Session& session, const std::vector<std::string>& classes)
{
    std::vector<std::string> texts;
    for (const std::string& name : classes)
        texts.push_back(session.Codec.ToUtf8(name));
    return texts;
}

std::vector<std::string> ArchiveTexts(const Session& session, const std::vector<check::HiddenArchive>& archives)
{
    std::vector<std::string> texts;
    for (const check::HiddenArchive& archive : archives)
        texts.push_back(Shown(session, archive.FileName));
    return texts;
}

nlohmann::ordered_json MissionJson(const Session& session, const check::MissionResult& result)
{
    const check::MissionVerdict& verdict = result.Verdict;
    return {{"name", Shown(session, result.Mission.Name)},
            {"where", Shown(session, result.Mission.Where)},
            {"path", Shown(session, result.Mission.Path)},
            {"island", Shown(session, result.Mission.Island)},
            {"status", check::MissionStatusKey(verdict.Status)},
            {"hidden_classes", ClassTexts(session, verdict.HiddenClasses)},
            {"unhide", ArchiveTexts(session, verdict.Unhide)},
            {"nowhere", ClassTexts(session, verdict.Nowhere)},
            {"not_known", ClassTexts(session, verdict.NotKnown)},
            {"problem", verdict.Problem ? TextLines(session, verdict.Problem->Text) : std::string()}};
}

// The hidden archives that the missions that can be made playable need, folder by folder.
std::map<std::string, std::set<std::string>> NeededByFolder(const std::vector<check::MissionResult>& results)
{
    std::map<std::string, std::set<std::string>> needed;
    for (const check::MissionResult& result : results) {
        if (!result.Verdict.CanBeMadePlayable())
            continue;
        for (const check::HiddenArchive& archive : result.Verdict.Unhide)
            needed[archive.Folder].insert(archive.FileName);
    }
    return needed;
}

} // namespace

ExitStatus CheckMissions(const Session& session, Output& output, const CheckOptions& options)
{
    const std::string userData = check::RemasterUserDataFolder();
    const check::MissionScanRequest request =
        options.LoadSet ? check::MissionScanOfLoadSet(session.Folder, *options.LoadSet, options.Roots,
                                                     session.Codec.CodePage(), userData)
                        : check::MissionScanOfFolder(session.Folder, session.Codec.CodePage(), userData);
    std::vector<check::MissionResult> results;
    const bool text = options.ReportFormat == Format::Text;
    check::MissionScan scan;
    {
        Progress progress(output, 0, "Read archives:");
        scan = check::ScanMissions(
            request, [&progress](std::size_t read, std::size_t toRead) { progress.Show(read, toRead); },
            [&](check::MissionResult result, std::size_t) {
                // Each line as soon as it is known, so that a long scan shows its way.
                if (text)
                    output.Out << check::MissionStatusText(result.Verdict.Status) << '\t'
                               << Shown(session, result.Mission.Name) << '\t' << Shown(session, result.Mission.Where)
                               << '\t' << check::MissingText(result.Verdict, session.Codec) << '\n';
                results.push_back(std::move(result));
            },
            {});
    }
    for (const std::string& problem : check::MissionScanNotes(scan))
        output.Err << Shown(session, problem) << '\n';

    std::vector<folder::FileFailure> failures;
    std::vector<std::string> unhidden;
    if (options.Repair == Fix::Unhide) {
        for (const auto& [folder, names] : NeededByFolder(results)) {
            const std::vector<std::string> listed(names.begin(), names.end());
            const auto changed = folder::UnhideNeededAddons(folder, listed, session.Journal);
            for (std::size_t i = 0; i < changed.NewNames.size(); ++i) {
                if (!changed.NewNames[i])
                    continue;
                unhidden.push_back(listed[i]);
                if (output.Verbose && text)
                    output.Out << Shown(session, listed[i]) << " -> " << Shown(session, *changed.NewNames[i]) << '\n';
            }
            failures.insert(failures.end(), changed.Failures.begin(), changed.Failures.end());
        }
    }
    if (!text) {
        auto missions = nlohmann::ordered_json::array();
        for (const check::MissionResult& result : results)
            missions.push_back(MissionJson(session, result));
        auto unhiddenJson = nlohmann::ordered_json::array();
        for (const std::string& name : unhidden)
            unhiddenJson.push_back(Shown(session, name));
        const nlohmann::ordered_json json = {{"missions", missions}, {"unhidden", unhiddenJson}};
        output.Out << json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    }
    std::map<check::MissionStatus, std::size_t> counts;
    for (const check::MissionResult& result : results)
        ++counts[result.Verdict.Status];
    output.Err << "Missions: " << results.size() << "; playable " << counts[check::MissionStatus::Playable]
               << ", needing hidden addons " << counts[check::MissionStatus::NeedsHidden] << ", needing classes found nowhere "
               << counts[check::MissionStatus::NeedsMissing] << ", unreadable " << counts[check::MissionStatus::Unreadable]
               << '\n';
    if (!unhidden.empty())
        output.Err << "Unhidden: " << unhidden.size() << (unhidden.size() == 1 ? " addon\n" : " addons\n");
    Report(session, output, "These files were not renamed:", failures);
    if (const platform::Status kept = check::KeepMissionScanCaches(scan); !kept)
        output.Err << "The index is not kept for next time: " << kept.error().Text << '\n';
    const bool fixed = options.Repair == Fix::Unhide && failures.empty();
    const bool allPlayable = std::all_of(results.begin(), results.end(), [&](const check::MissionResult& result) {
        return result.Verdict.Status == check::MissionStatus::Playable || (fixed && result.Verdict.CanBeMadePlayable());
    });
    return allPlayable && failures.empty() ? ExitStatus::Done : ExitStatus::Failed;
}

} // namespace cli
