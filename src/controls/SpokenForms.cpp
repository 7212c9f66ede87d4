/*
 * Keeps one speller per control in a process-wide hash keyed by the control's address, and runs it
 * on the trimmed text when a spoken form is asked for.
 */
#include "controls/SpokenForms.h"

#include <QHash>
#include <QObject>

namespace SpokenForms {
namespace {
QHash<const QObject*, Speller>& spellers()
{
    static QHash<const QObject*, Speller> all;
    return all;
}
}

void set(QObject* control, Speller speller)
{
    // Connected on the first registration only, so replacing a speller adds no second cleanup.
    if (!spellers().contains(control))
        QObject::connect(control, &QObject::destroyed, [control] { spellers().remove(control); });
    spellers().insert(control, std::move(speller));
}

QString of(const QObject* control, const QString& shown)
{
    const auto found = spellers().constFind(control);
    const QString text = shown.trimmed();
    if (found == spellers().constEnd() || text.isEmpty())
        return {};
    const QString said = (*found)(text);
    return said == text ? QString() : said;
}
}
