#pragma once

#include "ProgressQueries.h"

#include <QWidget>
#include <vector>

// Accuracy per week as a line of points, each labelled with the number of
// chords it counts. Its accessible description reads the points out.
class AccuracyPlot : public QWidget {
    Q_OBJECT
public:
    explicit AccuracyPlot(QWidget* parent = nullptr);

    void setPoints(std::vector<ProgressQueries::WeekPoint> points);
    const std::vector<ProgressQueries::WeekPoint>& points() const { return points_; }
    // "Week of 2 Mar 2026: 80% of 35 chords"
    static QString describe(const ProgressQueries::WeekPoint& p);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ProgressQueries::WeekPoint> points_;
};
