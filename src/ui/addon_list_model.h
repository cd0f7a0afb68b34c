#pragma once

#include "platform/caption_order.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The rows of one addon list: each keeps the file name as raw bytes and its size, in caption
// order. A whole refresh is added between BeginUpdate and EndUpdate and sorted once at the end.
//
// A filter may leave rows out: those are kept aside, in caption order too, so that the rows the
// view sees are exactly the shown ones and a row number always means a shown row.
class AddonListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr std::uint32_t NoTag = UINT32_MAX;

    struct Row {
        std::string Name;
        platform::CaptionKey Key;
        std::uint64_t Size = 0;
        // What a caller keeps of the row elsewhere (a find, where its folded texts are), so that
        // a filter reaches them without looking the name up; NoTag for a row added since.
        std::uint32_t Tag = NoTag;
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
    // A row with the caption key that a listing made already in this model's code page; one is
    // made when the key given is empty.
    void Add(std::string name, std::uint64_t size, platform::CaptionKey key = {});

    // Adds rows in place, in one pass and one sort; rows the filter leaves out are kept aside.
    void InsertRows(std::vector<std::pair<std::string, std::uint64_t>> added);
    // Removes the shown rows at these indexes, given in ascending order.
    void RemoveRows(const std::vector<int>& rows);

    using Filter = std::function<bool(const Row& row)>;
    // Which rows to show; an empty one shows every row. Applied at once, and to each row added
    // later; the shown rows that stay keep their selection.
    void SetFilter(Filter shows);
    // Sets the tag of every row, shown or not.
    void TagRows(const std::function<std::uint32_t(const std::string& name)>& tagOf);
    bool Filtered() const { return static_cast<bool>(Shows); }

    const std::string& NameAt(int row) const { return Rows[static_cast<std::size_t>(row)].Name; }
    std::uint64_t SizeAt(int row) const { return Rows[static_cast<std::size_t>(row)].Size; }
    // The shown row of a file name, or -1.
    int RowOf(const std::string& name) const;
    // Shown and left out.
    std::size_t TotalCount() const { return Rows.size() + Unshown.size(); }
    // Every file name, shown or not, in caption order; valid until the rows change.
    std::vector<std::string_view> AllNames() const;
    // Grows with each change of the rows, so that a caller learns whether an update made one.
    std::uint64_t Revision() const { return Revisions; }

private:
    bool Shown(const Row& row) const { return !Shows || Shows(row); }
    // Ends a change of many scattered places, begun with layoutAboutToBeChanged, in one step: each
    // persistent index (and so the view's selection and current row) follows its row to the
    // place newRowOf gives it, or goes with it.
    void Relayout(std::vector<Row> rows, const std::vector<int>& newRowOf);

    platform::CaptionCollation Collation;
    std::vector<Row> Rows;
    std::vector<Row> Unshown;
    std::vector<Row> Incoming;
    Filter Shows;
    Unchanged IfUnchanged = Unchanged::Reset;
    int UpdateDepth = 0;
    std::uint64_t Revisions = 0;
};

} // namespace ui
