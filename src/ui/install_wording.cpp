#include "ui/install_wording.h"

#include "platform/file_names.h"
#include "ui/download_wording.h"
#include "ui/text.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace ui {

namespace {

constexpr const char* Context = "ui::InstallWording";

QString Said(const char* text)
{
    return QCoreApplication::translate(Context, text);
}

// English says one apart; the other languages have a form for every count.
QString Counted(std::size_t count, const char* one, const char* many)
{
    return count == 1 ? Said(one) : QCoreApplication::translate(Context, many, "", static_cast<int>(count));
}

// Names as the plan keeps them, in UTF-8.
QStringList Shown(const std::vector<std::string>& names)
{
    QStringList shown;
    for (const std::string& name : names)
        shown << QString::fromStdString(name);
    return shown;
}

} // namespace

QString PlanText(const std::string& folder, const folder::InstallPlan& plan)
{
    const folder::PlanTally tally = folder::TallyPlan(folder, plan);
    QStringList parts;
    if (tally.Addons > 0)
        parts << Counted(tally.Addons, QT_TRANSLATE_NOOP("ui::InstallWording", "1 addon into %1"),
                         QT_TRANSLATE_N_NOOP("ui::InstallWording", "%n addons into %1"))
                     .arg(ToDisplay(tally.AddonFolderName));
    if (!tally.ModFolders.empty())
        parts << Counted(tally.ModFolders.size(), QT_TRANSLATE_NOOP("ui::InstallWording", "1 mod folder %1 beside the game"),
                         QT_TRANSLATE_N_NOOP("ui::InstallWording", "%n mod folders %1 beside the game"))
                     .arg(Shown(tally.ModFolders).join(QStringLiteral(", ")));
    if (!tally.Missions.empty())
        parts << Counted(tally.Missions.size(), QT_TRANSLATE_NOOP("ui::InstallWording", "1 mission into MPMissions"),
                         QT_TRANSLATE_N_NOOP("ui::InstallWording", "%n missions into MPMissions"));
    QString text = parts.empty()
        ? Said(QT_TRANSLATE_NOOP("ui::InstallWording", "Install nothing"))
        : Said(QT_TRANSLATE_NOOP("ui::InstallWording", "Install %1")).arg(parts.join(QStringLiteral(", ")));
    if (tally.OtherFiles > 0)
        text += Counted(tally.OtherFiles, QT_TRANSLATE_NOOP("ui::InstallWording", "; skip 1 other file"),
                        QT_TRANSLATE_N_NOOP("ui::InstallWording", "; skip %n other files"));
    if (tally.RefusedFiles > 0)
        text += Counted(tally.RefusedFiles, QT_TRANSLATE_NOOP("ui::InstallWording", "; refuse 1 file"),
                        QT_TRANSLATE_N_NOOP("ui::InstallWording", "; refuse %n files"));
    return text;
}

QString PlanLinesText(const folder::InstallPlan& plan)
{
    QString text;
    for (const auto& candidate : plan.Candidates) {
        const QString shown = QString::fromStdString(candidate.Shown);
        if (candidate.Kind == folder::InstallKind::ReplacesActive)
            text += Said(QT_TRANSLATE_NOOP("ui::InstallWording", "%1 (replaces the file there)")).arg(shown);
        else if (candidate.Kind == folder::InstallKind::ReplacesHidden)
            text += Said(QT_TRANSLATE_NOOP("ui::InstallWording", "%1 (replaces the hidden copy, which stays hidden)")).arg(shown);
        else
            text += shown;
        text += u'\n';
    }
    for (const auto& planned : plan.Downloads) {
        if (planned.NamesInCodePage)
            text += Said(QT_TRANSLATE_NOOP("ui::InstallWording", "Names of %1 that are not UTF-8 were read in the game's code page"))
                        .arg(ToDisplay(std::string(platform::FileNameOf(planned.Path))))
                  + u'\n';
        for (const auto& other : planned.Others)
            text += Said(QT_TRANSLATE_NOOP("ui::InstallWording", "Skip %1")).arg(QString::fromStdString(other)) + u'\n';
        for (const auto& refused : planned.Refused)
            text += Said(QT_TRANSLATE_NOOP("ui::InstallWording", "Refuse %1: %2"))
                        .arg(QString::fromStdString(refused.Name), RefusalText(refused.Why))
                  + u'\n';
    }
    return text;
}

std::optional<QString> ReplaceQuestionText(const folder::InstallCandidate& candidate)
{
    const QString target = ToDisplayPath(candidate.TargetFolder + candidate.TargetName);
    if (candidate.InFolder) {
        const QString group = QString::fromStdString(candidate.Group);
        return Said(QT_TRANSLATE_NOOP("ui::InstallWording", "%1 is installed. Replace %2 and the other files of %1 that the download holds?"))
            .arg(group, target);
    }
    switch (candidate.Kind) {
    case folder::InstallKind::New: return std::nullopt;
    case folder::InstallKind::ReplacesActive:
        return Said(QT_TRANSLATE_NOOP("ui::InstallWording", "File %1 exists. Overwrite?")).arg(target);
    case folder::InstallKind::ReplacesHidden:
        return Said(QT_TRANSLATE_NOOP("ui::InstallWording", "%1 is installed and hidden. Replace the hidden copy?"))
            .arg(ToDisplay(platform::ChangeFileExtension(candidate.TargetName, "")));
    }
    return std::nullopt;
}

} // namespace ui
