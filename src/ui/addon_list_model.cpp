#include "ui/addon_list_model.h"

#include "folder/size_text.h"
#include "ui/text.h"

#include <algorithm>

namespace ui {

namespace {

constexpr int NameColumn = 0;
constexpr int SizeColumn = 1;

} // namespace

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

void AddonListModel::BeginUpdate()
{
    if (UpdateDepth++ == 0)
        beginResetModel();
}

void AddonListModel::EndUpdate()
{
    if (UpdateDepth == 0 || --UpdateDepth > 0)
        return;
    std::sort(Rows.begin(), Rows.end(),
              [](const Row& a, const Row& b) { return platform::CaptionLess(a.Key, b.Key); });
    endResetModel();
}

void AddonListModel::Clear()
{
    Rows.clear();
}

void AddonListModel::Add(std::string name, std::uint64_t size)
{
    auto key = platform::MakeCaptionKey(name);
    Rows.push_back({std::move(name), std::move(key), size});
}

} // namespace ui
