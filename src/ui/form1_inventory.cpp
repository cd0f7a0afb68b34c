#include "ui/form1.h"

#include "front/error_guard.h"
#include "platform/file_system.h"
#include "ui/addon_list_model.h"
#include "ui/addon_list_view.h"
#include "ui/check_report_form.h"
#include "ui/folder_watch.h"
#include "ui/text.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <stdexcept>

namespace ui {

void TForm1::RefreshBtnClick()
{
    ListAddonFolder(AddonListModel::Unchanged::Reset);
    if (CheckReport != nullptr)
        CheckReport->FolderRefreshed(AddonFolder);
    ShowListingProblem();
}

void TForm1::ListAddonFolder(AddonListModel::Unchanged unchanged)
{
    // A relative target path typed later is taken against the addon folder; a folder that cannot
    // be entered is not reported, and the search below finds nothing there.
    (void)platform::ChangeCurrentDir(AddonFolder);
    ListingProblem.clear();
    ListView1->Addons().BeginUpdate(unchanged);
    Search.Start();
    ListView2->Addons().BeginUpdate(unchanged);
    Search2.Start();
}

void TForm1::WireFolderWatch()
{
    Watch = new FolderWatch(this);
    connect(Watch, &FolderWatch::Changed, this, [this] {
        if (RunningHandlers > 0 || LongWorkRunning()) {
            Watch->ReportLater();
            return;
        }
        Guarded([this] { FollowAddonFolder(); });
    });
}

void TForm1::WatchAddonFolder()
{
    Watch->Follow(AddonFolder, comments::CommentFilePath(AddonFolder, CommentStyle()));
}

void TForm1::FollowAddonFolder()
{
    struct Followed {
        AddonListView* List;
        AddonListView::Place Place;
        std::uint64_t Revision;
    };
    std::vector<Followed> lists;
    for (AddonListView* list : {ListView1, ListView2})
        lists.push_back({list, list->CurrentPlace(), list->Addons().Revision()});
    // The window's own changes are in the lists already, and a list that reads as it stands keeps
    // its rows, so that following them costs one listing and changes nothing.
    ListAddonFolder(AddonListModel::Unchanged::Kept);
    bool changed = false;
    for (const Followed& followed : lists) {
        if (followed.List->Addons().Revision() == followed.Revision)
            continue;
        changed = true;
        followed.List->Restore(followed.Place);
    }
    if (changed && CheckReport != nullptr)
        CheckReport->FolderRefreshed(AddonFolder);

    std::vector<std::string> problems;
    if (auto text = NoteListingProblem())
        problems.push_back(std::move(*text));
    try {
        // A comment file that another program removed holds no comments, which is no error.
        CommentList = comments::LoadExistingComments(AddonFolder, CommentStyle()).Entries;
        // An edit not saved yet stays as typed, with the comment it began from, so that its save
        // still asks before it overwrites what another program saved meanwhile.
        if (!SaveBtn->isEnabled())
            ShowCurrentComment();
    } catch (const std::exception& error) {
        problems.push_back(front::ErrorText(error.what()));
    }
    for (const auto& problem : problems) {
        if (std::find(ToldProblems.begin(), ToldProblems.end(), problem) == ToldProblems.end())
            Prompt.ShowError(problem);
    }
    // A problem that went away is told again when it comes back.
    ToldProblems = std::move(problems);
}

void TForm1::ShowListingProblem()
{
    const auto text = NoteListingProblem();
    if (!text)
        return;
    Prompt.ShowError(*text);
    if (std::find(ToldProblems.begin(), ToldProblems.end(), *text) == ToldProblems.end())
        ToldProblems.push_back(*text);
}

std::optional<std::string> TForm1::NoteListingProblem()
{
    // A note of an earlier refresh goes; the folder of a game that was not found is missing as a
    // rule, and the lists say so already.
    ShowGameMissing(GameMissing);
    if (ListingProblem.empty() || GameMissing)
        return std::nullopt;
    std::string text = front::ErrorText(front::UnlistedFolderText(AddonFolder, ListingProblem));
    const QString note = ToDisplay(text);
    ListView1->SetEmptyNote(note);
    ListView2->SetEmptyNote(note);
    return text;
}

void TForm1::RequireWholeListing() const
{
    if (!ListingProblem.empty())
        throw std::runtime_error(front::UnlistedFolderText(AddonFolder, ListingProblem));
}

void TForm1::SearchFileFinded(const folder::FileInformations& fileFinded)
{
    ListView1->Addons().Add(fileFinded.Name, fileFinded.Size);
}

void TForm1::Search2FileFinded(const folder::FileInformations& fileFinded)
{
    ListView2->Addons().Add(fileFinded.Name, fileFinded.Size);
}

namespace {

void ShowCount(QLabel& label, const char* state, std::uint64_t files)
{
    // Grouped digits read at a glance in a folder of thousands.
    label.setText(QStringLiteral("%1: %2 files").arg(QLatin1String(state), QLocale(QLocale::English).toString(files)));
    label.adjustSize();
}

} // namespace

void TForm1::SearchStatistics(const folder::Statistics& stats)
{
    if (!stats.Problem.empty())
        ListingProblem = stats.Problem;
    ShowCount(*Label1, "Active", stats.Files);
    ListView1->Addons().EndUpdate();
}

void TForm1::Search2Statistics(const folder::Statistics& stats)
{
    if (!stats.Problem.empty())
        ListingProblem = stats.Problem;
    ShowCount(*Label2, "Hidden", stats.Files);
    ListView2->Addons().EndUpdate();
}

void TForm1::ShowCounts()
{
    ShowCount(*Label1, "Active", static_cast<std::uint64_t>(ListView1->Addons().rowCount()));
    ShowCount(*Label2, "Hidden", static_cast<std::uint64_t>(ListView2->Addons().rowCount()));
}

} // namespace ui
