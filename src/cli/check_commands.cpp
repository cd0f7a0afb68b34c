#include "cli/check_commands.h"

#include "archive/mission_addons.h"
#include "check/addon_check.h"
#include "folder/extension_change.h"
#include "front/error_guard.h"
#include "game/game_version.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <stdexcept>

namespace cli {

namespace {

check::AddonIndex IndexOf(const Session& session, Output& output)
{
    Progress progress(output, 0, "Read archives:");
    check::AddonIndex index = check::ReadIndex(
        session.Folder, check::IndexCachePath(session.Folder),
        [&progress](std::size_t read, std::size_t toRead) { progress.Show(read, toRead); }, {},
        session.Codec.CodePage());
    if (!index.ListingProblem.empty())
        throw std::runtime_error(front::UnlistedFolderText(session.Folder, index.ListingProblem));
    return index;
}

void KeepIndex(const check::AddonIndex& index, Output& output)
{
    if (const std::string problem = check::KeepIndexCache(index); !problem.empty())
        output.Err << "The index is not kept for next time: " << problem << '\n';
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
        {"game_config_note", report.GameConfigNote},
        {"folder_note", report.FolderNote},
        {"findings", findings},
        {"unhide", FileNames(session, report.NeededHidden)},
    };
    output.Out << json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

ExitStatus StatusOf(const check::CheckReport& report)
{
    return report.SomethingMissing() ? ExitStatus::Failed : ExitStatus::Done;
}

using CheckOf = std::function<check::CheckReport(const check::AddonIndex&)>;

// The check, and with the fix, the hidden addons that its report names unhidden and the check
// made again; prints the report, and gives the exit status of both.
ExitStatus CheckAndFix(const Session& session, Output& output, const CheckOptions& options, const CheckOf& checkOf)
{
    auto index = IndexOf(session, output);
    auto report = checkOf(index);
    std::vector<folder::FileFailure> failures;
    if (options.Repair == Fix::Unhide && !report.NeededHidden.empty()) {
        KeepIndex(index, output);
        const auto changed = folder::UnhideAddons(session.Folder, report.NeededHidden);
        for (std::size_t i = 0; output.Verbose && i < changed.NewNames.size(); ++i) {
            if (changed.NewNames[i])
                output.Out << Shown(session, report.NeededHidden[i]) << " -> " << Shown(session, *changed.NewNames[i])
                           << '\n';
        }
        failures = changed.Failures;
        index = IndexOf(session, output);
        report = checkOf(index);
    }
    // The report first: a cache that cannot be written must not keep it from the user.
    Print(session, output, report, options.ReportFormat);
    Report(session, output, "These files were not renamed:", failures);
    KeepIndex(index, output);
    return failures.empty() ? StatusOf(report) : ExitStatus::Failed;
}

} // namespace

ExitStatus Check(const Session& session, Output& output, const CheckOptions& options)
{
    const auto game = game::GameVersionOf(session.Folder, options.GameVersion);
    return CheckAndFix(session, output, options, [&](const check::AddonIndex& index) {
        return check::CheckAddons(index, game, session.Codec);
    });
}

ExitStatus CheckMission(const Session& session, Output& output, const std::string& mission, const CheckOptions& options)
{
    const auto needs = archive::ReadMissionAddons(mission);
    if (!needs.Problem.empty())
        output.Err << Shown(session, mission) << ": " << TextLines(session, needs.Problem) << '\n';
    if (!needs.Checkable())
        return ExitStatus::Failed;
    const auto game = game::GameVersionOf(session.Folder, options.GameVersion);
    const ExitStatus status = CheckAndFix(session, output, options, [&](const check::AddonIndex& index) {
        return check::CheckMission(index, needs.AddOns, game, session.Codec);
    });
    return needs.Problem.empty() ? status : ExitStatus::Failed;
}

} // namespace cli
