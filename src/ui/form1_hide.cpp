#include "ui/form1.h"

#include "folder/extension_change.h"
#include "ui/addon_find_bar.h"
#include "ui/addon_list_model.h"
#include "ui/addon_list_view.h"

#include <QAction>
#include <QPushButton>

namespace ui {

void TForm1::WireHideAndUnhide()
{
    Wire(Hbtn, &QPushButton::clicked, &TForm1::HbtnClick);
    Wire(Hide1, &QAction::triggered, &TForm1::HbtnClick);
    Wire(UHBtn, &QPushButton::clicked, &TForm1::UHBtnClick);
    Wire(MenuItem1, &QAction::triggered, &TForm1::UHBtnClick);
    ListView1->OnDragOver = [this](QObject* source) { return ListView1DragOver(source); };
    ListView2->OnDragOver = [this](QObject* source) { return ListView2DragOver(source); };
    ListView1->OnDragDrop = [this](QObject*) { Guarded([this] { ListView1DragDrop(); }); };
    ListView2->OnDragDrop = [this](QObject*) { Guarded([this] { ListView2DragDrop(); }); };
    ListView1->PopupMenu = PopupMenu1;
    ListView2->PopupMenu = PopupMenu2;
    ListView1->OnContextPopup = [this] { return ListView1ContextPopup(*ListView1); };
    ListView2->OnContextPopup = [this] { return ListView1ContextPopup(*ListView2); };
}

void TForm1::HbtnClick()
{
    MoveSelection(*ListView1, *ListView2, &folder::HideAddons);
}

void TForm1::UHBtnClick()
{
    MoveSelection(*ListView2, *ListView1, &folder::UnhideAddons);
}

bool TForm1::ListView1DragOver(QObject* source) const
{
    return source == ListView2;
}

bool TForm1::ListView2DragOver(QObject* source) const
{
    return source == ListView1;
}

void TForm1::ListView1DragDrop()
{
    UHBtnClick();
}

void TForm1::ListView2DragDrop()
{
    HbtnClick();
}

bool TForm1::ListView1ContextPopup(const AddonListView& sender) const
{
    return sender.SelectedRows().empty();
}

void TForm1::MoveSelection(AddonListView& source, AddonListView& destination, ExtensionChanger change)
{
    // The check report's fix comes here too, while its buttons stay usable during a copy.
    if (LongWorkRunning())
        return;
    const auto rows = source.SelectedRows();
    if (rows.empty())
        return;
    AddonListModel& from = source.Addons();
    std::vector<std::string> names;
    names.reserve(rows.size());
    for (const int row : rows)
        names.push_back(from.NameAt(row));

    auto changed = change(AddonFolder, names, Journal, {});

    // A row moves only when its file was renamed. The models move the rows in place, so both
    // lists keep their selection by themselves: the rows that stay keep theirs.
    std::vector<int> movedRows;
    std::vector<std::pair<std::string, std::uint64_t>> arrivals;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!changed.NewNames[i])
            continue;
        if (FindBar->Findable.Valid())
            FindBar->Findable.Rename(names[i], *changed.NewNames[i], Codec);
        movedRows.push_back(rows[i]);
        arrivals.emplace_back(std::move(*changed.NewNames[i]), from.SizeAt(rows[i]));
    }
    destination.Addons().InsertRows(std::move(arrivals));
    from.RemoveRows(movedRows);
    ShowCounts();

    ReportFailures(tr("These files were not renamed:"), changed.Failures);
}

} // namespace ui
