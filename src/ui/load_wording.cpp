#include "ui/load_wording.h"

#include "mods/load_set.h"
#include "platform/file_names.h"
#include "ui/messages.h"
#include "ui/text.h"

#include <QCoreApplication>

namespace ui {

namespace {

constexpr const char* Context = "ui::LoadWording";

QString Said(const char* text, int count = -1)
{
    return QCoreApplication::translate(Context, text, "", count);
}

QString LeadsOutsideText(const QString& mod, mods::ModPlace place, const QString& target)
{
    switch (place) {
    case mods::ModPlace::GameFolder:
        return Said(QT_TRANSLATE_NOOP("ui::LoadWording", "The mod folder %1 leads outside the game folder (to %2), so it is not used."))
            .arg(mod, target);
    case mods::ModPlace::Mods:
        return Said(QT_TRANSLATE_NOOP("ui::LoadWording", "The mod folder %1 leads outside the Mods folder (to %2), so it is not used."))
            .arg(mod, target);
    case mods::ModPlace::Workshop:
        return Said(QT_TRANSLATE_NOOP("ui::LoadWording",
                                      "The mod folder %1 leads outside the Workshop folder (to %2), so it is not used."))
            .arg(mod, target);
    }
    return {};
}

QString PlaceUnreadableText(mods::ModPlace place, const QString& folder, const platform::Reason& cause)
{
    switch (place) {
    case mods::ModPlace::GameFolder:
        return Said(QT_TRANSLATE_NOOP("ui::LoadWording", "The game folder %1 cannot be read: %2")).arg(folder, ReasonText(cause));
    case mods::ModPlace::Mods:
        return Said(QT_TRANSLATE_NOOP("ui::LoadWording", "The Mods folder %1 cannot be read: %2")).arg(folder, ReasonText(cause));
    case mods::ModPlace::Workshop:
        return Said(QT_TRANSLATE_NOOP("ui::LoadWording", "The Workshop folder %1 cannot be read: %2")).arg(folder, ReasonText(cause));
    }
    return {};
}

} // namespace

QString LoadProblemText(const mods::LoadProblem& problem, const platform::CodePageCodec& codec)
{
    const QString subject = QString::fromStdString(platform::FileNameToUtf8(codec, problem.Subject));
    switch (problem.Problem) {
    case mods::LoadProblemKind::ModMissing:
        return Said(QT_TRANSLATE_NOOP("ui::LoadWording", "The mod %1 is in none of the game folder, the Mods folder and the "
                                                          "Workshop folder. The game stops at its start."))
            .arg(subject);
    case mods::LoadProblemKind::FolderUnreadable:
        return Said(QT_TRANSLATE_NOOP("ui::LoadWording", "%1 cannot be read, so nothing of it is loaded: %2"))
            .arg(subject, ReasonText(problem.Cause));
    case mods::LoadProblemKind::ModReadInPart:
        return Said(QT_TRANSLATE_NOOP("ui::LoadWording", "%1 cannot be read whole: %2")).arg(subject, ReasonText(problem.Cause));
    case mods::LoadProblemKind::LineTooLong:
        return Said(QT_TRANSLATE_N_NOOP("ui::LoadWording", "The mod line is %n bytes long; the game's servers compare only its "
                                                            "first %1, so mods past them are not told apart."),
                    static_cast<int>(problem.Bytes))
            .arg(mods::ServerComparedModLineBytes);
    case mods::LoadProblemKind::LeadsOutside:
        return LeadsOutsideText(subject, problem.Place, ToDisplayPath(problem.Target));
    case mods::LoadProblemKind::PlaceUnreadable:
        return PlaceUnreadableText(problem.Place, ToDisplayPath(problem.Subject), problem.Cause);
    }
    return ToDisplay(problem.Text);
}

} // namespace ui
