#pragma once

#include "answering/ChordTables.h"

#include <QString>
#include <array>
#include <optional>

// A cell of the answer row read as a chord that can be played: the function
// whose root it stands on and the quality it sounds with. In Functions and
// Chord Symbols mode the cell names a function outright; in Qualities mode
// it names only a quality, which is built on the root of the right chord.
struct AnsweredChord {
    QString function;  // a symbol of the function table
    QString quality;   // "Maj", "min" or "dim"
    bool operator==(const AnsweredChord&) const = default;

    // None for a cell that names no chord of the mode (a blank cell), or,
    // in Qualities mode, when the solution is not a symbol of the table.
    static std::optional<AnsweredChord> read(const QString& cell, ChordTables::AnswerMode mode,
                                             const std::array<QString, ChordTables::kButtons>& captions,
                                             const QString& solution);
    // The solution symbol itself, as it sounds.
    static std::optional<AnsweredChord> ofSolution(const QString& solution);
};
