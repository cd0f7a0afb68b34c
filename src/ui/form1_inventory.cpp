#include "ui/form1.h"

#include "front/error_guard.h"
#include "platform/file_system.h"
#include "ui/addon_list_model.h"
#include "ui/addon_list_view.h"
#include "ui/check_report_form.h"
#include "ui/folder_watch.h"
#include "ui/messages.h"
#include "ui/text.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <limits>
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
    // be entered is not reported, and the listing below finds nothing there.
    (void)platform::ChangeCurrentDir(AddonFolder);
    ListingProblem.reset();
    // One listing for both lists, the one the command line and the check read the folder by.
    const folder::AddonFolder listed = folder::ReadAddonFolder(AddonFolder, Codec.CodePage(), folder::ListOrder::Caption);
    const std::uint64_t revisions = ListView1->Addons().Revision() + ListView2->Addons().Revision();
    ListView1->Addons().BeginUpdate(unchanged);
    Search.Report(listed);
    ListView2->Addons().BeginUpdate(unchanged);
    Search2.Report(listed);
    if (ListView1->Addons().Revision() + ListView2->Addons().Revision() != revisions)
        FindablesChanged();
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
        FindablesChanged();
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
    if (!ListingProblem || GameMissing)
        return std::nullopt;
    std::string text = front::ErrorText(FromDisplay(UnlistedFolderText(AddonFolder, *ListingProblem)));
    const QString note = ToDisplay(text);
    ListView1->SetEmptyNote(note);
    ListView2->SetEmptyNote(note);
    return text;
}

void TForm1::RequireWholeListing() const
{
    if (ListingProblem)
        throw std::runtime_error(FromDisplay(UnlistedFolderText(AddonFolder, *ListingProblem)));
}

void TForm1::SearchFileFinded(const folder::FileInformations& fileFinded)
{
    ListView1->Addons().Add(fileFinded.Name, fileFinded.Size, fileFinded.Key);
}

void TForm1::Search2FileFinded(const folder::FileInformations& fileFinded)
{
    ListView2->Addons().Add(fileFinded.Name, fileFinded.Size, fileFinded.Key);
}

namespace {

enum class ListState { Active, Hidden };

// The count of the folder's files, and of those shown while a find narrows the list, with the
// digits grouped as the language groups them, which reads at a glance in a folder of thousands.
void ShowCount(QLabel& label, ListState state, std::uint64_t total, const AddonListModel& list)
{
    // No folder holds more files than a count of the translations can say.
    const int files = static_cast<int>(std::min<std::uint64_t>(total, std::numeric_limits<int>::max()));
    const QString shown = QLocale().toString(list.rowCount());
    const bool active = state == ListState::Active;
    if (list.Filtered())
        label.setText(active ? TForm1::tr("Active: %1 of %Ln files", "", files).arg(shown)
                             : TForm1::tr("Hidden: %1 of %Ln files", "", files).arg(shown));
    else
        label.setText(active ? TForm1::tr("Active: %Ln files", "", files) : TForm1::tr("Hidden: %Ln files", "", files));
    label.adjustSize();
}

constexpr int DesignedHiddenTop = 32;
constexpr int DesignedInfoHeight = 57;
constexpr int InfoBottomMargin = 9;

// A count that a find narrows can be wider than the Info box: it wraps, and the box grows down
// into the free space below it; the box is back to its designed size once the counts fit again.
void FitCounts(QGroupBox& box, QLabel& active, QLabel& hidden)
{
    const int width = box.width() - 2 * active.x();
    int top = active.y();
    for (QLabel* label : {&active, &hidden}) {
        label->move(label->x(), label == &hidden ? std::max(top, DesignedHiddenTop) : top);
        const bool wide = label->fontMetrics().horizontalAdvance(label->text()) > width;
        label->setWordWrap(wide);
        if (wide)
            label->resize(width, label->heightForWidth(width));
        else
            label->adjustSize();
        top = label->y() + label->height();
    }
    box.resize(box.width(), std::max(DesignedInfoHeight, top + InfoBottomMargin));
}

} // namespace

void TForm1::SearchStatistics(const folder::Statistics& stats)
{
    if (stats.Problem)
        ListingProblem = stats.Problem;
    ListView1->Addons().EndUpdate();
    ShowCount(*Label1, ListState::Active, stats.Files, ListView1->Addons());
    FitCounts(*GroupBox2, *Label1, *Label2);
}

void TForm1::Search2Statistics(const folder::Statistics& stats)
{
    if (stats.Problem)
        ListingProblem = stats.Problem;
    ListView2->Addons().EndUpdate();
    ShowCount(*Label2, ListState::Hidden, stats.Files, ListView2->Addons());
    FitCounts(*GroupBox2, *Label1, *Label2);
}

void TForm1::ShowCounts()
{
    ShowCount(*Label1, ListState::Active, ListView1->Addons().TotalCount(), ListView1->Addons());
    ShowCount(*Label2, ListState::Hidden, ListView2->Addons().TotalCount(), ListView2->Addons());
    FitCounts(*GroupBox2, *Label1, *Label2);
}

} // namespace ui
