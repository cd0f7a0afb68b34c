#include "ui/mission_wording.h"

#include "ui/config_wording.h"
#include "ui/messages.h"
#include "ui/reader_wording.h"

#include <QCoreApplication>

namespace ui {

namespace {

constexpr const char* Context = "ui::MissionWording";

QString Said(const char* text, int count = -1)
{
    return QCoreApplication::translate(Context, text, "", count);
}

// Where in mission.sqm its reading stopped, as the parentheses after a fault say it.
QString PlaceText(const archive::MissionFault& fault)
{
    if (!fault.Line)
        return Said(QT_TRANSLATE_NOOP("ui::MissionWording", "at the end of the text"));
    return Said(QT_TRANSLATE_NOOP("ui::MissionWording", "line %1")).arg(static_cast<qulonglong>(*fault.Line));
}

QString SaidAt(const char* text, const archive::MissionFault& fault)
{
    return Said(text).arg(PlaceText(fault));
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
    case MissionFaultKind::TextEndsInClass:
        return SaidAt(QT_TRANSLATE_NOOP("ui::MissionWording", "mission.sqm: the text ends inside a class (%1)"), fault);
    case MissionFaultKind::StrayBrace:
        return SaidAt(QT_TRANSLATE_NOOP("ui::MissionWording", "mission.sqm: a '}' closes no class (%1)"), fault);
    case MissionFaultKind::ArrayHasNoBrace:
        return SaidAt(QT_TRANSLATE_NOOP("ui::MissionWording", "mission.sqm: an addons array has no '{' (%1)"), fault);
    case MissionFaultKind::TextEndsInArray:
        return SaidAt(QT_TRANSLATE_NOOP("ui::MissionWording", "mission.sqm: the text ends inside an addons array (%1)"), fault);
    case MissionFaultKind::ArrayNotClosed:
        return SaidAt(QT_TRANSLATE_NOOP("ui::MissionWording", "mission.sqm: an addons array is not closed (%1)"), fault);
    case MissionFaultKind::TooManyAddons:
        return Said(QT_TRANSLATE_N_NOOP("ui::MissionWording", "mission.sqm: more than %n addons are named (%1)"),
                    static_cast<int>(fault.Number))
            .arg(PlaceText(fault));
    case MissionFaultKind::BinarizedUnknown:
        return Said(QT_TRANSLATE_NOOP("ui::MissionWording", "mission.sqm: it is binarized in a format that Brimvale does not read"));
    case MissionFaultKind::BinarizedDamaged:
        return Said(QT_TRANSLATE_NOOP("ui::MissionWording", "mission.sqm: the binarized config is damaged (%1)"))
            .arg(BinarizedDamageText(fault.Binarized));
    case MissionFaultKind::SqmDamaged:
        if (fault.Packing == archive::PackedDamage::Other)
            break;
        return PackedDamageText(fault.Packing, QStringLiteral("mission.sqm"));
    case MissionFaultKind::SqmTooLarge:
        return Said(QT_TRANSLATE_NOOP("ui::MissionWording", "mission.sqm cannot be read: the file is larger than %1 MB"))
            .arg(static_cast<qulonglong>(fault.Number));
    case MissionFaultKind::ArchiveNotOpened:
        return Said(QT_TRANSLATE_NOOP("ui::MissionWording", "the archive cannot be opened"));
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
