#pragma once

#include <QStringList>

// Every symbol of the figured vocabulary, built from its parts rather than
// listed, so a test over all of them covers every combination.
QStringList figuredVocabulary();

// The tests write "ø" in UTF-8.
inline QString utf8(const char* text) { return QString::fromUtf8(text); }
