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

    // Updates nest; only the outermost EndUpdate sorts and shows the rows. Clear and Add are
    // called within an update.
    void BeginUpdate();
    void EndUpdate();
    void Clear();
    void Add(std::string name, std::uint64_t size);

    // Adds many rows in one pass and one sort, for a move of thousands of addons.
    void InsertRows(std::vector<std::pair<std::string, std::uint64_t>> added);
    // Removes the rows at these indexes, given in ascending order.
    void RemoveRows(const std::vector<int>& rows);

    const std::string& NameAt(int row) const { return Rows[static_cast<std::size_t>(row)].Name; }
    std::uint64_t SizeAt(int row) const { return Rows[static_cast<std::size_t>(row)].Size; }
    // The row of a file name, or -1.
    int RowOf(const std::string& name) const;

private:
    platform::CaptionCollation Collation;
    std::vector<Row> Rows;
    int UpdateDepth = 0;
};

} // namespace ui
