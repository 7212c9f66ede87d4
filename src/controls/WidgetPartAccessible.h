#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

// A part of a widget that is no object of its own (a cell of a grid, a bar
// of a score) as a screen reader sees it: no children, a text that cannot
// be set, the widget's window and interface its window and parent.
class WidgetPartAccessible : public QAccessibleInterface {
public:
    explicit WidgetPartAccessible(QWidget* owner);

    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    // A rectangle of the widget on the screen; an empty one stays empty.
    QRect onScreen(const QRect& local) const;
    // Read-only and selectable while valid, else invalid and nothing more.
    QAccessible::State partState() const;

private:
    QPointer<QWidget> owner_;
};
