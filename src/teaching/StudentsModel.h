/*
 * Declares a read-only table model that owns its copy of the student rows and is refilled as a
 * whole through setRows.
 */
#pragma once

#include "teaching/TeacherQueries.h"

#include <QAbstractTableModel>

// A class's students as a table: name, checks this week, accuracy,
// assignments done, last seen.
class StudentsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The order fixes the column positions on screen. ColumnCount must stay last, since
    // columnCount returns it as the number of columns before it.
    enum Column { Name, ThisWeek, Accuracy, AssignmentsDone, LastSeen, ColumnCount };
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<TeacherQueries::StudentRow> rows);
    const std::vector<TeacherQueries::StudentRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<TeacherQueries::StudentRow> rows_;
};
