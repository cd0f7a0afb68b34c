#include "ui/form1.h"

#include "folder/installation.h"
#include "ui/addon_list_view.h"
#include "ui/text.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

#include <algorithm>
#include <memory>

namespace ui {

namespace {

// Shown only once an installation has taken longer than half a second, so that a quick one
// does not flash a window.
class InstallProgress final {
public:
    explicit InstallProgress(QWidget* parent) : Parent(parent) { Started.start(); }

    void Copying(const std::string& fileName)
    {
        if (!Dialog && Started.elapsed() < 500)
            return;
        if (!Dialog) {
            Dialog = std::make_unique<QProgressDialog>(Parent);
            Dialog->setWindowTitle(QStringLiteral("Brimvale"));
            Dialog->setCancelButton(nullptr);
            Dialog->setRange(0, 0);
            Dialog->setWindowModality(Qt::WindowModal);
            Dialog->show();
        }
        Dialog->setLabelText(QStringLiteral("Copying %1").arg(ToDisplayPath(fileName)));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QWidget* Parent;
    QElapsedTimer Started;
    std::unique_ptr<QProgressDialog> Dialog;
};

} // namespace

void TForm1::WireInstallation()
{
    Wire(InstallPBO1, &QAction::triggered, &TForm1::InstallPBO1Click);
    ListView1->OnFilesDropped = [this](const std::vector<std::string>& files, QPoint at) {
        Guarded([&] { ExplorerDropDropped(ListView1, files, static_cast<int>(files.size()), at.x(), at.y()); });
    };
}

void TForm1::ExplorerDropDropped(QObject*, const std::vector<std::string>& files, int fileCount, int, int)
{
    const auto count = std::min(static_cast<std::size_t>(std::max(fileCount, 0)), files.size());
    const std::vector<std::string> paths(files.begin(), files.begin() + static_cast<std::ptrdiff_t>(count));
    InstallProgress progress(this);
    folder::InstallCallbacks callbacks;
    callbacks.AskYesNo = [this](const std::string& question) { return Prompt.AskYesNo(question); };
    callbacks.OnProgress = [&progress](const std::string& fileName) { progress.Copying(fileName); };
    const auto failures = folder::InstallAddons(AddonFolder, paths, callbacks);
    RefreshBtnClick();
    ReportFailures("These files were not installed:", failures);
}

void TForm1::InstallPBO1Click()
{
    const auto files = Prompt.PickFilesToOpen("PBO Files (*.pbo)", true, {});
    if (files.empty())
        return;
    ExplorerDropDropped(nullptr, files, static_cast<int>(files.size()), 0, 0);
}

} // namespace ui
