/*
 * Presents a slider that counts milliseconds to assistive technology in seconds. Readings go
 * through seconds(), and setCurrentValue() turns seconds back into milliseconds before it moves
 * the slider. interface_cast() is how a client reaches the numeric methods.
 */
#include <QCoreApplication>
#include "controls/TrackBarAccessible.h"

#include "controls/ModalBlock.h"

#include <QSlider>
#include <cmath>

namespace {
double seconds(int ms) { return ms / 1000.0; }
}

TrackBarAccessible::TrackBarAccessible(QSlider* slider)
    : QAccessibleWidget(slider, QAccessible::Slider)
{
}

QSlider* TrackBarAccessible::slider() const { return static_cast<QSlider*>(widget()); }

void* TrackBarAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The cast names the value base because the result travels as a void pointer, and the two
    // bases can lie at different addresses.
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString TrackBarAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        //: seconds into the music
        return QCoreApplication::translate("TrackBarAccessible", "%1 s").arg(seconds(slider()->value()), 0, 'f', 1);
    return QAccessibleWidget::text(t);
}

QVariant TrackBarAccessible::currentValue() const { return seconds(slider()->value()); }

// Rounding keeps a product just under a whole millisecond from losing one: 2.5 becomes 2500.
// QSlider then limits it to its range.
void TrackBarAccessible::setCurrentValue(const QVariant& value)
{
    // The bar moves as a student's drag moves it, seeking the player; not
    // from behind a modal box.
    if (slider()->isEnabled() && !ModalBlock::blocks(slider()))
        slider()->setValue(int(std::lround(value.toDouble() * 1000.0)));
}

QVariant TrackBarAccessible::maximumValue() const { return seconds(slider()->maximum()); }

QVariant TrackBarAccessible::minimumValue() const { return seconds(slider()->minimum()); }

QVariant TrackBarAccessible::minimumStepSize() const { return seconds(slider()->singleStep()); }
