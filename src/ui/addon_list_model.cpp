#include "ui/addon_list_model.h"

#include "folder/size_text.h"
#include "ui/text.h"

#include <algorithm>

namespace ui {

namespace {

constexpr int NameColumn = 0;
constexpr int SizeColumn = 1;

bool RowLess(const AddonListModel::Row& a, const AddonListModel::Row& b)
{
    return platform::CaptionLess(a.Key, b.Key);
}

// Both in caption order; names of equal keys in another order count as a change, which only
// shows the same rows anew.
bool SameFiles(const std::vector<AddonListModel::Row>& a, const std::vector<AddonListModel::Row>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.Name == y.Name && x.Size == y.Size;
    });
}

} // namespace

AddonListModel::AddonListModel(unsigned codePage, QObject* parent)
    : QAbstractTableModel(parent), Collation(codePage)
{
}

int AddonListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(Rows.size());
}

int AddonListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant AddonListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = Rows[static_cast<std::size_t>(index.row())];
    if (index.column() == NameColumn)
        return ToDisplayPath(row.Name);
    return QString::fromStdString(folder::FormatSize(row.Size));
}

QVariant AddonListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == NameColumn)
        return QStringLiteral("Name");
    if (section == SizeColumn)
        return QStringLiteral("Size");
    return {};
}

Qt::ItemFlags AddonListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

void AddonListModel::BeginUpdate(Unchanged unchanged)
{
    if (UpdateDepth++ > 0)
        return;
    Incoming.clear();
    IfUnchanged = unchanged;
}

void AddonListModel::EndUpdate()
{
    if (UpdateDepth == 0 || --UpdateDepth > 0)
        return;
    std::sort(Incoming.begin(), Incoming.end(), RowLess);
    if (IfUnchanged == Unchanged::Kept && SameFiles(Incoming, Rows)) {
        Incoming.clear();
        return;
    }
    beginResetModel();
    Rows.swap(Incoming);
    endResetModel();
    ++Revisions;
    Incoming.clear();
}

void AddonListModel::Add(std::string name, std::uint64_t size)
{
    auto key = platform::MakeCaptionKey(name, Collation);
    Incoming.push_back({std::move(name), std::move(key), size});
}

void AddonListModel::InsertRows(std::vector<std::pair<std::string, std::uint64_t>> added)
{
    std::vector<Row> incoming;
    incoming.reserve(added.size());
    for (auto& [name, size] : added) {
        auto key = platform::MakeCaptionKey(name, Collation);
        incoming.push_back({std::move(name), std::move(key), size});
    }
    std::sort(incoming.begin(), incoming.end(), RowLess);
    std::vector<Row> merged;
    merged.reserve(Rows.size() + incoming.size());
    std::merge(std::make_move_iterator(Rows.begin()), std::make_move_iterator(Rows.end()),
               std::make_move_iterator(incoming.begin()), std::make_move_iterator(incoming.end()),
               std::back_inserter(merged), RowLess);
    beginResetModel();
    Rows = std::move(merged);
    endResetModel();
    ++Revisions;
}

void AddonListModel::RemoveRows(const std::vector<int>& rows)
{
    beginResetModel();
    std::size_t kept = 0;
    auto removed = rows.begin();
    for (std::size_t row = 0; row < Rows.size(); ++row) {
        if (removed != rows.end() && *removed == static_cast<int>(row)) {
            ++removed;
            continue;
        }
        if (kept != row)
            Rows[kept] = std::move(Rows[row]);
        ++kept;
    }
    Rows.resize(kept);
    endResetModel();
    ++Revisions;
}

int AddonListModel::RowOf(const std::string& name) const
{
    const Row probe{name, platform::MakeCaptionKey(name, Collation), 0};
    const auto found = std::lower_bound(Rows.begin(), Rows.end(), probe, RowLess);
    if (found == Rows.end() || found->Name != name)
        return -1;
    return static_cast<int>(found - Rows.begin());
}

} // namespace ui
