/*
 * Declares a read-only table model that owns its rows: setRows takes them by value, and the cells
 * are worked out from them when a view asks.
 */
#pragma once

#include "teaching/TeacherQueries.h"

#include <QAbstractTableModel>

// A class's assignments as a table: set, opens, due, rule, who has done it.
class AssignmentsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The values are the column numbers, from 0; ColumnCount stays last, since its value, 5, is
    // what columnCount returns.
    enum Column { Set, Opens, Due, Rule, Done, ColumnCount };
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<TeacherQueries::AssignmentRow> rows);
    const std::vector<TeacherQueries::AssignmentRow>& rows() const { return rows_; }
    static QString ruleName(TeacherQueries::Rule rule);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<TeacherQueries::AssignmentRow> rows_;
};
