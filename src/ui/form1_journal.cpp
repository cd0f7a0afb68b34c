#include "ui/form1.h"

#include "journal/history.h"
#include "journal/reversal.h"
#include "ui/journal_reason_wording.h"
#include "ui/journal_wording.h"
#include "ui/messages.h"
#include "ui/text.h"

#include <QAction>
#include <QMenu>

namespace ui {

namespace {

void ShowReversal(front::Prompts& prompt, const journal::Reversal& done)
{
    if (done.Failures.empty())
        return;
    std::vector<folder::FileFailure> failures;
    for (const auto& failure : done.Failures)
        failures.push_back({FromDisplay(StepText(failure.What, done.Folder)), failure.Reason});
    const auto report = DescribeFailures(TForm1::tr("These files were left as they are:"), failures);
    prompt.ShowReport(report.Text, report.Details);
}

} // namespace

void TForm1::WireJournal()
{
    Undo1 = new QAction(tr("Undo"), Edit1);
    Undo1->setShortcut(QKeySequence::Undo);
    Redo1 = new QAction(tr("Redo"), Edit1);
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    Edit1->insertAction(Find1, Undo1);
    Edit1->insertAction(Find1, Redo1);
    Edit1->insertSeparator(Find1);
    Wire(Undo1, &QAction::triggered, &TForm1::Undo1Click);
    Wire(Redo1, &QAction::triggered, &TForm1::Redo1Click);
    Wire(Edit1, &QMenu::aboutToShow, &TForm1::Edit1Show);
}

void TForm1::Edit1Show()
{
    // The journal is read when the menu opens rather than after every change, which stays instant.
    const auto undo = journal::NextUndo(Journal);
    const auto redo = journal::NextRedo(Journal);
    Undo1->setText(undo ? tr("Undo %1").arg(ActionText(*undo)) : tr("Undo"));
    Redo1->setText(redo ? tr("Redo %1").arg(ActionText(*redo)) : tr("Redo"));
    Undo1->setEnabled(undo.has_value());
    Redo1->setEnabled(redo.has_value());
}

void TForm1::Undo1Click()
{
    TakeBack(journal::UndoLast);
}

void TForm1::Redo1Click()
{
    TakeBack(journal::RedoLast);
}

void TForm1::TakeBack(platform::Result<journal::Reversal> (*reverse)(const journal::Journal&, journal::Run))
{
    // The work under way may be a copy of the very file.
    if (LongWorkRunning())
        return;
    const auto done = reverse(Journal, journal::Run::Real);
    // A shortcut reaches here with the menu closed, and nothing to undo is no error.
    if (!done && done.error().Kind == platform::ReasonKind::NotFound) {
        Prompt.Beep();
        return;
    }
    if (!done)
        throw std::runtime_error(FromDisplay(ReasonText(done.error())));
    RefreshBtnClick();
    LoadComments();
    ShowReversal(Prompt, *done);
}

void TForm1::OfferRecovery()
{
    const auto unfinished = journal::ReadUnfinished(Journal);
    for (const auto& damaged : unfinished.Damaged)
        Prompt.ShowError(FromDisplay(DamagedFileText(damaged)));
    if (unfinished.Batches.empty())
        return;
    for (const auto& batch : unfinished.Batches) {
        const auto choice = Prompt.AskChoice(FromDisplay(StoppedBatchText(batch.Record)),
                                             {FromDisplay(tr("Finish it")), FromDisplay(tr("Undo what was done")),
                                              FromDisplay(tr("Leave it"))});
        const auto recovery = choice == 0   ? journal::Recovery::Finish
                              : choice == 1 ? journal::Recovery::Undo
                                            : journal::Recovery::Leave;
        const auto done = journal::Recover(Journal, batch, recovery);
        if (!done) {
            Prompt.ShowError(FromDisplay(ReasonText(done.error())));
            continue;
        }
        ShowReversal(Prompt, *done);
    }
    RefreshBtnClick();
    LoadComments();
}

} // namespace ui
