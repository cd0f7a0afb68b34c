/*
 * Opens the information dialog for one addon of either list, on a double click, a menu choice or
 * Enter. The handlers pick the row in two ways, by selection or by current row, and both end in
 * one opener that gives the dialog its archive and code page before running it. The dialog is
 * modal, so the handler that opened it returns only once the user has closed it.
 */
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
                   const AddonListView& list, int row)
{
    const std::string& caption = list.Addons().NameAt(row);
    infoForm.Filename->setText(ToDisplayPath(caption));
    infoForm.Filename->adjustSize();
    // Joined without a separator, so the folder must already end in one.
    infoForm.ArchivePath = addonFolder + caption;
    infoForm.SetCodec(codec);
    infoForm.exec();
    // A config text can take much memory on screen; a closed dialog gives it back.
    infoForm.Memo1->clear();
    platform::ReturnFreedMemory();
}

void OpenForFirstSelected(TInfoForm& infoForm, const std::string& addonFolder, const platform::CodePageCodec& codec,
                          const AddonListView& list)
{
    // With several rows selected only one dialog opens; with none, nothing happens.
    const auto rows = list.SelectedRows();
    if (!rows.empty())
        OpenAddonInfo(infoForm, addonFolder, codec, list, rows.front());
}

void OpenForCurrent(TInfoForm& infoForm, const std::string& addonFolder, const platform::CodePageCodec& codec,
                    const AddonListView& list)
{
    // Qt tracks the current row apart from the selection; the index is invalid when the list has
    // none.
    const QModelIndex current = list.currentIndex();
    if (current.isValid())
        OpenAddonInfo(infoForm, addonFolder, codec, list, current.row());
}

} // namespace

void TForm1::WireAddonInfo()
{
    // Wire drops the signal's arguments, so the handler goes by the selection, not by the index
    // that was double-clicked.
    Wire(ListView1, &AddonListView::doubleClicked, &TForm1::ListView1DblClick);
    Wire(ListView2, &AddonListView::doubleClicked, &TForm1::ListView2DblClick);
    Wire(Info1, &QAction::triggered, &TForm1::ListView1DblClick);
    Wire(Info2, &QAction::triggered, &TForm1::ListView2DblClick);
    Wire(ListView1, &AddonListView::EnterPressed, &TForm1::ListView1EnterPressed);
    Wire(ListView2, &AddonListView::EnterPressed, &TForm1::ListView2EnterPressed);
}

void TForm1::ListView1DblClick()
{
    OpenForFirstSelected(*InfoForm, AddonFolder, Codec, *ListView1);
}

void TForm1::ListView2DblClick()
{
    OpenForFirstSelected(*InfoForm, AddonFolder, Codec, *ListView2);
}

void TForm1::ListView1EnterPressed()
{
    OpenForCurrent(*InfoForm, AddonFolder, Codec, *ListView1);
}

void TForm1::ListView2EnterPressed()
{
    OpenForCurrent(*InfoForm, AddonFolder, Codec, *ListView2);
}

} // namespace ui
