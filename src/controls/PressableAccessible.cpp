#include "controls/PressableAccessible.h"

#include "controls/ModalBlock.h"
#include "controls/SpokenForms.h"

#include <QPointer>
#include <QWidget>

PressableAccessible::PressableAccessible(QWidget* button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

QString PressableAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return caption();
    if (t == QAccessible::Description) {
        // A caption the voice would blur ("IV") is said first as it is meant.
        const QString said = SpokenForms::of(widget(), caption());
        const QString given = QAccessibleWidget::text(t);
        if (said.isEmpty())
            return given;
        return given.isEmpty() ? said : said + QStringLiteral(", ") + given;
    }
    return QAccessibleWidget::text(t);
}

QString PressableAccessible::withoutAccessMarks(const QString& caption)
{
    QString name = caption;
    name.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    name.remove(QLatin1Char('&'));
    name.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return name;
}

QStringList PressableAccessible::actionNames() const
{
    QStringList names{pressAction()};
    names += QAccessibleWidget::actionNames();
    return names;
}

void PressableAccessible::doAction(const QString& action)
{
    if (action != pressAction()) {
        QAccessibleWidget::doAction(action);
        return;
    }
    // Behind a modal box the button is out of reach, as it is to the
    // mouse: a request made then is dropped, not kept for later.
    if (ModalBlock::blocks(widget()))
        return;
    // The click runs after the request has been answered: a handler may
    // open a modal box, which must not hold the caller's request open.
    // Requests queued before that box came are dropped under it.
    QPointer<QWidget> button = widget();
    QMetaObject::invokeMethod(
        button, [button] {
            if (!button || !button->isEnabled() || !button->isVisibleTo(button->window())
                || ModalBlock::blocks(button))
                return;
            if (auto* self = dynamic_cast<PressableAccessible*>(QAccessible::queryAccessibleInterface(button)))
                self->press();
        },
        Qt::QueuedConnection);
}
