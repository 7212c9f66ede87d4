#pragma once

#include "naming/KeyMode.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

// What a student typed (or a button said), read back as one of the program's
// twelve function symbols. Each symbol has the forms a tradition writes and
// accepts; where the tradition ignores case ("II" and "ii" are the same
// degree), several symbols can share a form, and the row of the buttons the
// answer belongs to (the major key or its parallel minor) tells them apart.
namespace TypedSymbol {

enum class CaseRule { Significant, Ignored };

struct Forms {
    QString symbol;        // the program's own: "I", "ii", ..., "viio", "i", "iio", ...
    QStringList accepted;  // the tradition's forms: the shown one first
};

struct Match {
    enum class Kind { Unknown, Unique, Ambiguous };
    Kind kind = Kind::Unknown;
    QString symbol;          // the program's symbol, when Unique
    QStringList candidates;  // the symbols the text could be, in table order
};

// Blanks around the text are ignored; forms are compared in Unicode's
// composed form, so a combining mark typed apart matches. With row, only
// the symbols of that row (V and viio are in both) are candidates.
Match match(const QString& typed, std::span<const Forms> table, CaseRule rule,
            std::optional<KeyMode> row = std::nullopt);

// Whether a function symbol is one of the row's: the major key's I ii iii IV
// V vi viio, the minor key's i iio III iv V VI viio.
bool inRow(const QString& symbol, KeyMode row);

}
