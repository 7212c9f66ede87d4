#pragma once

#include <QAccessibleWidget>

class TQuibButton1;

// A bitmap push button as a screen reader sees it: a push button named by
// its caption, marked as the window's default button where it is one,
// whose Press action clicks it.
class QuibButtonAccessible : public QAccessibleWidget {
public:
    explicit QuibButtonAccessible(TQuibButton1* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

private:
    TQuibButton1* button() const;
};
