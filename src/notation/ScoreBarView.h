#pragma once

#include "notation/ScoreView.h"

#include <QRectF>

// The score as the student works with it: one bar is the current one,
// framed while the view has the focus; Left and Right (Home, End) move it,
// Enter or Space plays it, and a click on a bar makes it current and plays
// it. A screen reader sees the bars as a list whose items are named by
// ScoreSpeech (ScoreBarAccessible).
class ScoreBarView : public ScoreView {
    Q_OBJECT
public:
    explicit ScoreBarView(QWidget* parent = nullptr);

    int currentBar() const { return current_; }
    void setCurrentBar(int bar);
    int barCount() const { return int(model().bars.size()); }
    // What a screen reader says for bar `bar` (from 0), with the options,
    // in the view's music names.
    QString barSpeech(int bar) const;
    // The area of bar `bar` in the widget's pixels.
    QRectF barRect(int bar) const;

    // A new score starts at its first bar.
    void showScore(const Score::Model& model);

signals:
    void barChosen(int bar);
    void currentBarChanged(int bar);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void tellCurrent();

    int current_ = 0;
};
