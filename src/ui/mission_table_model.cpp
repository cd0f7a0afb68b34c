#include "ui/mission_table_model.h"

#include "platform/text_codec.h"
#include "ui/mission_wording.h"
#include "ui/text.h"

#include <QRegularExpression>
#include <QStringList>

namespace ui {

namespace {

QString StatusText(check::MissionStatus status)
{
    switch (status) {
    case check::MissionStatus::Playable: return MissionTableModel::tr("playable");
    case check::MissionStatus::NeedsHidden: return MissionTableModel::tr("needs hidden addons");
    case check::MissionStatus::NeedsMissing: return MissionTableModel::tr("needs classes found nowhere");
    case check::MissionStatus::Unreadable: return MissionTableModel::tr("cannot be read");
    }
    return {};
}

// What the mission lacks: the classes found nowhere, then those that hidden addons provide with
// the addons to unhide, then those not known; for a mission that cannot be read, the first line
// of the reason.
QString LackedText(const check::MissionVerdict& verdict, const platform::CodePageCodec& codec)
{
    if (verdict.Status == check::MissionStatus::Unreadable) {
        const QString problem = MissionProblemText(verdict.Problem, verdict.Fault, codec);
        return problem.left(problem.indexOf(QRegularExpression(QStringLiteral("[\r\n]"))));
    }
    const auto classes = [&](const std::vector<std::string>& names) {
        QStringList shown;
        for (const std::string& name : names)
            shown << QString::fromStdString(codec.ToUtf8(name));
        return shown.join(QStringLiteral(", "));
    };
    QStringList archives;
    for (const check::HiddenArchive& archive : verdict.Unhide)
        archives << QString::fromStdString(platform::FileNameToUtf8(codec, archive.FileName));
    QStringList parts;
    if (!verdict.Nowhere.empty())
        parts << classes(verdict.Nowhere);
    if (!verdict.HiddenClasses.empty())
        parts << MissionTableModel::tr("%1 (unhide %2)").arg(classes(verdict.HiddenClasses), archives.join(QStringLiteral(", ")));
    if (!verdict.NotKnown.empty())
        parts << MissionTableModel::tr("%1 (not known: the game's own config was not found)").arg(classes(verdict.NotKnown));
    return parts.join(QStringLiteral("; "));
}

} // namespace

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
        // The remaster's user data is named in the window's language; every other place by its folders.
        row.Texts[WhereColumn] = result.Mission.Root == check::MissionRoot::UserData
            ? tr("user data/%1").arg(ToDisplay(result.Mission.Below))
            : ToDisplay(result.Mission.Where);
        row.Texts[StatusColumn] = StatusText(result.Verdict.Status);
        row.Texts[MissingColumn] = LackedText(result.Verdict, Codec);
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
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn: return tr("Mission");
    case IslandColumn: return tr("Island");
    case WhereColumn: return tr("Where");
    case StatusColumn: return tr("Status");
    case MissingColumn: return tr("Missing");
    default: return {};
    }
}

} // namespace ui
