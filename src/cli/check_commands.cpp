#include "cli/check_commands.h"

#include "archive/mission_addons.h"
#include "check/addon_check.h"
#include "folder/extension_change.h"
#include "game/game_version.h"

#include <nlohmann/json.hpp>

namespace cli {

namespace {

check::AddonIndex IndexOf(const Session& session, Output& output)
{
    Progress progress(output, 0, "Read archives:");
    auto index = check::BuildIndex(
        session.Folder, check::IndexCachePath(session.Folder),
        [&progress](std::size_t read, std::size_t toRead) { progress.Show(read, toRead); }, {},
        session.Codec.CodePage());
    if (!index.CacheProblem.empty())
        output.Err << "The index is not kept for next time: " << index.CacheProblem << '\n';
    return index;
}

nlohmann::ordered_json FileNames(const Session& session, const std::vector<std::string>& names)
{
    auto json = nlohmann::ordered_json::array();
    for (const auto& name : names)
        json.push_back(Shown(session, name));
    return json;
}

nlohmann::ordered_json ClassNames(const Session& session, const std::vector<std::string>& names)
{
    auto json = nlohmann::ordered_json::array();
    for (const auto& name : names)
        json.push_back(session.Codec.ToUtf8(name));
    return json;
}

void Print(const Session& session, Output& output, const check::CheckReport& report, Format format)
{
    if (format == Format::Text) {
        output.Out << check::ReportText(report, session.Codec);
        return;
    }
    auto findings = nlohmann::ordered_json::array();
    for (const auto& finding : report.Findings) {
        findings.push_back({{"kind", check::KindKey(finding.Kind)},
                            {"text", finding.Text},
                            {"archives", FileNames(session, finding.Archives)},
                            {"classes", ClassNames(session, finding.Classes)}});
    }
    const nlohmann::ordered_json json = {
        {"archives_checked", report.ArchivesChecked},
        {"game_version", report.GameVersion.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(report.GameVersion)},
        {"version_note", report.VersionNote},
        {"findings", findings},
        {"unhide", FileNames(session, report.NeededHidden)},
    };
    output.Out << json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

ExitStatus StatusOf(const check::CheckReport& report)
{
    return report.SomethingMissing() ? ExitStatus::Failed : ExitStatus::Done;
}

} // namespace

ExitStatus Check(const Session& session, Output& output, Format format)
{
    const auto report =
        check::CheckAddons(IndexOf(session, output), game::GameVersionOf(session.Folder), session.Codec);
    Print(session, output, report, format);
    return StatusOf(report);
}

ExitStatus CheckMission(const Session& session, Output& output, const std::string& mission, Format format, Fix fix)
{
    const auto needs = archive::ReadMissionAddons(mission);
    if (!needs.Problem.empty()) {
        output.Err << Shown(session, mission) << ": " << TextLines(session, needs.Problem) << '\n';
        if (needs.AddOns.empty())
            return ExitStatus::Failed;
    }
    const auto game = game::GameVersionOf(session.Folder);
    auto report = check::CheckMission(IndexOf(session, output), needs.AddOns, game, session.Codec);
    std::vector<folder::FileFailure> failures;
    if (fix == Fix::Unhide && !report.NeededHidden.empty()) {
        const auto changed = folder::UnhideAddons(session.Folder, report.NeededHidden);
        for (std::size_t i = 0; output.Verbose && i < changed.NewNames.size(); ++i) {
            if (changed.NewNames[i])
                output.Out << Shown(session, report.NeededHidden[i]) << " -> " << Shown(session, *changed.NewNames[i])
                           << '\n';
        }
        failures = changed.Failures;
        report = check::CheckMission(IndexOf(session, output), needs.AddOns, game, session.Codec);
    }
    Print(session, output, report, format);
    Report(session, output, "These files were not renamed:", failures);
    return failures.empty() && needs.Problem.empty() ? StatusOf(report) : ExitStatus::Failed;
}

} // namespace cli
