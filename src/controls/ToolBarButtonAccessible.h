#pragma once

#include "controls/PressableAccessible.h"

class QToolButton;

// A tool button of a tool bar (see ToolBarAccessible): pressable, and the
// focused object while the bar has the focus and the button is the chosen
// one.
class ToolBarButtonAccessible : public PressableAccessible {
public:
    explicit ToolBarButtonAccessible(QToolButton* button);

    QAccessible::State state() const override;

protected:
    QString caption() const override;
    void press() override;

private:
    QToolButton* button() const;
};
