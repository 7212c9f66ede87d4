#pragma once

#include <QString>

// The two file attributes score files carry, as Linux desktops know them:
// read-only is a file without write permission bits, hidden is a file whose
// name is listed in the ".hidden" file of its folder (which file managers
// honour). The setters report success; a file that does not exist gets no
// attributes.
namespace FileAttributes {
bool isReadOnly(const QString& path);
bool setReadOnly(const QString& path, bool readOnly);

bool isHidden(const QString& path);
bool setHidden(const QString& path, bool hidden);

// The ".hidden" listing of the folder that holds path.
QString hiddenListPath(const QString& path);
}
