#include "ui/form1.h"

#include "folder/installation.h"
#include "platform/file_names.h"
#include "ui/addon_list_view.h"
#include "ui/long_work.h"
#include "ui/text.h"

#include <QAction>

#include <algorithm>
#include <memory>

namespace ui {

void TForm1::WireInstallation()
{
    Wire(InstallPBO1, &QAction::triggered, &TForm1::InstallPBO1Click);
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
    // Every question comes before the copies, which run on a thread of their own.
    std::vector<folder::InstallCandidate> chosen;
    for (auto& candidate : folder::PlanInstall(AddonFolder, paths)) {
        if (const auto question = ReplaceQuestion(candidate); question && !Prompt.AskYesNo(FromDisplay(*question)))
            continue;
        chosen.push_back(std::move(candidate));
    }
    const auto finish = [this](const std::vector<folder::FileFailure>& failures) {
        RefreshBtnClick();
        ReportFailures(tr("These files were not installed:"), failures);
    };
    if (chosen.empty()) {
        finish({});
        return;
    }
    auto installed = std::make_shared<folder::FileChanges>();
    StartLongWork(
        [installed, chosen = std::move(chosen), addons = AddonFolder, journal = Journal](std::stop_token stop,
                                                                                         const ReportProgress& report) {
            const auto progress = [&](const std::string& fileName, std::uint64_t copied, std::uint64_t inAll) {
                report(tr("Copying %1").arg(ToDisplayPath(fileName)), copied, inAll);
            };
            *installed = folder::InstallAddons(addons, chosen, progress, std::move(stop), journal);
        },
        [finish, installed] { finish(installed->Failures); });
}

std::optional<QString> TForm1::ReplaceQuestion(const folder::InstallCandidate& candidate) const
{
    switch (candidate.Kind) {
    case folder::InstallKind::New:
        return std::nullopt;
    case folder::InstallKind::ReplacesActive:
        return tr("File %1 exists. Overwrite?").arg(ToDisplayPath(AddonFolder + candidate.TargetName));
    case folder::InstallKind::ReplacesHidden:
        return tr("%1 is installed and hidden. Replace the hidden copy?")
            .arg(ToDisplay(platform::ChangeFileExtension(candidate.TargetName, "")));
    }
    return std::nullopt;
}

void TForm1::InstallPBO1Click()
{
    if (LongWorkRunning())
        return;
    const auto files = Prompt.PickFilesToOpen(FromDisplay(tr("PBO Files (*.pbo)")), true, OpenDialog1FileName);
    if (files.empty())
        return;
    OpenDialog1FileName = files.front();
    ExplorerDropDropped(nullptr, files, static_cast<int>(files.size()), 0, 0);
}

} // namespace ui
