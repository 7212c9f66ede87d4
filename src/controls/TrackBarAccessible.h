#pragma once

#include <QAccessibleWidget>

class QSlider;

// A track bar whose positions are milliseconds, as a screen reader sees it:
// a slider whose value is in seconds. Used for a slider that carries the
// property kMillisecondsProperty set to true.
class TrackBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    static constexpr const char* kMillisecondsProperty = "valueInMilliseconds";

    explicit TrackBarAccessible(QSlider* slider);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;

    // QAccessibleValueInterface, in seconds
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QSlider* slider() const;
};
