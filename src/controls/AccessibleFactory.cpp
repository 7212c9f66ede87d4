/*
 * Picks the accessible interface for each of the program's own controls. install() registers
 * create() with Qt, which then calls it when an object's interface is first wanted. The tests run
 * in order and the first match wins; the class name Qt passes is ignored, as the casts and
 * properties decide.
 */
#include "controls/AccessibleFactory.h"

#include "controls/Announcer.h"
#include "controls/AnnouncerAccessible.h"
#include "controls/GradButtonAccessible.h"
#include "controls/Gradbtn.h"
#include "controls/GridAccessible.h"
#include "controls/PlainButtonAccessible.h"
#include "controls/QuibBtn1.h"
#include "controls/QuibButtonAccessible.h"
#include "controls/StringGrid.h"
#include "controls/ToolBarAccessible.h"
#include "controls/ToolBarButtonAccessible.h"
#include "controls/TrackBarAccessible.h"

#include <QAbstractButton>
#include <QSlider>
#include <QToolButton>

namespace AccessibleFactory {

QAccessibleInterface* create(const QString&, QObject* object)
{
    if (auto* b = qobject_cast<TGradButton*>(object))
        return new GradButtonAccessible(b);
    if (auto* b = qobject_cast<TQuibButton1*>(object))
        return new QuibButtonAccessible(b);
    if (auto* g = qobject_cast<StringGrid*>(object))
        return new GridAccessible(g);
    if (auto* w = qobject_cast<QWidget*>(object); w && ToolBarAccessible::isToolBar(w))
        return new ToolBarAccessible(w);
    // A QToolButton is a QAbstractButton too, so the tool bar's buttons are picked out before the
    // plain ones.
    if (auto* b = qobject_cast<QToolButton*>(object); b && ToolBarAccessible::isToolBar(b->parent()))
        return new ToolBarButtonAccessible(b);
    if (auto* b = qobject_cast<QAbstractButton*>(object); b && b->property(PlainButtonAccessible::kProperty).toBool())
        return new PlainButtonAccessible(b);
    if (auto* a = qobject_cast<Announcer*>(object))
        return new AnnouncerAccessible(a);
    if (auto* s = qobject_cast<QSlider*>(object); s && s->property(TrackBarAccessible::kMillisecondsProperty).toBool())
        return new TrackBarAccessible(s);
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

void install()
{
    // The static's initializer runs once, and the comma gives it a value, since installFactory()
    // returns none.
    static const bool installed = (QAccessible::installFactory(&create), true);
    (void)installed;
}

}
