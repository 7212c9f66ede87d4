#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class ScoreBarView;

// One bar of the score for a screen reader: "bar 3, five six: soprano D5,
// alto B4, tenor G4, bass B2, wrong".
class ScoreBarItemAccessible : public QAccessibleInterface {
public:
    ScoreBarItemAccessible(ScoreBarView* view, int bar);

    int bar() const { return bar_; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    QPointer<ScoreBarView> view_;
    int bar_;
};
