#pragma once

#include <QCoreApplication>
#include <QString>

// A text of the program kept as a constant: its translation is looked up
// each time it is used, so that a constant made before the catalogues are
// installed still reads in the interface language. Declare it with
// QT_TRANSLATE_NOOP so that lupdate finds the text.
struct SourceText {
    const char* context;
    const char* text;

    QString toString() const { return QCoreApplication::translate(context, text); }
    operator QString() const { return toString(); }
};
