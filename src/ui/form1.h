#pragma once

#include "comments/comment_files.h"
#include "folder/file_search.h"
#include "ui/prompts.h"

#include <QMainWindow>

#include <optional>
#include <string>

class QAction;
class QActionGroup;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace ui {

class AddonListModel;

// The main window. Its controls and handlers keep their designed names; each handler reads the
// widgets, calls the core and updates the widgets. The implementation is split by subsystem.
class TForm1 final : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window and runs FormCreate, before the window is first shown.
    explicit TForm1(Prompts& prompts);
    // Runs FormDestroy, which stores the comment style.
    ~TForm1() override;

    // Start-up, folder choice and settings (form1_startup.cpp).
    void FormCreate();
    void FormDestroy();
    void RadioGroup1Click();
    void ExitBtnClick();
    std::optional<std::string> BrowseForFolder(const std::string& title);

    // Inventory (form1_inventory.cpp).
    void RefreshBtnClick();
    void SearchFileFinded(const folder::FileInformations& fileFinded);
    void Search2FileFinded(const folder::FileInformations& fileFinded);
    void SearchStatistics(const folder::Statistics& stats);
    void Search2Statistics(const folder::Statistics& stats);

    // Comments (form1_comments.cpp).
    void LoadComments();

    // The controls, as designed.
    QTreeView* ListView1 = nullptr;
    QTreeView* ListView2 = nullptr;
    QPushButton* Hbtn = nullptr;
    QPushButton* UHBtn = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* RadioGroup1Items = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* RefreshBtn = nullptr;
    QPushButton* ExitBtn = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPushButton* SaveBtn = nullptr;

    QMenu* Configuration1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* Load1 = nullptr;
    QAction* InstallPBO1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Options1 = nullptr;
    QActionGroup* CommentStyles = nullptr;
    QAction* DKMstyle = nullptr;
    QAction* Brimvalestyle = nullptr;

    QMenu* PopupMenu1 = nullptr;
    QAction* Hide1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Renamemove1 = nullptr;
    QAction* Delete1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* MenuItem1 = nullptr;
    QAction* Copy2 = nullptr;
    QAction* Renamemove2 = nullptr;
    QAction* MenuItem3 = nullptr;

    folder::FileSearch Search{"*.pbo"};
    folder::FileSearch Search2{"*.pbx"};

    // The state the handlers share.
    std::string AddonFolder;
    comments::CommentList CommentList;
    std::string CurrentAddon;

    comments::CommentStyle CommentStyle() const;
    int DirectoryIndex() const;

private:
    void CreateControls();
    void CreateMenus();
    void WireEvents();
    void SetAddonFolder(std::string folder);

    // Connects a signal to a handler that runs inside the error guard.
    template <typename Sender, typename Signal, typename Handler>
    void Wire(Sender* sender, Signal signal, Handler handler);

    Prompts& Prompt;
    AddonListModel* ActiveAddons = nullptr;
    AddonListModel* HiddenAddons = nullptr;
    // The "Directory" item selected before the current one, to go back to when a pick is cancelled.
    int ShownDirectory = 0;
};

} // namespace ui
