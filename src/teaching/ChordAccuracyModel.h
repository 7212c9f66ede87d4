#pragma once

#include "progress/ConfusionTable.h"

#include <QAbstractTableModel>

// Accuracy chord by chord, as My Progress shows it: a row for each chord
// played, a column for this week and one for all time.
class ChordAccuracyModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Chord, ThisWeek, AllTime, ColumnCount };
    using QAbstractTableModel::QAbstractTableModel;

    void setTables(const ConfusionTable& week, const ConfusionTable& all);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ConfusionTable week_;
    ConfusionTable all_;
};
