#pragma once

#include "ConfusionTable.h"

#include <QColor>
#include <QTableWidget>

// The confusions as a heatmap: a row for each chord played, a column for
// each chord answered, each cell shaded by its share of the row on a
// colour-blind-safe sequential scale (viridis), with its count and
// percentage written in it and the right answers outlined. A cell that
// nothing was answered as is left blank on the neutral background, and the
// scale runs by the square root of the share, so that a confusion of a few
// answers stands out from none and small ones differ from each other. Rows
// of fewer than kMinAnswers answers are greyed. It is a table to a screen
// reader, each cell saying "V answered as IV, 7 of 20" (or "none of 20"),
// and is walked by keyboard.
class ConfusionHeatmap : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kMinAnswers = 5;

    explicit ConfusionHeatmap(QWidget* parent = nullptr);

    void setTable(const ConfusionTable& table);

    // The colour of a share above 0 up to 1: from dark blue-violet to
    // yellow, each step lighter than the one before.
    static QColor shade(double share);
    // Where a share lies on the scale, 0..1: its square root.
    static double scaleAt(double share);
    static QColor greyed();
    // The background of a cell nothing was answered as.
    QColor empty() const;

    // The text a screen reader says for a cell.
    static QString spoken(int played, int answered, int count, int of);
};
