#pragma once

#include "check/mission_scan.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace platform {
class CodePageCodec;
}

namespace ui {

// The missions of a scan, one row each, growing as the scan goes; what is shown is decoded once,
// when a row comes in.
class MissionTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameColumn, IslandColumn, WhereColumn, StatusColumn, MissingColumn, ColumnCount };
    // What a column sorts by: the status by how bad it is, the rest by their text.
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit MissionTableModel(const platform::CodePageCodec& codec, QObject* parent = nullptr);

    void Clear();
    void Append(const std::vector<check::MissionResult>& results);
    [[nodiscard]] const check::MissionResult& At(int row) const { return Rows[static_cast<std::size_t>(row)].Result; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        check::MissionResult Result;
        QString Texts[ColumnCount];
    };

    const platform::CodePageCodec& Codec;
    std::vector<Row> Rows;
};

} // namespace ui
