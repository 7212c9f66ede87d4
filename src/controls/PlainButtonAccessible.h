#pragma once

#include "controls/PressableAccessible.h"

class QAbstractButton;

// A toolkit push or tool button that runs a command, as a screen reader
// sees it: read as the toolkit reads it, pressed only where the mouse could
// (see PressableAccessible). Used for a button that carries the property
// kProperty set to true.
class PlainButtonAccessible : public PressableAccessible {
public:
    static constexpr const char* kProperty = "pressedOnlyWhereTheMouseCould";

    explicit PlainButtonAccessible(QAbstractButton* button);

    // Sets the property; a reading the toolkit made of the button before
    // (a button announces its text as it is made) gives way to this one.
    static void applyTo(QAbstractButton* button);

    QAccessible::State state() const override;
    QStringList keyBindingsForAction(const QString& action) const override;

protected:
    QString caption() const override;
    void press() override;

private:
    QAbstractButton* button() const;
};
