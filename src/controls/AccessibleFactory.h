#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Hands the toolkit's accessibility the interfaces of the program's own
// controls: gradient and bitmap buttons, string grids, and track bars that
// count milliseconds.
namespace AccessibleFactory {
// Installs the factory once per run; later calls do nothing.
void install();
QAccessibleInterface* create(const QString& className, QObject* object);
}
