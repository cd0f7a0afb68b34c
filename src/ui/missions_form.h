#pragma once

#include "ui/mission_scan_worker.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace platform {
class CodePageCodec;
}

namespace ui {

class MissionTableModel;

// Every mission that the game lists, checked at once against the addons it would load: a window
// of its own, filled as the scan goes, while the main window stays usable.
class TMissionsForm final : public QWidget {
    Q_OBJECT

public:
    TMissionsForm(const platform::CodePageCodec& codec, QWidget* parent);
    ~TMissionsForm() override;

    // Shows the window and scans what the request names, stopping a scan under way.
    void StartScan(check::MissionScanRequest request);
    // Scans again as the folders stand now.
    void ScanAgain();

    // Handlers.
    void UnhideThisButtonClick();
    void UnhideSelectedButtonClick();
    void FilterEditChange(const QString& text);
    void MissionsDblClick(const QModelIndex& index);

    // Asked of the main window, which owns the lists, the prompts and the mission report.
    std::function<void(const std::vector<check::HiddenArchive>& archives)> OnUnhideNeeded;
    std::function<void(const std::string& missionPath)> OnMissionChosen;

    // The controls.
    QLabel* Summary = nullptr;
    QProgressBar* Bar = nullptr;
    QLineEdit* FilterEdit = nullptr;
    QTableView* Missions = nullptr;
    MissionTableModel* MissionsModel = nullptr;
    QSortFilterProxyModel* ShownMissions = nullptr;
    QPushButton* UnhideThisButton = nullptr;
    QPushButton* UnhideSelectedButton = nullptr;
    QPushButton* ScanAgainButton = nullptr;
    QPushButton* CloseButton = nullptr;
    MissionScanWorker* Worker = nullptr;

private:
    void ShowArchivesRead(qulonglong read, qulonglong toRead);
    void AddMissions(std::shared_ptr<const MissionBatch> batch, qulonglong missionsInAll);
    void ShowOutcome(std::shared_ptr<const MissionScanOutcome> outcome);
    void ShowFailure(const QString& text);
    void UpdateButtons();
    void Unhide(const std::vector<int>& sourceRows);
    [[nodiscard]] QString Counts() const;
    [[nodiscard]] std::vector<int> SelectedRows() const;

    const platform::CodePageCodec& Codec;
    check::MissionScanRequest LastRequest;
    qulonglong MissionsInAll = 0;
    bool Scanning = false;
};

} // namespace ui
