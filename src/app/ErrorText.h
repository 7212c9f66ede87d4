#pragma once

#include <QString>

// The text of the application error box: a full stop is added when the
// last character sorts after the full stop (a letter, a digit, a colon);
// a text ending in ".", "!" or ")" stands as it is.
QString errorBoxText(const QString& error);
