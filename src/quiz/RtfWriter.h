#pragma once

#include "quiz/FontSetting.h"

#include <QByteArray>
#include <QStringList>

// Writes lines of text as a complete RTF document: one paragraph per line,
// every character preserved (Windows-1252 escapes where the code page has
// the character, Unicode escapes otherwise), the given font as the default
// character format.
namespace RtfWriter {
QByteArray write(const QStringList& lines, const FontSetting& font);
}
