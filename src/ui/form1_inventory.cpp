#include "ui/form1.h"

#include "front/error_guard.h"
#include "platform/file_system.h"
#include "ui/addon_list_model.h"
#include "ui/addon_list_view.h"
#include "ui/check_report_form.h"
#include "ui/text.h"

#include <QLabel>
#include <QLocale>

#include <stdexcept>

namespace ui {

void TForm1::RefreshBtnClick()
{
    // A relative target path typed later is taken against the addon folder; a folder that cannot
    // be entered is not reported, and the search below finds nothing there.
    (void)platform::ChangeCurrentDir(AddonFolder);
    ListingProblem.clear();
    ListView1->Addons().BeginUpdate();
    ListView1->Addons().Clear();
    Search.Start();
    ListView2->Addons().BeginUpdate();
    ListView2->Addons().Clear();
    Search2.Start();
    if (CheckReport != nullptr)
        CheckReport->FolderRefreshed(AddonFolder);
    ShowListingProblem();
}

void TForm1::ShowListingProblem()
{
    // A note of an earlier refresh goes; the folder of a game that was not found is missing as a
    // rule, and the lists say so already.
    ShowGameMissing(GameMissing);
    if (ListingProblem.empty() || GameMissing)
        return;
    const std::string text = front::ErrorText(front::UnlistedFolderText(AddonFolder, ListingProblem));
    const QString note = ToDisplay(text);
    ListView1->SetEmptyNote(note);
    ListView2->SetEmptyNote(note);
    Prompt.ShowError(text);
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
