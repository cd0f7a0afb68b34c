#include "ui/form1.h"

#include "comments/comment_saving.h"
#include "folder/installation.h"
#include "platform/file_names.h"
#include "settings/download_limit_setting.h"
#include "ui/addon_list_view.h"
#include "ui/download_wording.h"
#include "ui/install_wording.h"
#include "ui/long_work.h"
#include "ui/text.h"

#include <QAction>

#include <algorithm>
#include <memory>

namespace ui {

void TForm1::WireInstallation()
{
    Wire(InstallPBO1, &QAction::triggered, &TForm1::InstallPBO1Click);
    Wire(DownloadLimit1, &QAction::triggered, &TForm1::DownloadLimit1Click);
    ListView1->OnFilesDropped = [this](const std::vector<std::string>& files, QPoint at) {
        Guarded([&] { ExplorerDropDropped(ListView1, files, static_cast<int>(files.size()), at.x(), at.y()); });
    };
}

void TForm1::ExplorerDropDropped(QObject*, const std::vector<std::string>& files, int fileCount, int, int)
{
    // A drop that was on its way when other work started is not installed over it.
    if (LongWorkRunning())
        return;
    const auto count = std::min(static_cast<std::size_t>(std::max(fileCount, 0)), files.size());
    const std::vector<std::string> paths(files.begin(), files.begin() + static_cast<std::ptrdiff_t>(count));
    platform::Registry registry;
    download::DownloadLimits limits;
    limits.MaxUnpackedBytes = settings::ReadDownloadLimitSetting(registry) << 20;
    const folder::InstallPlan plan = folder::PlanInstall(AddonFolder, paths, {Codec, limits});
    // A download is shown first for what it holds; plain archives install as they always have.
    bool keepComments = false;
    if (!plan.Downloads.empty()) {
        const bool addons = std::ranges::any_of(plan.Candidates, [](const folder::InstallCandidate& candidate) {
            return candidate.Entry && candidate.What == folder::ContentKind::Addon;
        });
        const auto answer = Prompt.ConfirmPlan(FromDisplay(tr("%1.").arg(PlanText(AddonFolder, plan))),
                                               FromDisplay(PlanLinesText(plan)),
                                               FromDisplay(plan.Candidates.empty() ? tr("OK") : tr("Install")),
                                               addons ? FromDisplay(tr("Keep the download's name as the comment")) : std::string());
        if (answer == front::PlanAnswer::Cancel || plan.Candidates.empty())
            return;
        keepComments = answer == front::PlanAnswer::GoWithOption;
    }
    // Every question comes before the copies, which run on a thread of their own.
    std::vector<folder::ReplaceQuestion> declined;
    for (auto& question : folder::ReplaceQuestions(plan)) {
        const auto worded = ReplaceQuestionText(plan.Candidates[question.Candidates.front()]);
        if (!Prompt.AskYesNo(worded ? FromDisplay(*worded) : question.Text))
            declined.push_back(std::move(question));
    }
    auto chosen = folder::KeptCandidates(plan, declined);
    auto installed = std::make_shared<folder::InstalledFiles>();
    const auto finish = [this, installed, plan, keepComments] {
        RefreshBtnClick();
        if (keepComments)
            KeepDownloadComments(plan, installed->Changed);
        if (installed->Failures.empty())
            return;
        const auto report = DescribeInstallFailures(tr("These files were not installed:"), installed->Failures);
        Prompt.ShowReport(report.Text, report.Details);
    };
    if (chosen.empty()) {
        finish();
        return;
    }
    StartLongWork(
        [installed, chosen = std::move(chosen), limits, codePage = Codec.CodePage(), journal = Journal](
            std::stop_token stop, const ReportProgress& report) {
            const auto progress = [&](const std::string& fileName, std::uint64_t copied, std::uint64_t inAll) {
                report(tr("Copying %1").arg(ToDisplayPath(fileName)), copied, inAll);
            };
            const platform::CodePageCodec codec(codePage);
            *installed = folder::InstallAddons(chosen, {codec, limits}, progress, std::move(stop), journal);
        },
        finish);
}

void TForm1::KeepDownloadComments(const folder::InstallPlan& plan, const std::vector<std::string>& installed)
{
    std::vector<std::string_view> fileNames = ListView1->Addons().AllNames();
    const auto hiddenNames = ListView2->Addons().AllNames();
    fileNames.insert(fileNames.end(), hiddenNames.begin(), hiddenNames.end());
    for (const auto& candidate : plan.Candidates) {
        if (!candidate.Entry || candidate.What != folder::ContentKind::Addon
            || std::ranges::find(installed, candidate.Shown) == installed.end())
            continue;
        const auto from = std::ranges::find(plan.Downloads, candidate.Path, &folder::PlannedDownload::Path);
        const std::string baseName = platform::ChangeFileExtension(candidate.TargetName, "");
        const auto matcher = comments::MatcherAmong(CommentStyle(), baseName, Codec, fileNames);
        const auto storable = comments::ToStorableComment(from->Comment, CommentStyle(), Codec);
        CommentList = comments::SaveComment(AddonFolder, CommentStyle(), matcher, storable.Bytes, Journal).Entries;
    }
    ShowCurrentComment();
}

void TForm1::InstallPBO1Click()
{
    if (LongWorkRunning())
        return;
    const auto files = Prompt.PickFilesToOpen(
        FromDisplay(tr("PBO Files and addon downloads (*.pbo *.zip *.rar *.7z);;PBO Files (*.pbo);;Addon downloads (*.zip *.rar *.7z)")),
        true, OpenDialog1FileName);
    if (files.empty())
        return;
    OpenDialog1FileName = files.front();
    ExplorerDropDropped(nullptr, files, static_cast<int>(files.size()), 0, 0);
}

void TForm1::DownloadLimit1Click()
{
    platform::Registry registry;
    const auto answer = Prompt.AskText(
        FromDisplay(tr("The most that one download may unpack to, in MB (a whole number of at least 1; 4096 is 4 GiB):")),
        std::to_string(settings::ReadDownloadLimitSetting(registry)));
    if (!answer)
        return;
    const auto limit = settings::ParseDownloadLimit(*answer);
    if (!limit) {
        Prompt.ShowError(FromDisplay(tr("The download limit was not changed: \"%1\" is not a whole number of MB of at least 1.")
                                         .arg(ToDisplay(*answer))));
        return;
    }
    settings::StoreDownloadLimitSetting(registry, *limit);
}

} // namespace ui
