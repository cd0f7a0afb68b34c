#include "ui/journal_wording.h"

#include "ui/text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace ui {

namespace {

using journal::ActionKind;

constexpr const char* Context = "ui::JournalWording";

QString Said(const char* text)
{
    return QCoreApplication::translate(Context, text);
}

// English says one apart; the other languages have a form for every count.
QString Counted(std::size_t count, const char* one, const char* many)
{
    return count == 1 ? Said(one) : QCoreApplication::translate(Context, many, "", static_cast<int>(count));
}

// "3 addons, 1 mod folder, 2 missions": what an install brought.
QString InstalledText(const journal::BatchAction& action)
{
    QStringList parts;
    if (action.Count > 0)
        parts << Counted(action.Count, QT_TRANSLATE_NOOP("ui::JournalWording", "1 addon"),
                         QT_TRANSLATE_N_NOOP("ui::JournalWording", "%n addons"));
    if (action.ModFolders > 0)
        parts << Counted(action.ModFolders, QT_TRANSLATE_NOOP("ui::JournalWording", "1 mod folder"),
                         QT_TRANSLATE_N_NOOP("ui::JournalWording", "%n mod folders"));
    if (action.Missions > 0)
        parts << Counted(action.Missions, QT_TRANSLATE_NOOP("ui::JournalWording", "1 mission"),
                         QT_TRANSLATE_N_NOOP("ui::JournalWording", "%n missions"));
    return parts.join(QStringLiteral(", "));
}

// What the batch did, while it went on, with the folder it did it in.
QString DoingText(const journal::BatchHeader& header)
{
    const QString folder = ToDisplayPath(header.Folder);
    if (header.Kind != journal::BatchKind::Change)
        return (header.Kind == journal::BatchKind::Undo ? Said(QT_TRANSLATE_NOOP("ui::JournalWording", "undoing %1 in %2"))
                                                        : Said(QT_TRANSLATE_NOOP("ui::JournalWording", "redoing %1 in %2")))
            .arg(ActionText(header), folder);
    const journal::BatchAction& action = header.Action;
    const QString subject = ToDisplay(action.Subject);
    switch (action.Kind) {
    case ActionKind::Hide:
        return Counted(action.Count, QT_TRANSLATE_NOOP("ui::JournalWording", "hiding 1 addon in %1"),
                       QT_TRANSLATE_N_NOOP("ui::JournalWording", "hiding %n addons in %1"))
            .arg(folder);
    case ActionKind::Unhide:
        return Counted(action.Count, QT_TRANSLATE_NOOP("ui::JournalWording", "unhiding 1 addon in %1"),
                       QT_TRANSLATE_N_NOOP("ui::JournalWording", "unhiding %n addons in %1"))
            .arg(folder);
    case ActionKind::UnhideNeeded:
        return Counted(action.Count, QT_TRANSLATE_NOOP("ui::JournalWording", "unhiding 1 needed addon in %1"),
                       QT_TRANSLATE_N_NOOP("ui::JournalWording", "unhiding %n needed addons in %1"))
            .arg(folder);
    case ActionKind::Apply:
        return action.Subject.empty() ? Said(QT_TRANSLATE_NOOP("ui::JournalWording", "applying a configuration to %1")).arg(folder)
                                      : Said(QT_TRANSLATE_NOOP("ui::JournalWording", "applying %1 to %2")).arg(subject, folder);
    case ActionKind::Comment:
        return Said(QT_TRANSLATE_NOOP("ui::JournalWording", "saving the comment of %1 in %2")).arg(subject, folder);
    case ActionKind::Delete:
        return Counted(action.Count, QT_TRANSLATE_NOOP("ui::JournalWording", "deleting 1 file in %1"),
                       QT_TRANSLATE_N_NOOP("ui::JournalWording", "deleting %n files in %1"))
            .arg(folder);
    case ActionKind::Copy: return Said(QT_TRANSLATE_NOOP("ui::JournalWording", "copying %1 from %2")).arg(subject, folder);
    case ActionKind::Move: return Said(QT_TRANSLATE_NOOP("ui::JournalWording", "moving %1 from %2")).arg(subject, folder);
    case ActionKind::Install:
        return Said(QT_TRANSLATE_NOOP("ui::JournalWording", "installing %1 into %2")).arg(InstalledText(action), folder);
    case ActionKind::Unknown: break;
    }
    return ToDisplay(header.Doing + " " + header.Folder);
}

} // namespace

QString ActionText(const journal::BatchHeader& header)
{
    const journal::BatchAction& action = header.Action;
    const QString subject = ToDisplay(action.Subject);
    switch (action.Kind) {
    case ActionKind::Hide:
        return Counted(action.Count, QT_TRANSLATE_NOOP("ui::JournalWording", "hide of 1 addon"),
                       QT_TRANSLATE_N_NOOP("ui::JournalWording", "hide of %n addons"));
    case ActionKind::Unhide:
        return Counted(action.Count, QT_TRANSLATE_NOOP("ui::JournalWording", "unhide of 1 addon"),
                       QT_TRANSLATE_N_NOOP("ui::JournalWording", "unhide of %n addons"));
    case ActionKind::UnhideNeeded:
        return Counted(action.Count, QT_TRANSLATE_NOOP("ui::JournalWording", "unhide of 1 needed addon"),
                       QT_TRANSLATE_N_NOOP("ui::JournalWording", "unhide of %n needed addons"));
    case ActionKind::Apply:
        return action.Subject.empty() ? Said(QT_TRANSLATE_NOOP("ui::JournalWording", "apply of a configuration"))
                                      : Said(QT_TRANSLATE_NOOP("ui::JournalWording", "apply of %1")).arg(subject);
    case ActionKind::Comment: return Said(QT_TRANSLATE_NOOP("ui::JournalWording", "comment of %1")).arg(subject);
    case ActionKind::Delete:
        return Counted(action.Count, QT_TRANSLATE_NOOP("ui::JournalWording", "delete of 1 file"),
                       QT_TRANSLATE_N_NOOP("ui::JournalWording", "delete of %n files"));
    case ActionKind::Copy: return Said(QT_TRANSLATE_NOOP("ui::JournalWording", "copy of %1")).arg(subject);
    case ActionKind::Move: return Said(QT_TRANSLATE_NOOP("ui::JournalWording", "move of %1")).arg(subject);
    case ActionKind::Install: return Said(QT_TRANSLATE_NOOP("ui::JournalWording", "install of %1")).arg(InstalledText(action));
    case ActionKind::Unknown: break;
    }
    return ToDisplay(header.What);
}

QString StoppedBatchText(const journal::BatchRecord& record)
{
    const int steps = static_cast<int>(record.Steps.size());
    // The counts are grouped as the window's language groups them.
    const QString done = QLocale().toString(static_cast<qulonglong>(journal::DoneSteps(record)));
    return (journal::AllRenames(record)
                ? QCoreApplication::translate(Context, "Brimvale stopped while %1 (%2 of %Ln renames done).", "", steps)
                : QCoreApplication::translate(Context, "Brimvale stopped while %1 (%2 of %Ln changes done).", "", steps))
        .arg(DoingText(record.Header), done);
}

QString JournalDamageText(const journal::JournalDamage& damage)
{
    using journal::JournalDamageKind;
    const char* what = nullptr;
    switch (damage.Damage) {
    case JournalDamageKind::NotAJournal: return Said(QT_TRANSLATE_NOOP("ui::JournalWording", "not a journal file"));
    case JournalDamageKind::DamagedHeader: what = QT_TRANSLATE_NOOP("ui::JournalWording", "a damaged header at byte %1"); break;
    case JournalDamageKind::DamagedTime: what = QT_TRANSLATE_NOOP("ui::JournalWording", "a damaged time at byte %1"); break;
    case JournalDamageKind::UnknownStep: what = QT_TRANSLATE_NOOP("ui::JournalWording", "an unknown step at byte %1"); break;
    case JournalDamageKind::DamagedStep: what = QT_TRANSLATE_NOOP("ui::JournalWording", "a damaged step at byte %1"); break;
    case JournalDamageKind::PlanCutShort: what = QT_TRANSLATE_NOOP("ui::JournalWording", "a plan cut short at byte %1"); break;
    case JournalDamageKind::PlanChanged:
        what = QT_TRANSLATE_NOOP("ui::JournalWording", "a plan whose bytes changed at byte %1");
        break;
    case JournalDamageKind::BytesAfterEnd:
        what = QT_TRANSLATE_NOOP("ui::JournalWording", "bytes after the end mark at byte %1");
        break;
    case JournalDamageKind::UndoneStepPutBack:
        what = QT_TRANSLATE_NOOP("ui::JournalWording", "a step put back that was not done at byte %1");
        break;
    case JournalDamageKind::MoreMarksThanSteps:
        what = QT_TRANSLATE_NOOP("ui::JournalWording", "more marks than steps at byte %1");
        break;
    case JournalDamageKind::DamagedMark: what = QT_TRANSLATE_NOOP("ui::JournalWording", "a damaged mark at byte %1"); break;
    case JournalDamageKind::UnknownMark: what = QT_TRANSLATE_NOOP("ui::JournalWording", "an unknown mark at byte %1"); break;
    }
    return Said(what).arg(static_cast<qulonglong>(damage.At));
}

QString DamagedFileText(const journal::DamagedFile& damaged)
{
    const QString path = ToDisplayPath(damaged.Path);
    const QString why = damaged.Damage ? JournalDamageText(*damaged.Damage) : ToDisplay(damaged.Reason);
    if (damaged.KeptAs.empty())
        return Said(QT_TRANSLATE_NOOP("ui::JournalWording", "The journal file %1 could not be read (%2). Nothing was changed on its word."))
            .arg(path, why);
    return Said(QT_TRANSLATE_NOOP("ui::JournalWording",
                                  "The journal file %1 could not be read (%2); it was kept as %3. Nothing was changed on its word."))
        .arg(path, why, ToDisplayPath(damaged.KeptAs));
}

} // namespace ui
