#pragma once

#include "platform/caption_order.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// The rows of one addon list: each keeps the file name as raw bytes and its size, in caption
// order. A whole refresh is added between BeginUpdate and EndUpdate and sorted once at the end.
class AddonListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    struct Row {
        std::string Name;
        platform::CaptionKey Key;
        std::uint64_t Size = 0;
    };

    // Keeps the rows in the caption order of the game's code page.
    explicit AddonListModel(unsigned codePage, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Whether an update that ends with the rows the list already holds shows them anew, which
    // takes the selection and the scroll position with it.
    enum class Unchanged { Reset, Kept };

    // An update replaces the rows by those added within it. Updates nest; only the outermost
    // EndUpdate sorts and shows the rows, as the outermost BeginUpdate asked.
    void BeginUpdate(Unchanged unchanged = Unchanged::Reset);
    void EndUpdate();
    void Add(std::string name, std::uint64_t size);

    // Adds many rows in one pass and one sort, for a move of thousands of addons.
    void InsertRows(std::vector<std::pair<std::string, std::uint64_t>> added);
    // Removes the rows at these indexes, given in ascending order.
    void RemoveRows(const std::vector<int>& rows);

    const std::string& NameAt(int row) const { return Rows[static_cast<std::size_t>(row)].Name; }
    std::uint64_t SizeAt(int row) const { return Rows[static_cast<std::size_t>(row)].Size; }
    // The row of a file name, or -1.
    int RowOf(const std::string& name) const;
    // Grows with each change of the rows, so that a caller learns whether an update made one.
    std::uint64_t Revision() const { return Revisions; }

private:
    platform::CaptionCollation Collation;
    std::vector<Row> Rows;
    std::vector<Row> Incoming;
    Unchanged IfUnchanged = Unchanged::Reset;
    int UpdateDepth = 0;
    std::uint64_t Revisions = 0;
};

} // namespace ui
