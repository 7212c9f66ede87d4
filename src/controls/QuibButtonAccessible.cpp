#include "controls/QuibButtonAccessible.h"

#include "controls/QuibBtn1.h"

#include <QPointer>

QuibButtonAccessible::QuibButtonAccessible(TQuibButton1* button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

TQuibButton1* QuibButtonAccessible::button() const { return static_cast<TQuibButton1*>(widget()); }

QString QuibButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && button()->accessibleName().isEmpty()) {
        // The access character's ampersand is not read; a doubled one is a
        // plain ampersand.
        QString name = button()->Caption();
        name.replace(QLatin1String("&&"), QStringLiteral("\x01"));
        name.remove(QLatin1Char('&'));
        name.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        return name;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State QuibButtonAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.defaultButton = button()->Default();
    s.pressed = button()->Status() == TQuibButton1::bsOn;
    return s;
}

QStringList QuibButtonAccessible::actionNames() const
{
    QStringList names{pressAction()};
    names += QAccessibleWidget::actionNames();
    return names;
}

void QuibButtonAccessible::doAction(const QString& action)
{
    if (action != pressAction()) {
        QAccessibleWidget::doAction(action);
        return;
    }
    // Queued, as a gradient button's press: the click may open a modal box.
    QPointer<TQuibButton1> b = button();
    QMetaObject::invokeMethod(
        b, [b] {
            if (b && b->isEnabled() && b->isVisibleTo(b->window()))
                b->Click();
        },
        Qt::QueuedConnection);
}

QStringList QuibButtonAccessible::keyBindingsForAction(const QString& action) const
{
    if (action != pressAction())
        return QAccessibleWidget::keyBindingsForAction(action);
    QStringList keys;
    if (button()->Default())
        keys << QStringLiteral("Return");
    const QChar access = TQuibButton1::accessChar(button()->Caption());
    if (!access.isNull())
        keys << QStringLiteral("Alt+") + access.toUpper();
    return keys;
}
