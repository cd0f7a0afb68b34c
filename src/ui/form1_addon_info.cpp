#include "ui/form1.h"

#include "platform/freed_memory.h"
#include "ui/addon_list_model.h"
#include "ui/addon_list_view.h"
#include "ui/info_form.h"
#include "ui/text.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace ui {

namespace {

// The dialog reads the archive itself when it opens; the opener only says which one, and in
// which code page its text is.
void OpenAddonInfo(TInfoForm& infoForm, const std::string& addonFolder, const platform::CodePageCodec& codec,
                   const AddonListView& list)
{
    const auto rows = list.SelectedRows();
    if (rows.empty())
        return;
    const std::string& caption = list.Addons().NameAt(rows.front());
    infoForm.Filename->setText(ToDisplayPath(caption));
    infoForm.Filename->adjustSize();
    infoForm.ArchivePath = addonFolder + caption;
    infoForm.SetCodec(codec);
    infoForm.exec();
    // A config text can take much memory on screen; a closed dialog gives it back.
    infoForm.Memo1->clear();
    platform::ReturnFreedMemory();
}

} // namespace

void TForm1::WireAddonInfo()
{
    Wire(ListView1, &AddonListView::doubleClicked, &TForm1::ListView1DblClick);
    Wire(ListView2, &AddonListView::doubleClicked, &TForm1::ListView2DblClick);
}

void TForm1::ListView1DblClick()
{
    OpenAddonInfo(*InfoForm, AddonFolder, Codec, *ListView1);
}

void TForm1::ListView2DblClick()
{
    OpenAddonInfo(*InfoForm, AddonFolder, Codec, *ListView2);
}

} // namespace ui
