#include "ui/mission_wording.h"

#include "ui/messages.h"

#include <QCoreApplication>

namespace ui {

namespace {

constexpr const char* Context = "ui::MissionWording";

QString Said(const char* text)
{
    return QCoreApplication::translate(Context, text);
}

QString SaidWith(const char* text, const platform::Reason& cause)
{
    return Said(text).arg(ReasonText(cause));
}

} // namespace

QString MissionProblemText(const std::optional<platform::Reason>& problem, const archive::MissionFault& fault,
                           const platform::CodePageCodec& codec)
{
    using archive::MissionFaultKind;
    switch (fault.Kind) {
    case MissionFaultKind::NotAMission: return Said(QT_TRANSLATE_NOOP("ui::MissionWording", "not a mission: it has no class Mission"));
    case MissionFaultKind::NoSqmInFolder: return Said(QT_TRANSLATE_NOOP("ui::MissionWording", "no mission.sqm in the folder"));
    case MissionFaultKind::NoSqmInArchive: return Said(QT_TRANSLATE_NOOP("ui::MissionWording", "no mission.sqm in the archive"));
    case MissionFaultKind::SqmEncrypted: return Said(QT_TRANSLATE_NOOP("ui::MissionWording", "mission.sqm is encrypted"));
    case MissionFaultKind::NoSuchPath: return Said(QT_TRANSLATE_NOOP("ui::MissionWording", "there is no such file or folder"));
    case MissionFaultKind::FolderUnreadable:
        return SaidWith(QT_TRANSLATE_NOOP("ui::MissionWording", "the mission folder cannot be read: %1"), fault.Cause);
    case MissionFaultKind::SqmUnreadable:
        return SaidWith(QT_TRANSLATE_NOOP("ui::MissionWording", "mission.sqm cannot be read: %1"), fault.Cause);
    case MissionFaultKind::ArchiveUnopened:
        return SaidWith(QT_TRANSLATE_NOOP("ui::MissionWording", "the archive cannot be read: %1"), fault.Cause);
    case MissionFaultKind::NotAnArchive:
        return Said(QT_TRANSLATE_NOOP("ui::MissionWording",
                                      "the archive cannot be read: it is not a PBO archive, or its table of members is cut short"));
    case MissionFaultKind::ArchiveCutShort:
        return Said(QT_TRANSLATE_NOOP("ui::MissionWording",
                                      "the archive is cut short: its members' data run past the end of the file"));
    case MissionFaultKind::InText: break;
    }
    return QString::fromStdString(codec.ToUtf8(problem ? problem->Text : std::string()));
}

} // namespace ui
