#include "ui/form1.h"

#include "ui/addon_list_model.h"
#include "ui/addon_list_view.h"
#include "ui/info_form.h"
#include "ui/text.h"

#include <QLabel>

namespace ui {

namespace {

// The dialog reads the archive itself when it opens; the opener only says which one.
void OpenAddonInfo(TInfoForm& infoForm, const std::string& addonFolder, const AddonListView& list)
{
    const auto rows = list.SelectedRows();
    if (rows.empty())
        return;
    const std::string& caption = list.Addons().NameAt(rows.front());
    infoForm.Filename->setText(ToDisplayPath(caption));
    infoForm.Filename->adjustSize();
    infoForm.ArchivePath = addonFolder + caption;
    infoForm.exec();
}

} // namespace

void TForm1::WireAddonInfo()
{
    Wire(ListView1, &AddonListView::doubleClicked, &TForm1::ListView1DblClick);
    Wire(ListView2, &AddonListView::doubleClicked, &TForm1::ListView2DblClick);
}

void TForm1::ListView1DblClick()
{
    OpenAddonInfo(*InfoForm, AddonFolder, *ListView1);
}

void TForm1::ListView2DblClick()
{
    OpenAddonInfo(*InfoForm, AddonFolder, *ListView2);
}

} // namespace ui
