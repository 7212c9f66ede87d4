#pragma once

#include "controls/PressableAccessible.h"

class TQuibButton1;

// A bitmap push button for a screen reader, marked as the window's default
// button where it is one, with the keys that press it.
class QuibButtonAccessible : public PressableAccessible {
public:
    explicit QuibButtonAccessible(TQuibButton1* button);

    QAccessible::State state() const override;
    QStringList keyBindingsForAction(const QString& action) const override;

protected:
    QString caption() const override;
    void press() override;

private:
    TQuibButton1* button() const;
};
