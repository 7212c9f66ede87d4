/*
 * Shows two confusion tables side by side, one row per chord, with the row number used as the
 * chord's index in both. setTables copies the tables in. data works out each share when a view
 * asks, so new answers show only after the next setTables.
 */
#include "teaching/ChordAccuracyModel.h"

void ChordAccuracyModel::setTables(const ConfusionTable& week, const ConfusionTable& all)
{
    beginResetModel();
    week_ = week;
    all_ = all;
    endResetModel();
}

int ChordAccuracyModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ConfusionTable::kChords;
}

int ChordAccuracyModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ChordAccuracyModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    const int c = index.row();
    if (index.column() == Chord)
        return ConfusionTable::columnName(c);
    const ConfusionTable& t = index.column() == ThisWeek ? week_ : all_;
    const int n = t.total(c);
    // A chord with no entries has no accuracy to show; the dash keeps it apart from a chord
    // answered wrong each time, which reads 0%.
    if (n == 0)
        return QStringLiteral("-");
    // An accuracy of 0.756 over 41 reads "76% of 41".
    return tr("%1% of %2").arg(qRound(100 * t.accuracy(c))).arg(n);
}

QVariant ChordAccuracyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Chord:
        return tr("Chord played");
    case ThisWeek:
        return tr("This week");
    case AllTime:
        return tr("All time");
    default:
        return {};
    }
}
