/*
 * Turns refusals of downloads into translated sentences for the window. RefusalText picks a
 * sentence by the refusal's kind and fills in its number, its subject or the cause that came with
 * it; DescribeInstallFailures calls it once per failure and gathers the lines into a report. The
 * QT_TRANSLATE macros only mark the sentences for the translation tools; the lookup itself happens
 * in Said and Counted at each call. No text is kept between calls.
 */
#include "ui/download_wording.h"

#include "ui/messages.h"
#include "ui/text.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace ui {

namespace {

// Must stay equal to the literal in the macros below: the tools file each sentence under that
// literal, while the lookup goes by this constant. A sentence filed under another context would
// not be found and would stay in English.
constexpr const char* Context = "ui::DownloadWording";

using download::RefusalKind;

// Where no installed translator knows the text, translate gives the text back, so the English
// sentence is the fallback.
QString Said(const char* text)
{
    return QCoreApplication::translate(Context, text);
}

// The counts said with %n are the depth of folders and the ratio of a bomb, which an int holds.
QString Counted(const char* text, std::uint64_t count)
{
    // The clamp comes before the cast: a count of 5,000,000,000 is said as 2,147,483,647 and does
    // not wrap to 705,032,704. The translate call replaces %n itself, with or without a
    // translation, so callers add no arg.
    return QCoreApplication::translate(Context, text, "", static_cast<int>(std::min<std::uint64_t>(count, INT_MAX)));
}

// libarchive's words after ours where it gave some.
QString WithCause(const download::DownloadRefusal& refusal, const char* alone, const char* withCause)
{
    // With an empty cause the longer sentence would end in a bare colon, so the one without %1 is
    // taken. The second text passed in must hold %1, or the cause has no place to go.
    if (refusal.Cause.Text.empty())
        return Said(alone);
    return Said(withCause).arg(ReasonText(refusal.Cause));
}

} // namespace

// Most sentences are fragments in lower case, to stand after a name and a colon. The switch has no
// default, so a compiler that warns of unhandled enumerators points at a new kind that has no
// sentence yet.
QString RefusalText(const download::DownloadRefusal& refusal)
{
    // Read as UTF-8. Only DataDamaged, FolderNotMade and FileNotWritten put it in their sentence.
    const QString subject = QString::fromStdString(refusal.Subject);
    switch (refusal.Refusal) {
    // Has no sentence here and goes on to the return after the switch.
    case RefusalKind::HandedOn: break;
    case RefusalKind::ClimbsOut: return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "its name climbs out of its folder (\"..\")"));
    case RefusalKind::NamesDrive: return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "its name names a drive or a stream (\":\")"));
    case RefusalKind::CharacterNotInName:
        return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "its name holds a character that Windows file names cannot hold"));
    case RefusalKind::EndsWithDot:
        return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "its name ends with a dot or a space, which Windows drops"));
    case RefusalKind::PartTooLong:
        return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "a part of its name is longer than a file name may be"));
    case RefusalKind::DeviceName: return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "its name is that of a Windows device"));
    case RefusalKind::NoName: return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "it has no name"));
    case RefusalKind::StartsAtRoot: return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "its name starts at the root of a disk"));
    case RefusalKind::TooDeep:
        // The N form of the macro marks a sentence with plural forms, from which the count picks
        // one.
        return Counted(QT_TRANSLATE_N_NOOP("ui::DownloadWording", "its name is nested deeper than %n folders"), refusal.Number);
    case RefusalKind::NameNotInCodePage:
        return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "its name has characters that the code page of file names cannot hold"));
    case RefusalKind::NameNotText:
        // The number is a code page here: 1252 ends the sentence with "text of code page 1252".
        return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "its name is neither UTF-8 nor text of code page %1"))
            .arg(QString::number(refusal.Number));
    case RefusalKind::SameTargetInDownload:
        return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "another file of the download is installed under its name"));
    case RefusalKind::Link:
        return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "it is a link, and links in a download are never followed"));
    case RefusalKind::Special: return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "it is a device, a pipe or a socket, not a file"));
    case RefusalKind::Encrypted: return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "it is encrypted"));
    // "MB" keeps its form after any number in each language, and the limit may pass what %n counts.
    case RefusalKind::OverSize:
        // The number is taken as megabytes already: 4096 reads "more than 4096 MB".
        return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "it would unpack to more than %1 MB, the most a download may unpack to"))
            .arg(QString::number(refusal.Number));
    case RefusalKind::OverRatio:
        return Counted(
            QT_TRANSLATE_N_NOOP("ui::DownloadWording", "it would unpack to more than %n times its own size, as only a bomb does"),
            refusal.Number);
    case RefusalKind::IsFolder: return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "it is a folder"));
    case RefusalKind::NotAFile: return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "it is not a file that can be read"));
    case RefusalKind::CannotOpen:
        return WithCause(refusal, QT_TRANSLATE_NOOP("ui::DownloadWording", "it cannot be opened"),
                         QT_TRANSLATE_NOOP("ui::DownloadWording", "it cannot be opened: %1"));
    case RefusalKind::NotADownload:
        return WithCause(refusal, QT_TRANSLATE_NOOP("ui::DownloadWording", "it is not a download that can be read"),
                         QT_TRANSLATE_NOOP("ui::DownloadWording", "it is not a download that can be read: %1"));
    case RefusalKind::Damaged:
        return WithCause(refusal, QT_TRANSLATE_NOOP("ui::DownloadWording", "it is damaged"),
                         QT_TRANSLATE_NOOP("ui::DownloadWording", "it is damaged: %1"));
    case RefusalKind::DataDamaged:
        // WithCause fills a single place, so it serves only the sentences without a subject; those
        // that name one are chosen below.
        if (subject.isEmpty())
            return WithCause(refusal, QT_TRANSLATE_NOOP("ui::DownloadWording", "its data are damaged"),
                             QT_TRANSLATE_NOOP("ui::DownloadWording", "its data are damaged: %1"));
        if (refusal.Cause.Text.empty())
            return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "the data of %1 are damaged")).arg(subject);
        // Both places are filled by one arg call: a file name that itself holds "%2" stays as it
        // is, where a second arg call would put the cause into it.
        return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "the data of %1 are damaged: %2")).arg(subject, ReasonText(refusal.Cause));
    case RefusalKind::OutOfMemory: return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "there is not enough memory to read it"));
    case RefusalKind::FormatsMissing:
        return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "this system's libarchive lacks a format or a filter of downloads"));
    case RefusalKind::NotInThisBuild:
        return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "reading .zip, .rar and .7z is not part of this build"));
    case RefusalKind::NoGameFolder:
        return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "the addon folder has no folder above it for mod folders and missions"));
    case RefusalKind::FolderInTheWay: return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "a folder of its name is in the way"));
    case RefusalKind::Changed: return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "the download changed since its plan was made"));
    case RefusalKind::FolderNotMade:
        // The cause is appended without a test here and for FileNotWritten, so both kinds count on
        // the refusal carrying one.
        return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "cannot make the folder %1: %2")).arg(subject, ReasonText(refusal.Cause));
    case RefusalKind::FileNotWritten:
        return Said(QT_TRANSLATE_NOOP("ui::DownloadWording", "%1 cannot be written: %2")).arg(subject, ReasonText(refusal.Cause));
    }
    // The refusal itself is worded here, not its Cause. Any kind that left the switch without a
    // sentence ends here too.
    return ReasonText(refusal);
}

folder::ListReport DescribeInstallFailures(const QString& heading, const std::vector<folder::InstallFailure>& failures)
{
    std::vector<std::string> lines;
    lines.reserve(failures.size());
    // The lines keep the order of the failures, and equal ones are not merged. The name goes in as
    // it is; only the reason is converted back from the window's text.
    for (const auto& failure : failures)
        lines.push_back(failure.Name + ": " + FromDisplay(RefusalText(failure.Why)));
    return DescribeList(heading, lines);
}

} // namespace ui
