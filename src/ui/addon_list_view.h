#pragma once

#include <QTreeView>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QMenu;

namespace ui {

class AddonListModel;

// A report-style list of addons: two columns, several rows selectable, captions not editable,
// headers that sort nothing. Dragging rows onto another list, dropping files from the desktop and
// the pop-up menu are offered to the window's handlers through the hooks below.
class AddonListView final : public QTreeView {
    Q_OBJECT

public:
    AddonListView(AddonListModel* model, QWidget* parent);

    AddonListModel& Addons() const { return *Model; }
    // Selected rows in ascending order.
    std::vector<int> SelectedRows() const;
    std::vector<std::string> SelectedNames() const;
    // Selects exactly the rows of these names that the list holds.
    void SelectNames(const std::vector<std::string>& names);

    // Where the user is in the list, by name, so that it survives the rows being read anew.
    struct Place {
        std::vector<std::string> Selected;
        std::optional<std::string> Current;
        std::optional<std::string> Top;
    };
    Place CurrentPlace() const;
    // Goes back to the names of the place that the list still holds.
    void Restore(const Place& place);

    // A note painted in place of the rows while the list has none; empty for none.
    void SetEmptyNote(const QString& note);
    const QString& EmptyNote() const { return Note; }

    // Whether a drag of rows from this source may drop here.
    std::function<bool(QObject* source)> OnDragOver;
    std::function<void(QObject* source)> OnDragDrop;
    // Set on the one list that accepts files from the desktop: the local files of a drop and
    // its point, after the drop has ended.
    std::function<void(const std::vector<std::string>& files, QPoint at)> OnFilesDropped;
    // True when the request is handled and the pop-up menu must not open.
    std::function<bool()> OnContextPopup;
    QMenu* PopupMenu = nullptr;

signals:
    // Enter or Return on the current row, which a double click would also open.
    void EnterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool Accepts(const QDropEvent& event) const;

    AddonListModel* Model;
    QString Note;
};

} // namespace ui
