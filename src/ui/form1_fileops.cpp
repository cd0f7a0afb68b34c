#include "ui/form1.h"

#include "platform/file_system.h"
#include "ui/addon_list_model.h"
#include "ui/addon_list_view.h"
#include "ui/form4.h"
#include "ui/long_work.h"
#include "ui/text.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace ui {

namespace {

using FileChange = platform::FileResult (*)(const std::string& from, const std::string& to,
                                            const platform::CopyProgress& progress, std::stop_token stop);

// A copy, or a move to another file system, of a large addon takes a while.
platform::FileResult RunFileChange(QWidget& window, FileChange change, const QString& text, const std::string& from,
                                   const std::string& to)
{
    auto done = platform::FileResult::Success();
    RunLongWork(window, [&](std::stop_token stop, const ReportProgress& report) {
        const auto progress = [&](std::uint64_t copied, std::uint64_t inAll) { report(text, copied, inAll); };
        progress(0, 0);
        done = change(from, to, progress, std::move(stop));
    });
    return done;
}

} // namespace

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
    TransferAddon(*ListView1, Transfer::Copy);
}

void TForm1::Copy2Click()
{
    TransferAddon(*ListView2, Transfer::Copy);
}

void TForm1::Renamemove1Click()
{
    TransferAddon(*ListView1, Transfer::Rename);
}

void TForm1::Renamemove2Click()
{
    TransferAddon(*ListView2, Transfer::Rename);
}

void TForm1::Delete1Click()
{
    DeleteAddons(*ListView1);
}

void TForm1::MenuItem3Click()
{
    DeleteAddons(*ListView2);
}

std::optional<std::string> TForm1::AskTargetPath(const char* caption, const std::string& prompt)
{
    Form4->setWindowTitle(QString::fromLatin1(caption));
    Form4->Label1->setText(ToDisplay(prompt));
    Form4->Label1->adjustSize();
    if (Form4->exec() != QDialog::Accepted)
        return std::nullopt;
    return FromDisplayPath(Form4->Edit1->text());
}

void TForm1::TransferAddon(const AddonListView& list, Transfer transfer)
{
    const auto rows = list.SelectedRows();
    if (rows.size() != 1)
        return;
    const bool copy = transfer == Transfer::Copy;
    const std::string name = list.Addons().NameAt(rows.front());
    const auto target = AskTargetPath(copy ? "Copy" : "Rename/move", (copy ? "Copy " : "Rename ") + name + " to");
    if (!target)
        return;
    const char* heading = copy ? "This file was not copied:" : "This file was not renamed:";
    // An empty path would be copied in full into a hidden temporary file before the rename fails.
    if (target->empty()) {
        ReportFailures(heading, {{name, "no target path was given"}});
        return;
    }
    const QString text = (copy ? QStringLiteral("Copying %1") : QStringLiteral("Moving %1")).arg(ToDisplayPath(name));
    const auto done = RunFileChange(*this, copy ? &platform::CopyOver : &platform::RenameNoReplace, text,
                                    AddonFolder + name, *target);
    RefreshBtnClick();
    // A cancelled copy left nothing behind, which the user asked for and needs no word.
    if (!done && !done.Cancelled)
        ReportFailures(heading, {{name, done.Reason}});
}

void TForm1::DeleteAddons(const AddonListView& list)
{
    const auto names = list.SelectedNames();
    if (names.size() == 1 && !Prompt.AskYesNo("Delete file " + AddonFolder + names.front() + "?"))
        return;
    if (names.size() > 1 && !Prompt.AskYesNo("Delete " + std::to_string(names.size()) + " files?"))
        return;
    std::vector<folder::FileFailure> failures;
    for (const auto& name : names) {
        if (const auto removed = platform::RemoveFile(AddonFolder + name); !removed)
            failures.push_back({name, removed.Reason});
    }
    RefreshBtnClick();
    ReportFailures("These files were not deleted:", failures);
}

void TForm1::ReportFailures(const char* heading, const std::vector<folder::FileFailure>& failures)
{
    if (failures.empty())
        return;
    const auto report = folder::DescribeFailures(heading, failures);
    Prompt.ShowReport(report.Text, report.Details);
}

} // namespace ui
