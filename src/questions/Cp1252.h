#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the single-byte code page of the question files.
namespace Cp1252 {
QString decode(const char* data, qsizetype size);
inline QString decode(const QByteArray& bytes) { return decode(bytes.constData(), bytes.size()); }
// Characters outside the code page become '?'.
QByteArray encode(const QString& text);
}
