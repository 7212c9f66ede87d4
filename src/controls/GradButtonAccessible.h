#pragma once

#include <QAccessibleWidget>

class TGradButton;

// A gradient button as a screen reader sees it: a push button named by its
// caption whose Press action clicks it, as the mouse does.
class GradButtonAccessible : public QAccessibleWidget {
public:
    explicit GradButtonAccessible(TGradButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

private:
    TGradButton* button() const;
};
