#pragma once

#include <QAccessibleWidget>
#include <QHash>

class ScoreBarView;

// The score as a screen reader sees it: a list of its bars, the current
// bar the selected and (with the view's focus) the focused item, each
// named by what ScoreSpeech says of it.
class ScoreBarAccessible : public QAccessibleWidget {
public:
    explicit ScoreBarAccessible(ScoreBarView* view);
    ~ScoreBarAccessible() override;

    // Hands the toolkit this interface for every ScoreBarView, and a
    // window's for every ScoreWindow; once a run.
    static void install();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    ScoreBarView* view() const;

private:
    mutable QHash<int, QAccessible::Id> items_;
};
