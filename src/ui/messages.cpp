#include "ui/messages.h"

#include "ui/journal_reason_wording.h"
#include "ui/text.h"

#include <QCoreApplication>

namespace ui {

namespace {

std::string Listed(const std::string& heading, const std::vector<std::string>& lines, std::size_t count)
{
    std::string text = heading;
    for (std::size_t i = 0; i < count; ++i)
        text += "\n" + lines[i];
    return text;
}

QString Said(const char* text)
{
    return QCoreApplication::translate("ui::Messages", text);
}

// What a refusal of our own names first; nothing shows in its place when it names nothing.
QString FirstName(const platform::Reason& reason)
{
    return reason.Names.empty() ? QString() : ToDisplay(reason.Names.front());
}

// An error on a file the user owns: the file, then the system's reason when there is one.
QString OnFile(const char* text, const platform::Reason& reason)
{
    const QString said = Said(text).arg(reason.Names.empty() ? QString() : ToDisplayPath(reason.Names.front()));
    return reason.Grounds.empty() ? said : said + QStringLiteral(": ") + ReasonText(reason.Grounds.front());
}

} // namespace

QString ReasonText(const platform::Reason& reason)
{
    switch (reason.Kind) {
    case platform::ReasonKind::NameTaken: return Said(QT_TRANSLATE_NOOP("ui::Messages", "a file of that name already exists"));
    case platform::ReasonKind::SameFile: return Said(QT_TRANSLATE_NOOP("ui::Messages", "source and target are the same file"));
    case platform::ReasonKind::NoTarget: return Said(QT_TRANSLATE_NOOP("ui::Messages", "no target path was given"));
    case platform::ReasonKind::Gone: return Said(QT_TRANSLATE_NOOP("ui::Messages", "it is no longer there"));
    case platform::ReasonKind::Cancelled: return Said(QT_TRANSLATE_NOOP("ui::Messages", "cancelled"));
    case platform::ReasonKind::DeletedForGood:
        return Said(QT_TRANSLATE_NOOP("ui::Messages", "it was deleted for good, as its volume has no trash"));
    case platform::ReasonKind::HeldByAnother:
    case platform::ReasonKind::WrittenByAnother:
    case platform::ReasonKind::JournalUnwritable:
    case platform::ReasonKind::JournalFileUnwritable:
    case platform::ReasonKind::CopyNotKept:
    case platform::ReasonKind::JournalUnlocked:
    case platform::ReasonKind::NotInTrash:
    case platform::ReasonKind::ChangedSince:
    case platform::ReasonKind::ContentNotKept:
    case platform::ReasonKind::NewContentGone:
    case platform::ReasonKind::SourceGone:
    case platform::ReasonKind::KeptContentUnreadable: return JournalReasonText(reason);
    // The registry's refusals name the value, as its designed words do.
    case platform::ReasonKind::SettingUnwritable:
        return QCoreApplication::translate("ui::SettingWording", "Failed to set data for '%1'").arg(FirstName(reason));
    case platform::ReasonKind::ValueOfWrongType:
        return Said(QT_TRANSLATE_NOOP("ui::Messages", "Invalid data type for '%1'")).arg(FirstName(reason));
    case platform::ReasonKind::FileNotCreated: return OnFile(QT_TRANSLATE_NOOP("ui::Messages", "Cannot create file %1"), reason);
    case platform::ReasonKind::FileNotWritten: return OnFile(QT_TRANSLATE_NOOP("ui::Messages", "Cannot write file %1"), reason);
    case platform::ReasonKind::FileNotOpened: return OnFile(QT_TRANSLATE_NOOP("ui::Messages", "Cannot open file %1"), reason);
    case platform::ReasonKind::FileNotLocked: return OnFile(QT_TRANSLATE_NOOP("ui::Messages", "Cannot lock file %1"), reason);
    case platform::ReasonKind::DamagedCopyNotKept:
        return OnFile(QT_TRANSLATE_NOOP("ui::Messages", "Cannot keep a copy of the damaged file %1"), reason);
    case platform::ReasonKind::Failed:
    case platform::ReasonKind::NotFound:
    case platform::ReasonKind::TooLarge: break;
    }
    return ToDisplay(reason.Text);
}

QString UnlistedFolderText(const std::string& folder, const platform::Reason& problem)
{
    return QCoreApplication::translate("ui::Messages", "Cannot read folder %1: %2").arg(ToDisplayPath(folder), ReasonText(problem));
}

QString CacheProblemsText(const check::CacheProblems& problems)
{
    QStringList lines;
    for (const check::CacheProblem& problem : problems.Each) {
        const QString folder = ToDisplayPath(problem.Folder);
        lines << (problem.Fault == check::CacheFault::FolderNotMade
                      ? Said(QT_TRANSLATE_NOOP("ui::Messages", "The index of %1 is not kept for next time: its cache folder "
                                                               "cannot be made: %2"))
                      : Said(QT_TRANSLATE_NOOP("ui::Messages", "The index of %1 is not kept for next time: its cache cannot "
                                                               "be written: %2")))
                     .arg(folder, ReasonText(problem.Cause));
    }
    return lines.join(u'\n');
}

folder::ListReport DescribeList(const QString& heading, const std::vector<std::string>& lines)
{
    const std::string said = FromDisplay(heading);
    if (lines.size() <= folder::ListedInText)
        return {Listed(said, lines, lines.size()), {}};
    const int rest = static_cast<int>(lines.size() - folder::ListedInText);
    const QString more = QCoreApplication::translate("ui::Messages", "... and %n more", "", rest);
    return {Listed(said, lines, folder::ListedInText) + "\n" + FromDisplay(more), Listed(said, lines, lines.size())};
}

folder::ListReport DescribeFailures(const QString& heading, const std::vector<folder::FileFailure>& failures)
{
    std::vector<std::string> lines;
    lines.reserve(failures.size());
    for (const auto& failure : failures)
        lines.push_back(failure.Name + ": " + FromDisplay(ReasonText(failure.Why)));
    return DescribeList(heading, lines);
}

std::string PlayQuestion(const launch::PlayCheck& missing, const platform::CodePageCodec& codec)
{
    std::vector<std::string> names;
    for (const std::string& name : missing.Missing)
        names.push_back(codec.ToUtf8(name));
    const int count = static_cast<int>(missing.Missing.size());
    // English says one addon apart; the other languages have a form for every count.
    const QString heading = count == 1 ? Said(QT_TRANSLATE_NOOP("ui::Messages", "The game would miss 1 addon:"))
                                       : QCoreApplication::translate("ui::Messages", "The game would miss %Ln addons:", "", count);
    std::string question = DescribeList(heading, names).Text;
    if (!question.ends_with('\n'))
        question += '\n';
    const int provided = static_cast<int>(missing.Unhide.size());
    const QString ask = provided == 0
        ? Said(QT_TRANSLATE_NOOP("ui::Messages", "Brimvale can provide none of them. Play all the same?"))
        : provided == 1 ? Said(QT_TRANSLATE_NOOP("ui::Messages", "Unhide the one that Brimvale can provide, and play?"))
                        : QCoreApplication::translate("ui::Messages", "Unhide the %Ln that Brimvale can provide, and play?", "", provided);
    return question + FromDisplay(ask);
}

} // namespace ui
