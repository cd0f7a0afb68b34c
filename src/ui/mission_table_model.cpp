#include "ui/mission_table_model.h"

#include "platform/text_codec.h"
#include "ui/text.h"

namespace ui {

MissionTableModel::MissionTableModel(const platform::CodePageCodec& codec, QObject* parent)
    : QAbstractTableModel(parent), Codec(codec)
{
}

void MissionTableModel::Clear()
{
    beginResetModel();
    Rows.clear();
    endResetModel();
}

void MissionTableModel::Append(const std::vector<check::MissionResult>& results)
{
    if (results.empty())
        return;
    const int first = static_cast<int>(Rows.size());
    beginInsertRows({}, first, first + static_cast<int>(results.size()) - 1);
    for (const check::MissionResult& result : results) {
        Row row{result, {}};
        row.Texts[NameColumn] = ToDisplay(result.Mission.Name);
        row.Texts[IslandColumn] = ToDisplay(result.Mission.Island);
        row.Texts[WhereColumn] = ToDisplay(result.Mission.Where);
        row.Texts[StatusColumn] = QString::fromLatin1(check::MissionStatusText(result.Verdict.Status));
        row.Texts[MissingColumn] = QString::fromStdString(check::MissingText(result.Verdict, Codec));
        Rows.push_back(std::move(row));
    }
    endInsertRows();
}

int MissionTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(Rows.size());
}

int MissionTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MissionTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = Rows[static_cast<std::size_t>(index.row())];
    if (role == SortRole && index.column() == StatusColumn)
        return static_cast<int>(row.Result.Verdict.Status);
    if (role == Qt::DisplayRole || role == SortRole || role == Qt::ToolTipRole)
        return row.Texts[index.column()];
    return {};
}

QVariant MissionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const titles[ColumnCount] = {"Mission", "Island", "Where", "Status", "Missing"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return QString::fromLatin1(titles[section]);
}

} // namespace ui
