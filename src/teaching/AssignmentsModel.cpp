/*
 * Feeds a Qt item view from a vector of assignment rows that setRows replaces whole. A view asks
 * rowCount and columnCount for the shape and then data for each cell, whose text is made on the
 * spot from the row, so nothing formatted is stored. ruleName is static and needs no model, which
 * lets the New Assignment dialog offer the rules in the table's own words.
 */
#include "teaching/AssignmentsModel.h"

#include <QCoreApplication>
#include <QLocale>

void AssignmentsModel::setRows(std::vector<TeacherQueries::AssignmentRow> rows)
{
    // The rows must change between the two reset calls, which make views drop the indexes they
    // hold into the old rows.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

QString AssignmentsModel::ruleName(TeacherQueries::Rule rule)
{
    switch (rule) {
    case TeacherQueries::Rule::First:
        return QCoreApplication::translate("AssignmentsModel", "First check");
    case TeacherQueries::Rule::Best:
        return QCoreApplication::translate("AssignmentsModel", "Best check");
    case TeacherQueries::Rule::Last:
        break;
    }
    // Last is answered here, outside the switch, so that every path returns a text, even for a
    // value cast from a number that names no rule.
    return QCoreApplication::translate("AssignmentsModel", "Last check");
}

int AssignmentsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int AssignmentsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AssignmentsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const auto& a = rows_[size_t(index.row())];
    const QLocale locale;
    switch (index.column()) {
    case Set:
        return a.setName;
    case Opens:
        return locale.toString(a.opens, QLocale::ShortFormat);
    case Due:
        return locale.toString(a.due, QLocale::ShortFormat);
    case Rule:
        return ruleName(a.rule);
    case Done:
        return tr("%1 of %2").arg(a.studentsDone).arg(a.students);
    default:
        return {};
    }
}

QVariant AssignmentsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Set:
        return tr("Question set");
    case Opens:
        return tr("Opens");
    case Due:
        return tr("Due");
    case Rule:
        return tr("Result");
    case Done:
        return tr("Students done");
    default:
        return {};
    }
}
