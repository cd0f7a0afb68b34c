#include "ui/form1.h"

#include "ui/addon_list_model.h"
#include "ui/addon_list_view.h"
#include "ui/form4.h"
#include "ui/long_work.h"
#include "ui/messages.h"
#include "ui/text.h"

#include <QAction>

#include <memory>

namespace ui {

void TForm1::WireFileOperations()
{
    Wire(Copy1, &QAction::triggered, &TForm1::Copy1Click);
    Wire(Copy2, &QAction::triggered, &TForm1::Copy2Click);
    Wire(Renamemove1, &QAction::triggered, &TForm1::Renamemove1Click);
    Wire(Renamemove2, &QAction::triggered, &TForm1::Renamemove2Click);
    Wire(Delete1, &QAction::triggered, &TForm1::Delete1Click);
    Wire(MenuItem3, &QAction::triggered, &TForm1::MenuItem3Click);
}

void TForm1::Copy1Click()
{
    TransferAddon(*ListView1, folder::Transfer::Copy);
}

void TForm1::Copy2Click()
{
    TransferAddon(*ListView2, folder::Transfer::Copy);
}

void TForm1::Renamemove1Click()
{
    TransferAddon(*ListView1, folder::Transfer::Move);
}

void TForm1::Renamemove2Click()
{
    TransferAddon(*ListView2, folder::Transfer::Move);
}

void TForm1::Delete1Click()
{
    DeleteAddons(*ListView1);
}

void TForm1::MenuItem3Click()
{
    DeleteAddons(*ListView2);
}

std::optional<std::string> TForm1::AskTargetPath(const QString& caption, const QString& prompt, const std::string& name)
{
    Form4->Prepare(caption, prompt, AddonFolder + name);
    if (Form4->exec() != QDialog::Accepted)
        return std::nullopt;
    return Form4->TargetPath();
}

void TForm1::TransferAddon(const AddonListView& list, folder::Transfer transfer)
{
    // The file may be the one the work under way reads or writes.
    if (LongWorkRunning())
        return;
    const auto rows = list.SelectedRows();
    if (rows.size() != 1)
        return;
    const bool copy = transfer == folder::Transfer::Copy;
    const std::string name = list.Addons().NameAt(rows.front());
    const auto target = AskTargetPath(copy ? tr("Copy") : tr("Rename/move"),
                                      (copy ? tr("Copy %1 to") : tr("Rename %1 to")).arg(ToDisplay(name)), name);
    if (!target)
        return;
    const QString heading = copy ? tr("This file was not copied:") : tr("This file was not renamed:");
    // A refused target changes nothing, so the lists need no refresh.
    if (const auto checked = folder::CheckTarget(*target); !checked) {
        ReportFailures(heading, {{name, checked.error()}});
        return;
    }
    // A copy, or a move to another file system, of a large addon takes a while.
    const QString text = (copy ? tr("Copying %1") : tr("Moving %1")).arg(ToDisplayPath(name));
    auto done = std::make_shared<folder::FileChanges>();
    StartLongWork(
        [text, name, transfer, done, addons = AddonFolder, target = *target,
         journal = Journal](std::stop_token stop, const ReportProgress& report) {
            const auto progress = [&](std::uint64_t copied, std::uint64_t inAll) { report(text, copied, inAll); };
            *done = folder::TransferAddon(addons, name, target, transfer, progress, std::move(stop), journal);
        },
        [this, heading, done] {
            RefreshBtnClick();
            // A cancelled copy left nothing behind, which the user asked for and needs no word.
            ReportFailures(heading, done->Failures);
        });
}

void TForm1::DeleteAddons(const AddonListView& list)
{
    if (LongWorkRunning())
        return;
    const auto names = list.SelectedNames();
    // Where the volume has a trash, Undo brings the files back; else the old question stands.
    const bool toTrash = !names.empty() && folder::TrashUsable(AddonFolder);
    const int count = static_cast<int>(names.size());
    // English says one file apart; the other languages have a form for every count.
    const QString question = toTrash ? (count == 1 ? tr("Move 1 file to the trash?") : tr("Move %n files to the trash?", "", count))
        : count == 1                 ? tr("Delete file %1?").arg(ToDisplayPath(AddonFolder + names.front()))
                                     : tr("Delete %n files?", "", count);
    if (!names.empty() && !Prompt.AskYesNo(FromDisplay(question)))
        return;
    const auto deleted = folder::DeleteAddons(AddonFolder, names, Journal,
                                              toTrash ? folder::Deletion::ToTrash : folder::Deletion::ForGood);
    RefreshBtnClick();
    ReportFailures(tr("These files were not deleted:"), deleted.Failures);
}

void TForm1::ReportFailures(const QString& heading, const std::vector<folder::FileFailure>& failures)
{
    if (failures.empty())
        return;
    const auto report = DescribeFailures(heading, failures);
    Prompt.ShowReport(report.Text, report.Details);
}

} // namespace ui
