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

// Both in caption order, the second split in shown and left out; names of equal keys in another
// order count as a change, which only shows the same rows anew.
bool SameFiles(const std::vector<AddonListModel::Row>& incoming, const std::vector<AddonListModel::Row>& shown,
               const std::vector<AddonListModel::Row>& unshown)
{
    if (incoming.size() != shown.size() + unshown.size())
        return false;
    std::size_t s = 0;
    std::size_t u = 0;
    for (const auto& row : incoming) {
        const bool fromShown = u == unshown.size() || (s < shown.size() && !RowLess(unshown[u], shown[s]));
        const auto& held = fromShown ? shown[s++] : unshown[u++];
        if (row.Name != held.Name || row.Size != held.Size)
            return false;
    }
    return true;
}

// Signals for each run of neighbouring rows keep the view's work to the rows that changed; past
// this many runs one change of the layout is cheaper than a signal and a vector shift per run.
constexpr std::size_t MostRuns = 16;

// The runs of consecutive numbers in an ascending list, as first and count.
std::vector<std::pair<int, int>> RunsOf(const std::vector<int>& rows)
{
    std::vector<std::pair<int, int>> runs;
    for (const int row : rows) {
        if (!runs.empty() && runs.back().first + runs.back().second == row)
            ++runs.back().second;
        else
            runs.emplace_back(row, 1);
    }
    return runs;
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
        return tr("Name");
    if (section == SizeColumn)
        return tr("Size");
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
    // A listing read in caption order comes sorted; only rows added otherwise need the sort.
    if (!std::is_sorted(Incoming.begin(), Incoming.end(), RowLess))
        std::sort(Incoming.begin(), Incoming.end(), RowLess);
    if (IfUnchanged == Unchanged::Kept && SameFiles(Incoming, Rows, Unshown)) {
        Incoming.clear();
        return;
    }
    beginResetModel();
    Rows.clear();
    Unshown.clear();
    for (auto& row : Incoming)
        (Shown(row) ? Rows : Unshown).push_back(std::move(row));
    endResetModel();
    ++Revisions;
    Incoming.clear();
}

void AddonListModel::Add(std::string name, std::uint64_t size, platform::CaptionKey key)
{
    if (key.empty())
        key = platform::MakeCaptionKey(name, Collation);
    Incoming.push_back({std::move(name), std::move(key), size});
}

void AddonListModel::InsertRows(std::vector<std::pair<std::string, std::uint64_t>> added)
{
    std::vector<Row> incoming;
    std::vector<Row> unshown;
    for (auto& [name, size] : added) {
        auto key = platform::MakeCaptionKey(name, Collation);
        Row row{std::move(name), std::move(key), size, NoTag};
        (Shown(row) ? incoming : unshown).push_back(std::move(row));
    }
    if (!unshown.empty()) {
        std::sort(unshown.begin(), unshown.end(), RowLess);
        std::vector<Row> merged;
        merged.reserve(Unshown.size() + unshown.size());
        std::merge(std::make_move_iterator(Unshown.begin()), std::make_move_iterator(Unshown.end()),
                   std::make_move_iterator(unshown.begin()), std::make_move_iterator(unshown.end()),
                   std::back_inserter(merged), RowLess);
        Unshown = std::move(merged);
    }
    ++Revisions;
    if (incoming.empty())
        return;
    std::sort(incoming.begin(), incoming.end(), RowLess);
    // Where each arrival goes among the rows as they stand; arrivals at one place make one run.
    std::vector<int> places;
    places.reserve(incoming.size());
    for (const Row& row : incoming)
        places.push_back(static_cast<int>(std::upper_bound(Rows.begin(), Rows.end(), row, RowLess) - Rows.begin()));
    std::vector<std::pair<int, int>> runs;
    for (const int place : places) {
        if (!runs.empty() && runs.back().first == place)
            ++runs.back().second;
        else
            runs.emplace_back(place, 1);
    }
    if (runs.size() <= MostRuns) {
        auto next = std::make_move_iterator(incoming.begin());
        int shift = 0;
        for (const auto& [place, count] : runs) {
            const int first = place + shift;
            beginInsertRows({}, first, first + count - 1);
            Rows.insert(Rows.begin() + first, next, next + count);
            endInsertRows();
            next += count;
            shift += count;
        }
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<Row> merged;
    merged.reserve(Rows.size() + incoming.size());
    std::vector<int> newRowOf(Rows.size());
    std::size_t arrival = 0;
    for (std::size_t row = 0; row <= Rows.size(); ++row) {
        while (arrival < incoming.size() && places[arrival] == static_cast<int>(row))
            merged.push_back(std::move(incoming[arrival++]));
        if (row == Rows.size())
            break;
        newRowOf[row] = static_cast<int>(merged.size());
        merged.push_back(std::move(Rows[row]));
    }
    Relayout(std::move(merged), newRowOf);
}

void AddonListModel::RemoveRows(const std::vector<int>& rows)
{
    if (rows.empty())
        return;
    ++Revisions;
    const auto runs = RunsOf(rows);
    if (runs.size() <= MostRuns) {
        // From the last, so that the runs before keep their numbers.
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            const auto [first, count] = *run;
            beginRemoveRows({}, first, first + count - 1);
            Rows.erase(Rows.begin() + first, Rows.begin() + first + count);
            endRemoveRows();
        }
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<Row> kept;
    kept.reserve(Rows.size() - rows.size());
    std::vector<int> newRowOf(Rows.size(), -1);
    auto removed = rows.begin();
    for (std::size_t row = 0; row < Rows.size(); ++row) {
        if (removed != rows.end() && *removed == static_cast<int>(row)) {
            ++removed;
            continue;
        }
        newRowOf[row] = static_cast<int>(kept.size());
        kept.push_back(std::move(Rows[row]));
    }
    Relayout(std::move(kept), newRowOf);
}

void AddonListModel::SetFilter(Filter shows)
{
    Shows = std::move(shows);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<Row> shown;
    std::vector<Row> unshown;
    shown.reserve(TotalCount());
    unshown.reserve(TotalCount());
    std::vector<int> newRowOf(Rows.size(), -1);
    std::size_t s = 0;
    std::size_t u = 0;
    while (s < Rows.size() || u < Unshown.size()) {
        const bool fromShown = u == Unshown.size() || (s < Rows.size() && !RowLess(Unshown[u], Rows[s]));
        Row& row = fromShown ? Rows[s] : Unshown[u];
        const bool show = Shown(row);
        if (fromShown && show)
            newRowOf[s] = static_cast<int>(shown.size());
        (show ? shown : unshown).push_back(std::move(row));
        if (fromShown)
            ++s;
        else
            ++u;
    }
    // Room made for every row, and far from filled, is given back.
    for (auto* list : {&shown, &unshown}) {
        if (list->capacity() > 2 * list->size() + 1024)
            list->shrink_to_fit();
    }
    Unshown = std::move(unshown);
    Relayout(std::move(shown), newRowOf);
}

void AddonListModel::TagRows(const std::function<std::uint32_t(const std::string& name)>& tagOf)
{
    for (auto* list : {&Rows, &Unshown}) {
        for (Row& row : *list)
            row.Tag = tagOf(row.Name);
    }
}

void AddonListModel::Relayout(std::vector<Row> rows, const std::vector<int>& newRowOf)
{
    Rows = std::move(rows);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        const int row = newRowOf[static_cast<std::size_t>(index.row())];
        after.push_back(row < 0 ? QModelIndex() : createIndex(row, index.column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::vector<std::string_view> AddonListModel::AllNames() const
{
    std::vector<std::string_view> names;
    names.reserve(TotalCount());
    std::size_t s = 0;
    std::size_t u = 0;
    while (s < Rows.size() || u < Unshown.size()) {
        const bool fromShown = u == Unshown.size() || (s < Rows.size() && !RowLess(Unshown[u], Rows[s]));
        names.push_back(fromShown ? Rows[s++].Name : Unshown[u++].Name);
    }
    return names;
}

int AddonListModel::RowOf(const std::string& name) const
{
    const Row probe{name, platform::MakeCaptionKey(name, Collation), 0, NoTag};
    const auto found = std::lower_bound(Rows.begin(), Rows.end(), probe, RowLess);
    if (found == Rows.end() || found->Name != name)
        return -1;
    return static_cast<int>(found - Rows.begin());
}

} // namespace ui
