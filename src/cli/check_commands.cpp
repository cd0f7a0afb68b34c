#include "cli/check_commands.h"

#include "check/check_run.h"
#include "folder/extension_change.h"
#include "front/error_guard.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace cli {

namespace {

check::CheckRun RunAndShowProgress(const Session& session, Output& output, const check::CheckRequest& request)
{
    Progress progress(output, 0, "Read archives:");
    check::CheckRun run = check::RunCheck(
        request, [&progress](std::size_t read, std::size_t toRead) { progress.Show(read, toRead); }, {});
    if (run.Index.ListingProblem)
        throw std::runtime_error(front::UnlistedFolderText(session.Folder, *run.Index.ListingProblem));
    return run;
}

void KeepIndex(const check::CheckRun& run, Output& output)
{
    if (const platform::Status kept = check::KeepCheckCaches(run); !kept)
        output.Err << "The index is not kept for next time: " << kept.error().Text << '\n';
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
        {"load_notes", report.LoadNotes},
        {"covered", report.Covered},
        {"findings", findings},
        {"unhide", FileNames(session, report.NeededHidden)},
    };
    output.Out << json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

ExitStatus StatusOf(const check::CheckReport& report)
{
    return report.SomethingMissing() ? ExitStatus::Failed : ExitStatus::Done;
}

// The check, and with the fix, the hidden addons that its report names unhidden and the check
// made again; prints the report, and gives the exit status of both.
ExitStatus CheckAndFix(const Session& session, Output& output, const CheckOptions& options,
                       const check::CheckRequest& request)
{
    auto run = RunAndShowProgress(session, output, request);
    if (run.MissionProblem)
        output.Err << Shown(session, *request.Mission) << ": " << TextLines(session, run.MissionProblem->Text) << '\n';
    if (!run.Checked)
        return ExitStatus::Failed;
    std::vector<folder::FileFailure> failures;
    if (options.Repair == Fix::Unhide && !run.Report.NeededHidden.empty()) {
        KeepIndex(run, output);
        for (const auto& [folder, needed] : check::NeededHiddenByFolder(run, session.Folder)) {
            const auto changed = folder::UnhideNeededAddons(folder, needed, session.Journal);
            const std::string shownFolder = folder == session.Folder ? std::string() : folder;
            for (std::size_t i = 0; output.Verbose && i < changed.NewNames.size(); ++i) {
                if (changed.NewNames[i])
                    output.Out << Shown(session, shownFolder + needed[i]) << " -> "
                               << Shown(session, shownFolder + *changed.NewNames[i]) << '\n';
            }
            failures.insert(failures.end(), changed.Failures.begin(), changed.Failures.end());
        }
        run = RunAndShowProgress(session, output, request);
    }
    // The report first: a cache that cannot be written must not keep it from the user.
    Print(session, output, run.Report, options.ReportFormat);
    Report(session, output, "These files were not renamed:", failures);
    KeepIndex(run, output);
    if (!failures.empty() || run.MissionProblem)
        return ExitStatus::Failed;
    return StatusOf(run.Report);
}

check::CheckRequest RequestOf(const Session& session, const CheckOptions& options)
{
    return {session.Folder, std::nullopt, session.Codec.CodePage(), options.GameVersion, options.LoadSet, options.Roots};
}

} // namespace

ExitStatus Check(const Session& session, Output& output, const CheckOptions& options)
{
    return CheckAndFix(session, output, options, RequestOf(session, options));
}

ExitStatus CheckMission(const Session& session, Output& output, const std::string& mission, const CheckOptions& options)
{
    check::CheckRequest request = RequestOf(session, options);
    request.Mission = mission;
    return CheckAndFix(session, output, options, request);
}

} // namespace cli
