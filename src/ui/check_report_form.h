#pragma once

#include "ui/check_worker.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QTreeView;

namespace platform {
class CodePageCodec;
}

namespace ui {

// The report of a check of the addon folder or of a mission: a window of its own beside the main
// one, which stays usable while the index is built. Its size is kept in the settings.
class TCheckReportForm final : public QWidget {
    Q_OBJECT

public:
    TCheckReportForm(const platform::CodePageCodec& codec, QWidget* parent);
    ~TCheckReportForm() override;

    // Shows the window and checks what the request names, stopping a check under way.
    void StartCheck(CheckRequest request);
    // Checks what was checked last again, as the folder stands now.
    void CheckAgain();
    // The addon folder was read again or changed: a check under way stops, and a shown report is
    // made again for the folder.
    void FolderRefreshed(const std::string& folder);

    // Handlers.
    void UnhideButtonClick();
    void CopyButtonClick();
    void FindingsDblClick(const QModelIndex& index);

    // Asked of the main window, which owns the lists and the prompts.
    std::function<void(const std::string& archive)> OnArchiveChosen;
    std::function<void(const std::vector<std::string>& archives)> OnUnhideNeeded;

    // The last report made; nothing while the first check runs.
    std::shared_ptr<const CheckOutcome> Outcome;

    // The controls.
    QLabel* Summary = nullptr;
    QProgressBar* Bar = nullptr;
    QTreeView* Findings = nullptr;
    QStandardItemModel* FindingsModel = nullptr;
    QPushButton* UnhideButton = nullptr;
    QPushButton* CopyButton = nullptr;
    QPushButton* CloseButton = nullptr;
    CheckWorker* Worker = nullptr;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void ShowProgress(qulonglong read, qulonglong toRead);
    void ShowOutcome(std::shared_ptr<const CheckOutcome> outcome);
    void ShowFailure(const QString& text);
    void FillFindings(const check::CheckReport& report);
    QString MissionProblemLine() const;

    const platform::CodePageCodec& Codec;
    CheckRequest LastRequest;
};

} // namespace ui
