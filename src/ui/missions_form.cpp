#include "ui/missions_form.h"

#include "ui/load_wording.h"
#include "ui/messages.h"
#include "ui/mission_table_model.h"
#include "ui/text.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <map>

namespace ui {

namespace {

constexpr int StartWidth = 900;
constexpr int StartHeight = 520;
// Mission, island, where, status (its longest words whole); what is missing takes the rest.
constexpr int ColumnWidths[] = {220, 80, 140, 190};

} // namespace

TMissionsForm::TMissionsForm(const platform::CodePageCodec& codec, QWidget* parent)
    : QWidget(parent, Qt::Window), Codec(codec)
{
    setWindowTitle(tr("Check missions"));
    Summary = new QLabel(this);
    Summary->setWordWrap(true);
    Summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Bar = new QProgressBar(this);
    Bar->hide();
    FilterEdit = new QLineEdit(this);
    FilterEdit->setPlaceholderText(tr("Filter the missions"));
    FilterEdit->setClearButtonEnabled(true);
    MissionsModel = new MissionTableModel(codec, this);
    ShownMissions = new QSortFilterProxyModel(this);
    ShownMissions->setSourceModel(MissionsModel);
    ShownMissions->setSortRole(MissionTableModel::SortRole);
    ShownMissions->setFilterKeyColumn(-1);
    ShownMissions->setFilterCaseSensitivity(Qt::CaseInsensitive);
    ShownMissions->setSortCaseSensitivity(Qt::CaseInsensitive);
    Missions = new QTableView(this);
    Missions->setModel(ShownMissions);
    Missions->setSortingEnabled(true);
    Missions->sortByColumn(MissionTableModel::StatusColumn, Qt::DescendingOrder);
    Missions->setSelectionBehavior(QAbstractItemView::SelectRows);
    Missions->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Missions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Missions->verticalHeader()->hide();
    // Rows of one line, so that a long list shows many at once.
    Missions->verticalHeader()->setDefaultSectionSize(Missions->fontMetrics().height() + 6);
    for (int column = 0; column < static_cast<int>(std::size(ColumnWidths)); ++column)
        Missions->setColumnWidth(column, ColumnWidths[column]);
    Missions->horizontalHeader()->setStretchLastSection(true);
    Missions->setWordWrap(false);
    UnhideThisButton = new QPushButton(tr("Unhide for this mission"), this);
    UnhideSelectedButton = new QPushButton(tr("Unhide for all selected"), this);
    ScanAgainButton = new QPushButton(tr("Check again"), this);
    CloseButton = new QPushButton(tr("Close"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(UnhideThisButton);
    buttons->addWidget(UnhideSelectedButton);
    buttons->addStretch();
    buttons->addWidget(ScanAgainButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Summary);
    layout->addWidget(Bar);
    layout->addWidget(FilterEdit);
    layout->addWidget(Missions, 1);
    layout->addLayout(buttons);

    Worker = new MissionScanWorker(this);
    connect(Worker, &MissionScanWorker::ArchivesRead, this, &TMissionsForm::ShowArchivesRead);
    connect(Worker, &MissionScanWorker::MissionsChecked, this, &TMissionsForm::AddMissions);
    connect(Worker, &MissionScanWorker::Finished, this, &TMissionsForm::ShowOutcome);
    connect(Worker, &MissionScanWorker::Failed, this, &TMissionsForm::ShowFailure);
    connect(UnhideThisButton, &QPushButton::clicked, this, &TMissionsForm::UnhideThisButtonClick);
    connect(UnhideSelectedButton, &QPushButton::clicked, this, &TMissionsForm::UnhideSelectedButtonClick);
    connect(ScanAgainButton, &QPushButton::clicked, this, &TMissionsForm::ScanAgain);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(FilterEdit, &QLineEdit::textChanged, this, &TMissionsForm::FilterEditChange);
    connect(Missions, &QTableView::doubleClicked, this, &TMissionsForm::MissionsDblClick);
    connect(Missions->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TMissionsForm::UpdateButtons);
    connect(Missions->selectionModel(), &QItemSelectionModel::currentChanged, this, &TMissionsForm::UpdateButtons);
    UpdateButtons();
    resize(StartWidth, StartHeight);
}

// The worker is a child, but it must stop before the widgets that its news would reach go.
TMissionsForm::~TMissionsForm()
{
    Worker->Stop();
}

void TMissionsForm::StartScan(check::MissionScanRequest request)
{
    LastRequest = std::move(request);
    ScanAgain();
    show();
    raise();
    activateWindow();
}

void TMissionsForm::ScanAgain()
{
    Worker->Stop();
    MissionsModel->Clear();
    MissionsInAll = 0;
    Summary->setText(tr("Reading the addons..."));
    Bar->setRange(0, 0);
    Bar->setFormat(tr("%v of %m archives read"));
    Bar->show();
    Scanning = true;
    UpdateButtons();
    Worker->Start(LastRequest);
}

void TMissionsForm::UnhideThisButtonClick()
{
    const QModelIndex current = Missions->currentIndex();
    if (current.isValid())
        Unhide({ShownMissions->mapToSource(current).row()});
}

void TMissionsForm::UnhideSelectedButtonClick()
{
    Unhide(SelectedRows());
}

void TMissionsForm::FilterEditChange(const QString& text)
{
    ShownMissions->setFilterFixedString(text);
    Summary->setText(Counts());
}

void TMissionsForm::MissionsDblClick(const QModelIndex& index)
{
    if (index.isValid() && OnMissionChosen)
        OnMissionChosen(MissionsModel->At(ShownMissions->mapToSource(index).row()).Mission.Path);
}

void TMissionsForm::ShowArchivesRead(qulonglong read, qulonglong toRead)
{
    Bar->setRange(0, static_cast<int>(toRead));
    Bar->setValue(static_cast<int>(read));
    Summary->setText(tr("Reading the addons: %L1 of %L2").arg(read).arg(toRead));
}

void TMissionsForm::AddMissions(std::shared_ptr<const MissionBatch> batch, qulonglong missionsInAll)
{
    MissionsInAll = missionsInAll;
    MissionsModel->Append(*batch);
    Bar->setFormat(tr("%v of %m missions checked"));
    Bar->setRange(0, static_cast<int>(missionsInAll));
    Bar->setValue(MissionsModel->rowCount());
    Summary->setText(Counts());
    UpdateButtons();
}

void TMissionsForm::ShowOutcome(std::shared_ptr<const MissionScanOutcome> outcome)
{
    Scanning = false;
    Bar->hide();
    QString text = Counts();
    if (outcome->MissionsChecked == 0)
        text = tr("No missions were found where the game lists them.");
    for (const check::UnlistedFolder& folder : outcome->UnlistedAddonFolders)
        text += u'\n' + UnlistedFolderText(folder.Folder, folder.Why);
    for (const mods::LoadProblem& problem : outcome->LoadProblems)
        text += u'\n' + LoadProblemText(problem, Codec);
    for (const check::UnlistedFolder& folder : outcome->UnlistedMissionFolders)
        text += u'\n' + UnlistedFolderText(folder.Folder, folder.Why);
    if (outcome->CacheProblem)
        text += u'\n' + CacheProblemsText(*outcome->CacheProblem);
    Summary->setText(text);
    UpdateButtons();
}

void TMissionsForm::ShowFailure(const QString& text)
{
    Scanning = false;
    Bar->hide();
    Summary->setText(tr("The check of the missions failed: %1").arg(text));
}

void TMissionsForm::UpdateButtons()
{
    const QModelIndex current = Missions->currentIndex();
    const bool idle = !Scanning;
    UnhideThisButton->setEnabled(
        idle && current.isValid() && MissionsModel->At(ShownMissions->mapToSource(current).row()).Verdict.CanBeMadePlayable());
    const auto rows = SelectedRows();
    UnhideSelectedButton->setEnabled(idle && std::any_of(rows.begin(), rows.end(), [&](int row) {
                                         return MissionsModel->At(row).Verdict.CanBeMadePlayable();
                                     }));
}

// The hidden archives that the missions need, each once; a mission that needs a class found
// nowhere is not made playable by unhiding, so it asks for nothing.
void TMissionsForm::Unhide(const std::vector<int>& sourceRows)
{
    std::vector<check::HiddenArchive> archives;
    for (const int row : sourceRows) {
        const check::MissionVerdict& verdict = MissionsModel->At(row).Verdict;
        if (!verdict.CanBeMadePlayable())
            continue;
        for (const check::HiddenArchive& archive : verdict.Unhide) {
            if (std::find(archives.begin(), archives.end(), archive) == archives.end())
                archives.push_back(archive);
        }
    }
    if (!archives.empty() && OnUnhideNeeded)
        OnUnhideNeeded(archives);
}

QString TMissionsForm::Counts() const
{
    std::map<check::MissionStatus, int> counts;
    for (int row = 0; row < MissionsModel->rowCount(); ++row)
        ++counts[MissionsModel->At(row).Verdict.Status];
    const int checked = MissionsModel->rowCount();
    // English says these as it always has; the other languages have a form for every count.
    QString text = Scanning ? tr("Checked %1 of %Ln missions", "", static_cast<int>(MissionsInAll)).arg(checked)
                            : tr("Checked %Ln missions", "", checked);
    const QStringList parts = {tr("%Ln playable", "", counts[check::MissionStatus::Playable]),
                               tr("%Ln need hidden addons", "", counts[check::MissionStatus::NeedsHidden]),
                               tr("%Ln need classes found nowhere", "", counts[check::MissionStatus::NeedsMissing]),
                               tr("%Ln cannot be read", "", counts[check::MissionStatus::Unreadable])};
    text = tr("%1: %2.").arg(text, parts.join(QStringLiteral(", ")));
    if (ShownMissions->rowCount() != checked)
        text += u' ' + tr("Shown: %L1.").arg(ShownMissions->rowCount());
    return text;
}

std::vector<int> TMissionsForm::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : Missions->selectionModel()->selectedRows())
        rows.push_back(ShownMissions->mapToSource(index).row());
    return rows;
}

} // namespace ui
