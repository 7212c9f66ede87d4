#pragma once

#include <QWidget>

// The key to the confusions heatmap: blank for none, the colour scale with
// the shares it marks, grey for rows of too few answers, the outline of the
// right answer, and what the "other" column holds.
class ConfusionLegend : public QWidget {
    Q_OBJECT
public:
    explicit ConfusionLegend(QWidget* parent = nullptr);

    // The shares marked under the colour scale.
    static constexpr double kMarks[] = {0.01, 0.1, 0.25, 0.5, 1.0};
    static QString otherExplained();
    // The legend in words, also its accessible description.
    static QString inWords();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
