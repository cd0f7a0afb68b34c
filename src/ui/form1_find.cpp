#include "ui/form1.h"

#include "ui/addon_find_bar.h"
#include "ui/addon_list_model.h"
#include "ui/addon_list_view.h"

#include <QAction>
#include <QLineEdit>

#include <memory>

namespace ui {

void TForm1::WireFind()
{
    Wire(Find1, &QAction::triggered, &TForm1::Find1Click);
    Wire(FindBar->FindEdit, &QLineEdit::textChanged, &TForm1::FindEditChange);
    Wire(FindBar, &AddonFindBar::CloseRequested, &TForm1::FindBarClose);
}

void TForm1::Find1Click()
{
    FindBar->show();
    FindBar->FindEdit->setFocus();
    FindBar->FindEdit->selectAll();
}

void TForm1::FindEditChange()
{
    ApplyFind();
}

void TForm1::FindBarClose()
{
    FindBar->FindEdit->clear();
    FindBar->hide();
    // The rows chosen while the lists were narrowed stay in sight among all the others.
    for (AddonListView* list : {ListView1, ListView2}) {
        if (const QModelIndex current = list->currentIndex(); current.isValid())
            list->scrollTo(current);
    }
    ListView1->setFocus();
}

void TForm1::ApplyFind()
{
    const QByteArray typed = FindBar->FindEdit->text().toUtf8();
    if (typed.isEmpty()) {
        for (AddonListView* list : {ListView1, ListView2}) {
            if (list->Addons().Filtered())
                list->Addons().SetFilter({});
        }
        ShowCounts();
        return;
    }
    FindableAddons& findable = FindBar->Findable;
    if (!findable.Valid())
        findable.Make(CommentList, CommentStyle(), Codec, ListView1->Addons(), ListView2->Addons());
    const auto find = std::make_shared<const folder::AddonFind>(std::string_view(typed.constData(), typed.size()), Codec);
    // A name that came after the findable forms were made (none does between a refresh and the
    // remaking) is shown rather than hidden from the user.
    const auto shows = [find, &findable](const AddonListModel::Row& row) {
        const folder::FindableAddon* addon = findable.Find(row.Name, row.Tag);
        return addon == nullptr || find->Matches(*addon);
    };
    ListView1->Addons().SetFilter(shows);
    ListView2->Addons().SetFilter(shows);
    ShowCounts();
}

void TForm1::FindablesChanged()
{
    FindBar->Findable.Invalidate();
    if (!FindBar->FindEdit->text().isEmpty())
        ApplyFind();
}

} // namespace ui
