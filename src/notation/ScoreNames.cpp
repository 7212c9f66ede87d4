#include "notation/ScoreNames.h"

#include <algorithm>
#include <array>

namespace {

// A pitch as the program spells a note ("Eb", "F#", "C##"), the key of
// the naming tables. The speller writes no more than a double sign.
QString namingSpelling(const SpelledPitch& pitch)
{
    static const std::array<const char*, 5> signs = {"bb", "b", "", "#", "##"};
    return QLatin1Char("CDEFGAB"[std::clamp(pitch.letter, 0, 6)])
           + QLatin1String(signs[size_t(std::clamp(pitch.alter, -2, 2) + 2)]);
}

}

ScoreNames::ScoreNames(ShownNames names)
    : names_(std::move(names))
{
}

QString ScoreNames::title(const QString& programTitle) const { return names_.title(programTitle); }

QString ScoreNames::numeral(const QString& symbol) const { return names_.shown(symbol, ChordTables::AnswerMode::Functions); }

QString ScoreNames::spokenNumeral(const QString& symbol, Score::Inversion inversion) const
{
    if (isEnglish())
        return {};
    QString said = names_.spoken(symbol, ChordTables::AnswerMode::Functions);
    // After the chord's own words, as the window says a figured chord.
    if (inversion == Score::Inversion::First)
        said += QStringLiteral(", ") + names_.spokenFigure(FiguredSymbol::Figure::Six);
    else if (inversion == Score::Inversion::Second)
        said += QStringLiteral(", ") + names_.spokenFigure(FiguredSymbol::Figure::SixFour);
    return said;
}

QString ScoreNames::spokenPitch(const SpelledPitch& pitch) const
{
    if (isEnglish())
        return pitch.spoken();
    const QString note = names_.names().spokenNote(namingSpelling(pitch));
    if (note.isEmpty())
        return pitch.spoken();
    // Every tradition the tables hold says the octave's number after the
    // note, as scientific pitch writes it.
    return note + QLatin1Char(' ') + QString::number(pitch.octave);
}
