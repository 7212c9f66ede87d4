#pragma once

#include <QAccessibleWidget>

// A button of the program's own as a screen reader sees it: a push button
// named by its caption whose Press action clicks it, as the mouse does, and
// only where the mouse could (the button enabled, shown, and not behind a
// modal box).
class PressableAccessible : public QAccessibleWidget {
public:
    explicit PressableAccessible(QWidget* button);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

protected:
    // A caption without the ampersand of its access character; a doubled
    // one is a plain ampersand.
    static QString withoutAccessMarks(const QString& caption);
    // The caption as it is read out.
    virtual QString caption() const = 0;
    // The button's click.
    virtual void press() = 0;
};
