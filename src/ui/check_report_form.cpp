#include "ui/check_report_form.h"

#include "platform/text_codec.h"
#include "settings/report_window_setting.h"
#include "ui/config_wording.h"
#include "ui/load_wording.h"
#include "ui/messages.h"
#include "ui/mission_wording.h"
#include "ui/reader_wording.h"
#include "ui/text.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace ui {

namespace {

// An archive's item keeps its file name as bytes, so that the main window finds it exactly.
constexpr int ArchiveRole = Qt::UserRole + 1;

constexpr int StartWidth = 640;
constexpr int StartHeight = 420;

QString TitleOf(check::FindingKind kind)
{
    switch (kind) {
    case check::FindingKind::Missing: return TCheckReportForm::tr("Missing");
    case check::FindingKind::NotFound: return TCheckReportForm::tr("Not found anywhere");
    case check::FindingKind::NotKnown: return TCheckReportForm::tr("Not known");
    case check::FindingKind::TooNew: return TCheckReportForm::tr("Too new");
    case check::FindingKind::Conflict: return TCheckReportForm::tr("Conflicts");
    case check::FindingKind::Cycle: return TCheckReportForm::tr("Cycles");
    case check::FindingKind::Refused: return TCheckReportForm::tr("Refused by their header");
    case check::FindingKind::CutShort: return TCheckReportForm::tr("Cut short");
    case check::FindingKind::Copy: return TCheckReportForm::tr("Copies under two names");
    case check::FindingKind::Renamed: return TCheckReportForm::tr("Renamed archives");
    case check::FindingKind::Unreadable: return TCheckReportForm::tr("Unreadable");
    }
    return {};
}

QString Word(const check::Finding& finding, std::size_t index)
{
    return index < finding.Words.size() ? QString::fromStdString(finding.Words[index]) : QString();
}

// What a class that is not there needs, and who has it: the archive or the mission that needs it,
// then the hidden addons that provide it, or why none does.
QString UnmetText(const check::CheckReport& report, const check::Finding& finding)
{
    const bool archive = finding.Shape == check::FindingShape::ArchiveNeeds;
    const QString needs = archive
        ? TCheckReportForm::tr("%1 (%2) needs %3").arg(Word(finding, 0), Word(finding, 1), Word(finding, 2))
        : TCheckReportForm::tr("the mission needs %1").arg(Word(finding, 0));
    switch (finding.Kind) {
    case check::FindingKind::NotKnown:
        return TCheckReportForm::tr("%1, which is not known (the game's own config was not found)").arg(needs);
    case check::FindingKind::NotFound:
        return (report.OfLoadSet ? TCheckReportForm::tr("%1, which nothing that the game loads provides")
                                 : TCheckReportForm::tr("%1, which no addon of the folder provides"))
            .arg(needs);
    default: break;
    }
    QStringList providers;
    for (std::size_t word = archive ? 3 : 1; word < finding.Words.size(); ++word)
        providers << Word(finding, word);
    return (providers.size() == 1 ? TCheckReportForm::tr("%1, which the hidden addon %2 provides")
                                  : TCheckReportForm::tr("%1, which the hidden addons %2 provide"))
        .arg(needs, providers.join(QStringLiteral(", ")));
}

// The same archive under several names, each of them named.
QString CopiesText(const check::Finding& finding)
{
    QStringList names;
    for (const std::string& word : finding.Words)
        names << QString::fromStdString(word);
    const QString last = names.isEmpty() ? QString() : names.takeLast();
    const QString all = names.isEmpty() ? last : TCheckReportForm::tr("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
    const int count = static_cast<int>(finding.Words.size());
    // English says two names apart; the other languages have a form for every count.
    return (count == 2 ? TCheckReportForm::tr("%1 are the same archive under two names: the game loads each, and each "
                                              "declares the same classes again")
                       : TCheckReportForm::tr("%1 are the same archive under %Ln names: the game loads each, and each "
                                              "declares the same classes again",
                                              "", count))
        .arg(all);
}

// The sentence at the top of the report when the game's own config was not found or not read whole.
QString GameConfigText(const check::CheckReport& report, const platform::CodePageCodec& codec)
{
    const QString detail = report.GameConfigFault ? QStringLiteral("%1: %2").arg(QString::fromStdString(report.GameConfigFile),
                                                                                 ConfigFaultText(*report.GameConfigFault, codec))
                                                  : QString::fromStdString(report.GameConfigDetail);
    switch (report.GameConfig) {
    case check::GameConfigState::Read: return {};
    case check::GameConfigState::PartUnread:
        return TCheckReportForm::tr("Part of the game's own config could not be read (%1).").arg(detail);
    case check::GameConfigState::Unread:
        return TCheckReportForm::tr("The game's own config could not be read (%1), so what no addon declares is not known.")
            .arg(detail);
    case check::GameConfigState::NotFound:
        return TCheckReportForm::tr("The game's own config was not found, so what no addon declares is not known.");
    case check::GameConfigState::NotFoundIn:
        return TCheckReportForm::tr("The game's own config was not found in %1, so what no addon declares is not known.")
            .arg(detail);
    }
    return {};
}

// Why "Too new" was left out: no game program was found, or the core's reason.
QString VersionNoteText(const check::CheckReport& report)
{
    if (report.VersionNoteKind == platform::ReasonKind::NotFound)
        return TCheckReportForm::tr("no game program (ColdWarAssault.exe, FlashpointResistance.exe, OperationFlashpoint.exe "
                                    "or flashpoint.exe) was found beside the addon folder");
    return QString::fromStdString(report.VersionNote);
}

// The finding in the window's language; what the archives' own configs say stays as they say it.
QString FindingText(const check::CheckReport& report, const check::Finding& finding, const platform::CodePageCodec& codec)
{
    switch (finding.Shape) {
    case check::FindingShape::ArchiveNeeds:
    case check::FindingShape::MissionNeeds: return UnmetText(report, finding);
    case check::FindingShape::TooNew:
        return TCheckReportForm::tr("%1 (%2) requires version %3 or higher; the game is %4")
            .arg(Word(finding, 0), Word(finding, 1), Word(finding, 2), Word(finding, 3));
    case check::FindingShape::Conflict:
        return TCheckReportForm::tr("%1 is declared by %2").arg(Word(finding, 0), Word(finding, 1));
    case check::FindingShape::Unreadable:
        return QStringLiteral("%1: %2").arg(Word(finding, 0),
                                             finding.Fault ? ConfigFaultText(*finding.Fault, codec) : Word(finding, 1));
    case check::FindingShape::Cycle:
        return TCheckReportForm::tr("circular requirement of %1 (%2)").arg(Word(finding, 0), Word(finding, 1));
    case check::FindingShape::RefusedVersion:
        return HeaderRefusalText(archive::HeaderRefusalKind::LaterPboVersion, Word(finding, 0), Word(finding, 1));
    case check::FindingShape::RefusedProduct:
        return HeaderRefusalText(archive::HeaderRefusalKind::OtherProduct, Word(finding, 0), Word(finding, 1));
    case check::FindingShape::CutShort:
        return TCheckReportForm::tr("%1: its members' data run past the end of the file, so the game says \"Data file too "
                                    "short\" as it loads it and cannot read what is cut off; it was not downloaded or "
                                    "copied whole")
            .arg(Word(finding, 0));
    case check::FindingShape::Copy: return CopiesText(finding);
    case check::FindingShape::Renamed:
        return TCheckReportForm::tr("%1: its config names it %2 (its CfgPatches class and its paths \\%2\\...), so the "
                                    "game looks for its models and textures in %2.pbo; it was renamed from that name")
            .arg(Word(finding, 0), Word(finding, 1));
    case check::FindingShape::AsText: break;
    }
    return QString::fromStdString(finding.Text);
}

// What the report's lines above the findings say, as the command line's report says it.
QString SummaryText(const check::CheckReport& report, const platform::CodePageCodec& codec)
{
    QStringList lines;
    if (!report.FolderNote.empty())
        lines << TCheckReportForm::tr("The addon folder changed while it was read: check again.");
    if (report.GameConfig != check::GameConfigState::Read)
        lines << GameConfigText(report, codec);
    const int checked = static_cast<int>(std::min<std::size_t>(report.ArchivesChecked, std::numeric_limits<int>::max()));
    for (const mods::LoadProblem& problem : report.LoadProblems)
        lines << LoadProblemText(problem, codec);
    // English says one archive apart; the other languages have a form for every count.
    QString checkedText = checked == 1 ? TCheckReportForm::tr("Checked 1 archive")
                                       : TCheckReportForm::tr("Checked %Ln archives", "", checked);
    if (!report.Covered.empty()) {
        QStringList covered;
        for (const std::string& place : report.Covered)
            covered << QString::fromStdString(place);
        checkedText = TCheckReportForm::tr("%1 in %2").arg(checkedText, covered.join(QStringLiteral(", ")));
    }
    lines << (report.GameVersion.empty()
                  ? TCheckReportForm::tr("%1; \"Too new\" is left out: %2.").arg(checkedText, VersionNoteText(report))
                  : TCheckReportForm::tr("%1; the game is version %2.").arg(checkedText, QString::fromStdString(report.GameVersion)));
    if (!report.SomethingMissing()) {
        const bool unknown = std::any_of(report.Findings.begin(), report.Findings.end(), [](const check::Finding& finding) {
            return finding.Kind == check::FindingKind::NotKnown;
        });
        lines << (unknown ? TCheckReportForm::tr("Nothing is known to be missing.") : TCheckReportForm::tr("Nothing is missing."));
    }
    return lines.join(u'\n');
}

// The whole report as text, as the window words it: the summary, each kind with its findings, and
// the addons whose unhiding provides what is missing.
QString WholeReportText(const check::CheckReport& report, const platform::CodePageCodec& codec)
{
    QString text = SummaryText(report, codec) + u'\n';
    for (const auto kind : check::FindingKinds) {
        bool heading = false;
        for (const auto& finding : report.Findings) {
            if (finding.Kind != kind)
                continue;
            if (!heading)
                text += u'\n' + TitleOf(kind) + u'\n';
            heading = true;
            text += QStringLiteral("  ") + FindingText(report, finding, codec) + u'\n';
        }
    }
    if (report.NeededHidden.empty())
        return text;
    QStringList names;
    for (const std::string& name : report.NeededHidden)
        names << QString::fromStdString(platform::FileNameToUtf8(codec, name));
    return text + u'\n'
           + TCheckReportForm::tr("Unhiding these addons provides what is missing: %1").arg(names.join(QStringLiteral(", ")))
           + u'\n';
}

} // namespace

TCheckReportForm::TCheckReportForm(const platform::CodePageCodec& codec, QWidget* parent)
    : QWidget(parent, Qt::Window), Codec(codec)
{
    setWindowTitle(tr("Check"));
    Summary = new QLabel(this);
    Summary->setWordWrap(true);
    Summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Bar = new QProgressBar(this);
    Bar->setFormat(tr("%v of %m archives read"));
    Bar->hide();
    FindingsModel = new QStandardItemModel(this);
    Findings = new QTreeView(this);
    Findings->setModel(FindingsModel);
    Findings->setHeaderHidden(true);
    Findings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Findings->setUniformRowHeights(true);
    UnhideButton = new QPushButton(tr("Unhide the addons that are needed"), this);
    CopyButton = new QPushButton(tr("Copy report"), this);
    CloseButton = new QPushButton(tr("Close"), this);
    UnhideButton->setEnabled(false);
    CopyButton->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(UnhideButton);
    buttons->addWidget(CopyButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Summary);
    layout->addWidget(Bar);
    layout->addWidget(Findings, 1);
    layout->addLayout(buttons);

    Worker = new CheckWorker(this);
    connect(Worker, &CheckWorker::ArchivesRead, this, &TCheckReportForm::ShowProgress);
    connect(Worker, &CheckWorker::Finished, this, &TCheckReportForm::ShowOutcome);
    connect(Worker, &CheckWorker::Failed, this, &TCheckReportForm::ShowFailure);
    connect(UnhideButton, &QPushButton::clicked, this, &TCheckReportForm::UnhideButtonClick);
    connect(CopyButton, &QPushButton::clicked, this, &TCheckReportForm::CopyButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(Findings, &QTreeView::doubleClicked, this, &TCheckReportForm::FindingsDblClick);

    platform::Registry registry;
    const auto size = settings::ReadReportWindowSize(registry);
    resize(size ? size->Width : StartWidth, size ? size->Height : StartHeight);
}

// The worker is a child, but it must stop before the widgets that its news would reach go.
TCheckReportForm::~TCheckReportForm()
{
    Worker->Stop();
}

void TCheckReportForm::StartCheck(CheckRequest request)
{
    LastRequest = std::move(request);
    CheckAgain();
    show();
    raise();
    activateWindow();
}

void TCheckReportForm::CheckAgain()
{
    const bool mission = LastRequest.Mission.has_value();
    setWindowTitle(mission ? tr("Check of the mission %1").arg(ToDisplayPath(*LastRequest.Mission))
                           : tr("Check of the addons"));
    Summary->setText(tr("Reading the addons..."));
    Bar->setRange(0, 0);
    Bar->show();
    UnhideButton->setEnabled(false);
    Worker->Start(LastRequest);
}

void TCheckReportForm::FolderRefreshed(const std::string& folder)
{
    if (LastRequest.Folder.empty())
        return;
    const bool wasRunning = Worker->Running();
    Worker->Stop();
    LastRequest.Folder = folder;
    if (isVisible() || wasRunning)
        CheckAgain();
}

void TCheckReportForm::UnhideButtonClick()
{
    if (Outcome && !Outcome->Report.NeededHidden.empty() && OnUnhideNeeded)
        OnUnhideNeeded(Outcome->Report.NeededHidden);
}

void TCheckReportForm::CopyButtonClick()
{
    if (!Outcome)
        return;
    // A mission that could not be read at all was not checked, so there is no report to copy.
    QString text = Outcome->Checked ? WholeReportText(Outcome->Report, Codec) : QString();
    if (Outcome->MissionProblem)
        text = MissionProblemLine() + "\n" + text;
    QApplication::clipboard()->setText(text);
}

void TCheckReportForm::FindingsDblClick(const QModelIndex& index)
{
    const QVariant archive = index.data(ArchiveRole);
    if (archive.isValid() && OnArchiveChosen)
        OnArchiveChosen(archive.toByteArray().toStdString());
}

void TCheckReportForm::hideEvent(QHideEvent* event)
{
    platform::Registry registry;
    try {
        settings::StoreReportWindowSize(registry, {width(), height()});
    } catch (const std::runtime_error&) {
        // The size is a convenience; a setting that cannot be written costs the user nothing else.
    }
    QWidget::hideEvent(event);
}

void TCheckReportForm::ShowProgress(qulonglong read, qulonglong toRead)
{
    Bar->setRange(0, static_cast<int>(toRead));
    Bar->setValue(static_cast<int>(read));
    Summary->setText(tr("Reading the addons: %L1 of %L2").arg(read).arg(toRead));
}

void TCheckReportForm::ShowOutcome(std::shared_ptr<const CheckOutcome> outcome)
{
    Outcome = std::move(outcome);
    Bar->hide();
    CopyButton->setEnabled(true);
    if (!Outcome->Checked) {
        Summary->setText(MissionProblemLine());
        FindingsModel->clear();
        return;
    }
    const auto& report = Outcome->Report;
    // The findings are in the tree below.
    QString summary = SummaryText(report, Codec);
    // Before the counts, which say nothing is missing of a mission that could not be read.
    if (Outcome->MissionProblem)
        summary = MissionProblemLine() + "\n" + summary;
    if (Outcome->CacheProblem)
        summary += u'\n' + CacheProblemsText(*Outcome->CacheProblem);
    Summary->setText(summary);
    FillFindings(report);
    UnhideButton->setEnabled(!report.NeededHidden.empty());
}

void TCheckReportForm::ShowFailure(const QString& text)
{
    Bar->hide();
    Summary->setText(tr("The check failed: %1").arg(text));
}

void TCheckReportForm::FillFindings(const check::CheckReport& report)
{
    FindingsModel->clear();
    for (const auto kind : check::FindingKinds) {
        QList<QStandardItem*> items;
        int found = 0;
        for (const auto& finding : report.Findings) {
            if (finding.Kind != kind)
                continue;
            ++found;
            auto* item = new QStandardItem(FindingText(report, finding, Codec));
            for (const auto& archive : finding.Archives) {
                auto* archiveItem = new QStandardItem(ToDisplay(archive));
                archiveItem->setData(QByteArray::fromStdString(archive), ArchiveRole);
                item->appendRow(archiveItem);
            }
            items.append(item);
        }
        if (kind == check::FindingKind::TooNew && !report.VersionNote.empty())
            items.append(new QStandardItem(tr("Left out: %1").arg(VersionNoteText(report))));
        if (items.isEmpty())
            continue;
        const QString title = TitleOf(kind);
        auto* group = new QStandardItem(found > 0 ? QStringLiteral("%1 (%2)").arg(title).arg(found) : title);
        group->appendRows(items);
        FindingsModel->appendRow(group);
        Findings->expand(group->index());
    }
}

QString TCheckReportForm::MissionProblemLine() const
{
    return (Outcome->Checked ? tr("The mission could not be read whole: %1") : tr("The mission cannot be checked: %1"))
        .arg(MissionProblemText(Outcome->MissionProblem, Outcome->MissionFault, Codec));
}

} // namespace ui
