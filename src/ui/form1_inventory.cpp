#include "ui/form1.h"

#include "platform/file_system.h"
#include "ui/addon_list_model.h"
#include "ui/addon_list_view.h"

#include <QLabel>

namespace ui {

void TForm1::RefreshBtnClick()
{
    // A relative target path typed later is taken against the addon folder; a folder that cannot
    // be entered is not reported, and the search below finds nothing there.
    (void)platform::ChangeCurrentDir(AddonFolder);
    ListView1->Addons().BeginUpdate();
    ListView1->Addons().Clear();
    Search.Start();
    ListView2->Addons().BeginUpdate();
    ListView2->Addons().Clear();
    Search2.Start();
}

void TForm1::SearchFileFinded(const folder::FileInformations& fileFinded)
{
    ListView1->Addons().Add(fileFinded.Name, fileFinded.Size);
}

void TForm1::Search2FileFinded(const folder::FileInformations& fileFinded)
{
    ListView2->Addons().Add(fileFinded.Name, fileFinded.Size);
}

void TForm1::SearchStatistics(const folder::Statistics& stats)
{
    Label1->setText(QStringLiteral("Active: %1 files").arg(stats.Files));
    Label1->adjustSize();
    ListView1->Addons().EndUpdate();
}

void TForm1::Search2Statistics(const folder::Statistics& stats)
{
    Label2->setText(QStringLiteral("Hidden: %1 files").arg(stats.Files));
    Label2->adjustSize();
    ListView2->Addons().EndUpdate();
}

} // namespace ui
