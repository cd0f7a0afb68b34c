#include "ui/addon_list_view.h"

#include "platform/file_system.h"
#include "ui/addon_list_model.h"
#include "ui/text.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace ui {

AddonListView::AddonListView(AddonListModel* model, QWidget* parent) : QTreeView(parent), Model(model)
{
    setModel(model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    setColumnWidth(0, 150);
    setColumnWidth(1, 70);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
}

void AddonListView::SetEmptyNote(const QString& note)
{
    Note = note;
    viewport()->update();
}

void AddonListView::paintEvent(QPaintEvent* event)
{
    QTreeView::paintEvent(event);
    if (Note.isEmpty() || Model->rowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(viewport()->rect().adjusted(6, 6, -6, -6), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, Note);
}

std::vector<int> AddonListView::SelectedRows() const
{
    // Read from the ranges: asking the selection model row by row costs the square of their number.
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::vector<std::string> AddonListView::SelectedNames() const
{
    std::vector<std::string> names;
    for (const int row : SelectedRows())
        names.push_back(Model->NameAt(row));
    return names;
}

void AddonListView::SelectNames(const std::vector<std::string>& names)
{
    std::vector<int> rows;
    for (const auto& name : names) {
        if (const int row = Model->RowOf(name); row >= 0)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    // Neighbouring rows are selected as one range, so that a large selection is made at once.
    QItemSelection selection;
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t last = first;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        selection.select(Model->index(rows[first], 0), Model->index(rows[last], Model->columnCount() - 1));
        first = last + 1;
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

AddonListView::Place AddonListView::CurrentPlace() const
{
    Place place{SelectedNames(), std::nullopt, std::nullopt};
    if (const QModelIndex current = currentIndex(); current.isValid())
        place.Current = Model->NameAt(current.row());
    if (const QModelIndex top = indexAt(QPoint(0, 0)); top.isValid())
        place.Top = Model->NameAt(top.row());
    return place;
}

void AddonListView::Restore(const Place& place)
{
    // The selection comes first: with no current row yet, the window takes it for no choice of
    // the user's and shows no other comment.
    SelectNames(place.Selected);
    if (place.Current) {
        if (const int row = Model->RowOf(*place.Current); row >= 0)
            selectionModel()->setCurrentIndex(Model->index(row, 0), QItemSelectionModel::NoUpdate);
    }
    if (place.Top) {
        if (const int row = Model->RowOf(*place.Top); row >= 0)
            scrollTo(Model->index(row, 0), QAbstractItemView::PositionAtTop);
    }
}

bool AddonListView::Accepts(const QDropEvent& event) const
{
    // The window refuses drops while its folder is busy.
    if (!acceptDrops())
        return false;
    if (event.source() == nullptr)
        return OnFilesDropped && event.mimeData()->hasUrls();
    return OnDragOver && OnDragOver(event.source());
}

void AddonListView::dragEnterEvent(QDragEnterEvent* event)
{
    if (Accepts(*event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void AddonListView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!Accepts(*event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void AddonListView::dropEvent(QDropEvent* event)
{
    if (!Accepts(*event)) {
        event->ignore();
        return;
    }
    // A copy, never a move: the rows are moved by the handler, not by the view.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The handlers run once the drop has ended, so that their questions do not hold up the
    // program the drag came from.
    if (QObject* source = event->source()) {
        QTimer::singleShot(0, this, [this, source] { OnDragDrop(source); });
        return;
    }
    std::vector<std::string> files;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (!url.isLocalFile())
            continue;
        auto path = FromDisplayPath(url.toLocalFile());
        if (platform::IsFile(path))
            files.push_back(std::move(path));
    }
    const QPoint at = event->position().toPoint();
    QTimer::singleShot(0, this, [this, files = std::move(files), at] { OnFilesDropped(files, at); });
}

// The base class would also report Enter as an activation, which a double click reports too; one
// signal of our own keeps the two from opening the same thing twice.
void AddonListView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || !currentIndex().isValid()) {
        QTreeView::keyPressEvent(event);
        return;
    }
    event->accept();
    emit EnterPressed();
}

void AddonListView::contextMenuEvent(QContextMenuEvent* event)
{
    if (PopupMenu == nullptr || (OnContextPopup && OnContextPopup()))
        return;
    PopupMenu->exec(event->globalPos());
}

} // namespace ui
