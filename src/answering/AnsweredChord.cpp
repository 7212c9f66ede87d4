/*
 * Reads an answer cell as a function and a quality by looking it up in the chord tables, in the
 * way the answer mode calls for, and gives no value when the look-up fails.
 */
#include "answering/AnsweredChord.h"

std::optional<AnsweredChord> AnsweredChord::ofSolution(const QString& solution)
{
    const ChordTables::ChordFunction* f = ChordTables::findFunction(solution);
    if (!f)
        return std::nullopt;
    return AnsweredChord{QString::fromLatin1(f->symbol), QString::fromLatin1(f->quality)};
}

std::optional<AnsweredChord> AnsweredChord::read(const QString& cell, ChordTables::AnswerMode mode,
                                                 const std::array<QString, ChordTables::kButtons>& captions,
                                                 const QString& solution)
{
    using ChordTables::AnswerMode;
    // Cells are compared as whole texts, so the blank filler matches nothing in any mode.
    switch (mode) {
    case AnswerMode::Functions:
        return ofSolution(cell);
    case AnswerMode::ChordSymbols:
        // The caption of a button stands for the button's function; the two
        // buttons that repeat V and viio name the same chords as the first.
        for (const auto& f : ChordTables::functions())
            if (cell == captions[size_t(f.button)])
                return AnsweredChord{QString::fromLatin1(f.symbol), QString::fromLatin1(f.quality)};
        return std::nullopt;
    case AnswerMode::Qualities: {
        // A quality alone has no root, so the solution lends its function: "min" against the
        // solution "V" gives V with "min", a wrong answer that can still be played.
        const auto right = ofSolution(solution);
        if (!right)
            return std::nullopt;
        for (const char* q : {"Maj", "min", "dim"})
            if (cell == QLatin1String(q))
                return AnsweredChord{right->function, cell};
        return std::nullopt;
    }
    }
    return std::nullopt;
}
