#pragma once

#include "ProgressQueries.h"

#include <QFontMetrics>
#include <QRectF>
#include <QWidget>
#include <vector>

// Accuracy per week as a line of points, each labelled with the number of
// chords it counts. The y-axis spans the accuracies shown, not always 0 to
// 100 %, and a dashed line marks each week where the highest level
// practised changes, named by its chords, so that a student moving up a
// level is not read as one falling behind. Its accessible description reads
// the points out.
class AccuracyPlot : public QWidget {
    Q_OBJECT
public:
    explicit AccuracyPlot(QWidget* parent = nullptr);

    void setPoints(std::vector<ProgressQueries::WeekPoint> points);
    const std::vector<ProgressQueries::WeekPoint>& points() const { return points_; }
    // "Week of 2 Mar 2026: 80% of 35 chords"
    static QString describe(const ProgressQueries::WeekPoint& p);

    // Where everything is drawn, worked out apart from the painting so that
    // it can be checked: every text lies within the widget, whole.
    struct Text {
        QRectF rect;
        QString text;
        int flags = 0;
    };
    struct Layout {
        QRect area;            // the plot's axes
        int low = 0;           // the y-axis' range, percent
        int high = 100;
        int step = 25;         // between grid lines
        std::vector<QPointF> at;      // each point
        std::vector<double> changes;  // x of each level change
        std::vector<Text> texts;
    };
    static Layout layout(const std::vector<ProgressQueries::WeekPoint>& points, QSize size, const QFontMetrics& fm);
    // The y-axis' range and step for accuracies between lo and hi percent.
    static void axis(double lo, double hi, int* low, int* high, int* step);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ProgressQueries::WeekPoint> points_;
};
