/*
 * Presents a vector of student rows to a Qt view, one row per student in the vector's order.
 * setRows swaps in a whole new list, and data formats the fields on request, so nothing formatted
 * is stored.
 */
#include "teaching/StudentsModel.h"

#include <QLocale>

void StudentsModel::setRows(std::vector<TeacherQueries::StudentRow> rows)
{
    // The reset brackets the swap so that attached views drop their old indexes and ask for the
    // counts again.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int StudentsModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

int StudentsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StudentsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const auto& s = rows_[size_t(index.row())];
    // The name keeps the view's default alignment; the other columns are right-aligned.
    if (role == Qt::TextAlignmentRole)
        return index.column() == Name ? QVariant() : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case Name:
        return s.name;
    case ThisWeek:
        return QString::number(s.checksThisWeek);
    // With no checks there is no share to show, which differs from 0%. A share of 15/21, about
    // 0.714, shows as 71%.
    case Accuracy: {
        const auto a = s.accuracy();
        return a ? tr("%1%").arg(qRound(100 * *a)) : tr("none yet");
    }
    case AssignmentsDone:
        return tr("%1 of %2").arg(s.assignmentsDone).arg(s.assignments);
    case LastSeen:
        return s.lastSeen.isValid() ? QLocale().toString(s.lastSeen, QLocale::ShortFormat) : tr("never");
    default:
        return {};
    }
}

QVariant StudentsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Name:
        return tr("Student");
    case ThisWeek:
        return tr("Checks this week");
    case Accuracy:
        return tr("Accuracy");
    case AssignmentsDone:
        return tr("Assignments done");
    case LastSeen:
        return tr("Last seen");
    default:
        return {};
    }
}
