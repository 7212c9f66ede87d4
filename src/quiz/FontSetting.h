#pragma once

#include <QColor>
#include <QString>

// The default character format of a score text: what the viewer shows and
// what the next save writes into the RTF.
struct FontSetting {
    QString name;
    QColor colour;      // invalid: no colour of its own (the reader's default)
    int pointSize = 0;  // whole points; 0 or less: none given

    // The viewer shows the scores in this format.
    static FontSetting shown() { return {QStringLiteral("Arial"), QColor(Qt::black), 14}; }
    // Score files are written in this format.
    static FontSetting stored() { return {QStringLiteral("Partita"), QColor(), 14}; }

    bool operator==(const FontSetting&) const = default;
};
