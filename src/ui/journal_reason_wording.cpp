#include "ui/journal_reason_wording.h"

#include "journal/reversal.h"
#include "ui/messages.h"
#include "ui/text.h"

#include <QCoreApplication>

namespace ui {

namespace {

using platform::ReasonKind;

QString Said(const char* text)
{
    return QCoreApplication::translate("ui::JournalReasonWording", text);
}

// A reason made without what its kind names shows nothing in its place rather than failing.
QString PathAt(const platform::Reason& reason, std::size_t at)
{
    return at < reason.Names.size() ? ToDisplayPath(reason.Names[at]) : QString();
}

QString GroundsOf(const platform::Reason& reason)
{
    return reason.Grounds.empty() ? QString() : ReasonText(reason.Grounds.front());
}

} // namespace

QString JournalReasonText(const platform::Reason& reason)
{
    switch (reason.Kind) {
    case ReasonKind::JournalUnwritable:
        return Said(QT_TRANSLATE_NOOP("ui::JournalReasonWording", "Cannot write the journal in %1: %2"))
            .arg(PathAt(reason, 0), GroundsOf(reason));
    case ReasonKind::JournalFileUnwritable:
        return Said(QT_TRANSLATE_NOOP("ui::JournalReasonWording", "Cannot write the journal file %1: %2"))
            .arg(PathAt(reason, 0), GroundsOf(reason));
    case ReasonKind::CopyNotKept:
        return Said(QT_TRANSLATE_NOOP("ui::JournalReasonWording", "Cannot keep a copy of %1 in %2: %3"))
            .arg(PathAt(reason, 0), PathAt(reason, 1), GroundsOf(reason));
    case ReasonKind::JournalUnlocked:
        return Said(QT_TRANSLATE_NOOP("ui::JournalReasonWording", "Cannot lock the journal: %1")).arg(GroundsOf(reason));
    case ReasonKind::HeldByAnother: return Said(QT_TRANSLATE_NOOP("ui::JournalReasonWording", "another program holds its lock"));
    case ReasonKind::WrittenByAnother: return Said(QT_TRANSLATE_NOOP("ui::JournalReasonWording", "another program is writing it"));
    case ReasonKind::NotInTrash: return Said(QT_TRANSLATE_NOOP("ui::JournalReasonWording", "it is no longer in the trash"));
    case ReasonKind::ChangedSince: return Said(QT_TRANSLATE_NOOP("ui::JournalReasonWording", "it was changed since"));
    case ReasonKind::ContentNotKept: return Said(QT_TRANSLATE_NOOP("ui::JournalReasonWording", "its new content was not kept"));
    case ReasonKind::NewContentGone:
        return Said(QT_TRANSLATE_NOOP("ui::JournalReasonWording", "its new content is no longer there"));
    case ReasonKind::SourceGone:
        return Said(QT_TRANSLATE_NOOP("ui::JournalReasonWording", "its source %1 is no longer there")).arg(PathAt(reason, 0));
    case ReasonKind::KeptContentUnreadable:
        return Said(QT_TRANSLATE_NOOP("ui::JournalReasonWording", "its kept content cannot be read: %1")).arg(GroundsOf(reason));
    default: break;
    }
    return ToDisplay(reason.Text);
}

QString StepText(const journal::Step& step, const std::string& folder)
{
    using journal::StepKind;
    const QString file = ToDisplayPath(journal::NameWithin(step.Path, folder));
    switch (step.Kind) {
    case StepKind::Rename: return QStringLiteral("%1 -> %2").arg(file, ToDisplayPath(journal::NameWithin(step.Other, folder)));
    case StepKind::Trash: return Said(QT_TRANSLATE_NOOP("ui::JournalReasonWording", "%1 to the trash")).arg(file);
    case StepKind::Restore: return Said(QT_TRANSLATE_NOOP("ui::JournalReasonWording", "%1 back from the trash")).arg(file);
    case StepKind::Create:
        return Said(QT_TRANSLATE_NOOP("ui::JournalReasonWording", "%1 copied from %2")).arg(file, ToDisplayPath(step.Other));
    case StepKind::Erase: return Said(QT_TRANSLATE_NOOP("ui::JournalReasonWording", "%1 deleted for good")).arg(file);
    case StepKind::Replace: return Said(QT_TRANSLATE_NOOP("ui::JournalReasonWording", "%1 as it was before")).arg(file);
    case StepKind::Place: return Said(QT_TRANSLATE_NOOP("ui::JournalReasonWording", "%1 put in place")).arg(file);
    case StepKind::MakeFolder: return Said(QT_TRANSLATE_NOOP("ui::JournalReasonWording", "%1 made as a folder")).arg(file);
    case StepKind::RemoveFolder:
        return Said(QT_TRANSLATE_NOOP("ui::JournalReasonWording", "%1 removed as an empty folder")).arg(file);
    }
    return file;
}

} // namespace ui
