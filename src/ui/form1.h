#pragma once

#include "check/mission_check.h"
#include "comments/comment_files.h"
#include "folder/extension_change.h"
#include "folder/file_failures.h"
#include "folder/file_operations.h"
#include "folder/file_search.h"
#include "folder/installation.h"
#include "front/error_guard.h"
#include "front/prompts.h"
#include "game/discovery.h"
#include "game/places.h"
#include "journal/reversal.h"
#include "launch/game_launch.h"
#include "platform/text_codec.h"
#include "ui/addon_list_model.h"
#include "ui/long_work.h"
#include "ui/messages.h"

#include <QMainWindow>
#include <QScopedValueRollback>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace ui {

class AddonFindBar;
class AddonListView;
class FolderWatch;
class TCheckReportForm;
class TMissionsForm;
class TForm4;
class TInfoForm;

// The main window. Its controls and handlers keep their designed names; each handler reads the
// widgets, calls the core and updates the widgets. The implementation is split by subsystem.
class TForm1 final : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window and runs FormCreate, before the window is first shown.
    explicit TForm1(front::Prompts& prompts);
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
    // Another program changed the addon folder or its comment file: the lists and the comments
    // are read anew, and what the user selected, scrolled to and is typing stays.
    void FollowAddonFolder();

    // Hide and unhide (form1_hide.cpp).
    void HbtnClick();
    void UHBtnClick();
    bool ListView1DragOver(QObject* source) const;
    bool ListView2DragOver(QObject* source) const;
    void ListView1DragDrop();
    void ListView2DragDrop();
    // True when the list has no selected item, which suppresses its pop-up menu.
    bool ListView1ContextPopup(const AddonListView& sender) const;

    // Find (form1_find.cpp): both lists show only the addons whose name or comment holds the text.
    void Find1Click();
    void FindEditChange();
    // Shows every addon again; the rows selected stay selected.
    void FindBarClose();

    // The language of the window (form1_language.cpp): the chosen one is kept in the settings, and
    // the windows speak it from the next start on.
    void LanguageClick(const QAction& chosen);
    // Ticks the language that the settings name, or the system's.
    void ShowLanguageSetting();

    // Copy, rename or move, delete (form1_fileops.cpp).
    void Copy1Click();
    void Copy2Click();
    void Renamemove1Click();
    void Renamemove2Click();
    void Delete1Click();
    void MenuItem3Click();

    // Installation (form1_install.cpp). The sender and the drop point are not used.
    void ExplorerDropDropped(QObject* sender, const std::vector<std::string>& files, int fileCount, int x, int y);
    void InstallPBO1Click();
    void DownloadLimit1Click();
    // Saves the comment of each addon installed from a download as the download's name and readme give it.
    void KeepDownloadComments(const folder::InstallPlan& plan, const std::vector<std::string>& installed);

    // Addon information (form1_addon_info.cpp). A double click and "Info..." open it for the first
    // selected row, Enter for the current one.
    void ListView1DblClick();
    void ListView2DblClick();
    void ListView1EnterPressed();
    void ListView2EnterPressed();

    // Comments (form1_comments.cpp).
    void LoadComments();
    // Item is a row of the sender; only a row that became selected shows its comment.
    void ListView1SelectItem(const AddonListView& sender, int item, bool selected);
    void Memo2Change();
    void SaveBtnClick();
    void DKMstyleClick();

    // Configuration files (form1_config.cpp).
    void Save1Click();
    void Load1Click();

    // Checks of the addons and of missions (form1_check.cpp).
    void CheckAddons1Click();
    // The window of the mod folders, and a mod's folder opened from it (form1_mods.cpp).
    void ModFolders1Click();
    void OpenOtherFolder(const std::string& folder);
    void CheckMission1Click();
    // Asks for the game's version that a check takes when the program's cannot be read.
    void GameVersion1Click();
    // Selects the addon in whichever list holds it, as a double click in the report asks.
    void SelectAddon(const std::string& name);
    // Unhides the named addons through the same renames as "UnHide", once the user agrees.
    void UnhideNeededAddons(const std::vector<std::string>& names);

    // Every mission checked at once (form1_missions.cpp).
    void CheckMissions1Click();
    // Unhides the hidden archives that missions need, in whichever loaded folder, once the user agrees.
    void UnhideForMissions(const std::vector<check::HiddenArchive>& archives);
    // The game's start (form1_play.cpp): with the chosen mods, or joining a server, after the
    // check of what it would load; the command line that would run; the Game program setting.
    void Play1Click();
    void JoinServer1Click();
    void ShowCommandLine1Click();
    void GameProgram1Click();

    // Undo, redo and recovery of the journal's batches (form1_journal.cpp). The Edit menu names
    // the batch that each would act on, as it opens.
    void Undo1Click();
    void Redo1Click();
    // Undoes or redoes the last batch of the journal, as reverse does, and shows what it did.
    void TakeBack(platform::Result<journal::Reversal> (*reverse)(const journal::Journal&, journal::Run));
    void Edit1Show();
    // Asks once, at start, what to do with each batch that stopped half-way.
    void OfferRecovery();

    // Long work (form1_long_work.cpp). Starts the work on the worker's thread and returns; then
    // runs once the work has ended, on the window's thread, unless the work threw, which is shown
    // instead. Meanwhile the controls that would change the folder are disabled and the watch
    // holds its news. One piece at a time: it throws while other work runs.
    void StartLongWork(LongWork work, std::function<void()> then);
    [[nodiscard]] bool LongWorkRunning() const;

    // The controls, as designed.
    AddonListView* ListView1 = nullptr;
    AddonListView* ListView2 = nullptr;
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
    QMenu* Edit1 = nullptr;
    QAction* Find1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QMenu* Options1 = nullptr;
    QActionGroup* CommentStyles = nullptr;
    QAction* DKMstyle = nullptr;
    QAction* Brimvalestyle = nullptr;
    QAction* GameVersion1 = nullptr;
    QAction* DownloadLimit1 = nullptr;
    QMenu* Language1 = nullptr;
    QActionGroup* Languages1 = nullptr;
    // The system's language; each of the others holds its language's code as its data.
    QAction* SystemLanguage1 = nullptr;
    QMenu* Tools1 = nullptr;
    QAction* ModFolders1 = nullptr;
    QAction* CheckAddons1 = nullptr;
    QAction* CheckMission1 = nullptr;
    QAction* CheckMissions1 = nullptr;
    QMenu* Game1 = nullptr;
    QAction* Play1 = nullptr;
    QAction* JoinServer1 = nullptr;
    QAction* ShowCommandLine1 = nullptr;
    QAction* GameProgram1 = nullptr;

    QMenu* PopupMenu1 = nullptr;
    QAction* Hide1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Renamemove1 = nullptr;
    QAction* Delete1 = nullptr;
    QAction* Info1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* MenuItem1 = nullptr;
    QAction* Copy2 = nullptr;
    QAction* Renamemove2 = nullptr;
    QAction* MenuItem3 = nullptr;
    QAction* Info2 = nullptr;

    // Under the lists while a find is open.
    AddonFindBar* FindBar = nullptr;

    // The two dialogs, created after the main window and handed to it.
    TInfoForm* InfoForm = nullptr;
    TForm4* Form4 = nullptr;
    // The report of the last check, made on first use.
    TCheckReportForm* CheckReport = nullptr;
    // The missions' window, made on first use.
    TMissionsForm* MissionsWindow = nullptr;

    folder::FileSearch Search{folder::AddonState::Active};
    folder::FileSearch Search2{folder::AddonState::Hidden};

    // The state the handlers share.
    std::string AddonFolder;
    comments::CommentList CommentList;
    // Why the last refresh did not list the addon folder whole; the lists then show only part of
    // it, so nothing is saved or applied from them.
    std::optional<platform::Reason> ListingProblem;
    // No game was found, which the empty lists already say of the folder it would have had.
    bool GameMissing = false;
    std::string CurrentAddon;
    // The comment of CurrentAddon that the editor was given (nothing when the list held none), so
    // that a save learns whether another program changed it since.
    std::optional<std::string> ShownComment;

    // The game wherever it was found, once per start; the code page is that of its prefix.
    game::Discovery Found = game::Discover(game::PlacesOfThisSystem());
    // The code page of the comment files, the configuration files and the addons' configs.
    platform::CodePageCodec Codec{platform::GameCodePage(game::GamePrefix(Found))};
    // The folder last picked with "Other", kept in the settings.
    std::string OtherFolder;
    // Where every change to the addon folders is written before it is made.
    journal::Journal Journal = journal::Journal::OfThisUser();

    comments::CommentStyle CommentStyle() const;
    int DirectoryIndex() const;

private:
    void CreateControls();
    void CreateMenus();
    void AnchorControls();
    void SetTabOrder();
    void WireEvents();
    void SetAddonFolder(std::string folder);
    void WireFolderWatch();
    // Moves the watch to the addon folder and the comment file of the chosen style.
    void WatchAddonFolder();
    void ListAddonFolder(AddonListModel::Unchanged unchanged);
    // Says in the empty lists that the game was not found, or takes the note away.
    void ShowGameMissing(bool missing);
    // Says why the folder was not listed whole, in a box and in the lists if they are empty.
    void ShowListingProblem();
    // Says it in the lists only, and gives the text for a box, if any.
    std::optional<std::string> NoteListingProblem();
    // Refuses, with the reason, an action that would take the lists for the whole folder.
    void RequireWholeListing() const;
    void WireHideAndUnhide();
    void WireComments();
    void WireConfiguration();
    void WireAddonInfo();
    void WireFileOperations();
    void WireInstallation();
    void WireCheck();
    void WireFind();
    void CreateLanguageMenu();
    void WireLanguage();
    void WireJournal();
    // Narrows both lists to the find's text, or shows them whole for none.
    void ApplyFind();
    // The lists' names or the comments changed, so what a find compares is made anew.
    void FindablesChanged();
    void CreateGameMenu();
    void WirePlay();
    // What would run to start the game, or why it cannot, for the chosen set and the server.
    platform::Result<launch::LaunchPlan> PlanGameStart(const std::optional<launch::Server>& join) const;
    // Checks what the game would load beside the window, asks about what it would miss, and
    // starts it; the host and port of a server are kept once it has started.
    void StartGameWith(const std::optional<launch::Server>& join);
    void WireLongWork();
    void EndLongWork();
    void AllowFolderChanges(bool allowed);
    TCheckReportForm& CheckReportWindow();
    TMissionsForm& MissionsWindowOf();
    // Copies or moves the one selected addon of a list to a path the user gives.
    void TransferAddon(const AddonListView& list, folder::Transfer transfer);
    void DeleteAddons(const AddonListView& list);
    // The target path typed or picked in Form4 for the named addon, or nothing when the dialog
    // was cancelled.
    std::optional<std::string> AskTargetPath(const QString& caption, const QString& prompt, const std::string& name);
    // Shows the failures of an operation, if any, in one message.
    void ReportFailures(const QString& heading, const std::vector<folder::FileFailure>& failures);
    using ExtensionChanger = folder::ExtensionChange (*)(const std::string& folder, const std::vector<std::string>& names,
                                                         const journal::Journal& journal,
                                                         const folder::RenameProgress& progress);
    void MoveSelection(AddonListView& source, AddonListView& destination, ExtensionChanger change);
    // The "Info" counts from the lists as they stand.
    void ShowCounts();
    // The editor's text as the comment file will hold it, once the user agreed to each change
    // that needs.
    std::optional<std::string> CommentToSave();
    // Shows the comment of CurrentAddon that the list holds, as the file holds it: nothing to save.
    void ShowCurrentComment();

    // Connects a signal to a handler that runs inside the error guard.
    template <typename Sender, typename Signal>
    void Wire(Sender* sender, Signal signal, void (TForm1::*handler)())
    {
        connect(sender, signal, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    }
    template <typename Handler>
    void Guarded(Handler&& handler)
    {
        const QScopedValueRollback running(RunningHandlers, RunningHandlers + 1);
        front::Guarded(Prompt, [&] { WordingFileErrors(std::forward<Handler>(handler)); });
    }

    front::Prompts& Prompt;
    FolderWatch* Watch = nullptr;
    LongWorker* Work = nullptr;
    // What the handler that started the work does once it has ended.
    std::function<void()> AfterWork;
    // The work has ended, with this error if any, and the rest of its handler waits for the
    // handler that runs now to end.
    bool WorkEndPending = false;
    std::exception_ptr WorkError;
    // A handler that waits for an answer runs the event loop, and the lists must not change under
    // it; what the watch saw meanwhile is followed once it ends.
    int RunningHandlers = 0;
    // The problems that a box told of, so that a refresh that follows other programs does not
    // tell the same one at each change of a folder that stays unreadable.
    std::vector<std::string> ToldProblems;
    // The "Directory" item selected before the current one, to go back to when a pick is cancelled.
    int ShownDirectory = 0;
    // Each file picker opens with the file of its own last confirmed use, not where another left off.
    std::string OpenDialog1FileName;
    std::string SaveDialog1FileName;
    std::string OpenDialog2FileName;
    std::string MissionDialogFileName;
};

} // namespace ui
