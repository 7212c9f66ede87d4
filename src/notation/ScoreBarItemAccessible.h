#pragma once

#include "controls/WidgetPartAccessible.h"

#include <QPointer>

class ScoreBarView;

// One bar of the score for a screen reader: "bar 3, five six: soprano D5,
// alto B4, tenor G4, bass B2, wrong".
class ScoreBarItemAccessible : public WidgetPartAccessible {
public:
    ScoreBarItemAccessible(ScoreBarView* view, int bar);

    int bar() const { return bar_; }

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    QPointer<ScoreBarView> view_;
    int bar_;
};
