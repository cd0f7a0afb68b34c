#include "cli/install_command.h"

#include "folder/installation.h"
#include "platform/registry.h"
#include "settings/download_limit_setting.h"

#include <nlohmann/json.hpp>

namespace cli {

namespace {

const char* KindName(folder::ContentKind kind)
{
    switch (kind) {
    case folder::ContentKind::ModFolder:
        return "mod folder";
    case folder::ContentKind::Mission:
        return "mission";
    default:
        return "addon";
    }
}

const char* ReplacedName(folder::InstallKind kind)
{
    switch (kind) {
    case folder::InstallKind::ReplacesActive:
        return "file";
    case folder::InstallKind::ReplacesHidden:
        return "hidden copy";
    default:
        return "nothing";
    }
}

nlohmann::ordered_json PlanJson(const Session& session, const std::string& description, const folder::InstallPlan& plan)
{
    nlohmann::ordered_json json;
    json["plan"] = description;
    json["files"] = nlohmann::ordered_json::array();
    for (const auto& candidate : plan.Candidates) {
        nlohmann::ordered_json file;
        file["source"] = Shown(session, candidate.Path);
        if (candidate.Entry)
            file["entry"] = candidate.EntryName;
        file["kind"] = KindName(candidate.What);
        file["target"] = candidate.Shown;
        file["replaces"] = ReplacedName(candidate.Kind);
        json["files"].push_back(std::move(file));
    }
    json["skipped"] = nlohmann::ordered_json::array();
    json["refused"] = nlohmann::ordered_json::array();
    for (const auto& planned : plan.Downloads) {
        for (const auto& other : planned.Others)
            json["skipped"].push_back(other);
        for (const auto& refused : planned.Refused)
            json["refused"].push_back({{"name", refused.Name}, {"reason", refused.Why.Text}});
    }
    return json;
}

nlohmann::ordered_json FailuresJson(const Session& session, const std::vector<folder::FileFailure>& failures)
{
    auto json = nlohmann::ordered_json::array();
    for (const auto& failure : failures)
        json.push_back({{"name", Shown(session, failure.Name)}, {"reason", failure.Why.Text}});
    return json;
}

} // namespace

ExitStatus Install(const Session& session, Output& output, const std::vector<std::string>& files, Run run, Format format,
                   Replacing replacing)
{
    platform::Registry registry;
    download::DownloadLimits limits;
    limits.MaxUnpackedBytes = settings::ReadDownloadLimitSetting(registry) << 20;
    const folder::DownloadReading reading{session.Codec, limits};
    const auto plan = folder::PlanInstall(session.Folder, files, reading);
    const std::string description = folder::DescribePlan(session.Folder, plan);
    bool allDone = !plan.HasRefusals() && plan.LeftOut == 0;

    if (format == Format::Text) {
        output.Out << description << '\n';
        for (const auto& line : folder::PlanLines(plan))
            output.Out << "  " << line << '\n';
        if (plan.LeftOut > 0)
            output.Err << "Left out " << folder::Counted(plan.LeftOut, "file that is", "files that are")
                       << " neither a .pbo nor a download\n";
    }
    auto json = PlanJson(session, description, plan);
    std::vector<folder::ReplaceQuestion> declined;
    if (replacing == Replacing::Keep)
        declined = folder::ReplaceQuestions(plan);
    std::vector<std::string> kept;
    for (const auto& question : declined) {
        for (const auto index : question.Candidates)
            kept.push_back(plan.Candidates[index].Shown);
    }
    if (!kept.empty()) {
        allDone = false;
        const auto report = folder::DescribeList("Not installed, as each would replace an installed file "
                                                 "(--replace replaces them):",
                                                 kept);
        if (format == Format::Text)
            output.Err << (report.Details.empty() ? report.Text : report.Details) << '\n';
    }
    json["kept"] = kept;

    if (run == Run::Real) {
        const auto installed = folder::InstallAddons(folder::KeptCandidates(plan, declined), reading, {}, {}, session.Journal);
        const auto failures = folder::PlainFailures(installed.Failures);
        allDone = allDone && failures.empty();
        if (format == Format::Text) {
            output.Err << "Installed " << folder::Counted(installed.Changed.size(), "file", "files") << '\n';
            if (output.Verbose) {
                for (const auto& name : installed.Changed)
                    output.Out << name << '\n';
            }
            Report(session, output, "These files were not installed:", failures);
        }
        json["installed"] = installed.Changed;
        json["failed"] = FailuresJson(session, failures);
    }
    if (format == Format::Json)
        output.Out << json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    return allDone ? ExitStatus::Done : ExitStatus::Failed;
}

} // namespace cli
