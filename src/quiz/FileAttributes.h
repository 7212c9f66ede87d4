#pragma once

#include <QString>

// The two file attributes score files carry, as Linux desktops know them:
// read-only is a file without write permission bits, hidden is a file whose
// name is listed in the ".hidden" file of its folder (which file managers
// honour). The setters report success; a file that does not exist gets no
// attributes. Score folders may be shared by a class, so a symbolic link is
// never followed: a link of the file's name has no attributes and gets none,
// and a listing that is a link is neither read nor written. Every change of
// the listing is made under its FileLock, so that programs changing it at
// once all keep their lines.
namespace FileAttributes {
bool isReadOnly(const QString& path);
bool setReadOnly(const QString& path, bool readOnly);

bool isHidden(const QString& path);
bool setHidden(const QString& path, bool hidden);

// The ".hidden" listing of the folder that holds path.
QString hiddenListPath(const QString& path);
}
