#pragma once

#include "controls/PressableAccessible.h"

class TGradButton;

// A gradient button for a screen reader; a grouped one is also checkable,
// checked while it stays down.
class GradButtonAccessible : public PressableAccessible {
public:
    explicit GradButtonAccessible(TGradButton* button);

    QAccessible::State state() const override;

protected:
    QString caption() const override;
    void press() override;

private:
    TGradButton* button() const;
};
