/*
 * Presents the score view to assistive technology as a list with one child per bar. Qt calls the
 * installed factory for an object's interface; bar items are then made on first request and
 * registered with Qt's accessibility cache, while this class keeps only their ids by bar index.
 * Lookups by position and by focus go through the same child lookup, so a bar keeps one interface.
 */
#include "notation/ScoreBarAccessible.h"

#include "notation/ScoreBarItemAccessible.h"
#include "notation/ScoreBarView.h"
#include "notation/ScoreWindow.h"

namespace {

QAccessibleInterface* create(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<ScoreBarView*>(object))
        return new ScoreBarAccessible(view);
    // A window of the program's, as the main window is, not a bare pane.
    if (auto* window = qobject_cast<ScoreWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    // Null lets Qt go on to its other factories for this object.
    return nullptr;
}

}

ScoreBarAccessible::ScoreBarAccessible(ScoreBarView* view)
    : QAccessibleWidget(view, QAccessible::List)
{
}

ScoreBarAccessible::~ScoreBarAccessible()
{
    // The cache owns the registered items, so they are removed through it by id rather than
    // deleted directly.
    for (QAccessible::Id id : std::as_const(items_))
        QAccessible::deleteAccessibleInterface(id);
}

void ScoreBarAccessible::install()
{
    // The static's initialiser runs once, so repeated calls do not install the factory again.
    static const bool installed = (QAccessible::installFactory(&create), true);
    (void)installed;
}

ScoreBarView* ScoreBarAccessible::view() const { return static_cast<ScoreBarView*>(widget()); }

int ScoreBarAccessible::childCount() const { return view()->barCount(); }

QAccessibleInterface* ScoreBarAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Kept for the run of the view: a later score with fewer bars makes
    // the items past its end invalid, not dangling.
    if (const auto found = items_.constFind(index); found != items_.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto* item = new ScoreBarItemAccessible(view(), index);
    items_.insert(index, QAccessible::registerAccessibleInterface(item));
    return item;
}

int ScoreBarAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // An item kept from a longer score is still found here, but its index is past the current
    // count and gives -1.
    for (auto it = items_.constBegin(); it != items_.constEnd(); ++it)
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key() < childCount() ? it.key() : -1;
    return -1;
}

QAccessibleInterface* ScoreBarAccessible::childAt(int x, int y) const
{
    const auto bar = view()->barAt(view()->mapFromGlobal(QPoint(x, y)));
    return bar ? child(*bar) : nullptr;
}

QAccessibleInterface* ScoreBarAccessible::focusChild() const
{
    return view()->hasFocus() ? child(view()->currentBar()) : nullptr;
}
