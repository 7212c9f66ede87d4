#pragma once

#include "teaching/TeacherQueries.h"

#include <QAbstractTableModel>

// One assignment's students as a table: questions done, score by the
// assignment's rule, when finished, and on time, late or uploaded late.
class GradesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Student, Questions, Score, Finished, Status, ColumnCount };
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<TeacherQueries::GradeRow> rows);
    const std::vector<TeacherQueries::GradeRow>& rows() const { return rows_; }
    static QString statusName(TeacherQueries::Timeliness t);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<TeacherQueries::GradeRow> rows_;
};
