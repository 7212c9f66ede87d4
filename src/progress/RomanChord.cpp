#include "RomanChord.h"

#include "answering/FiguredAnswers.h"
#include "harmony/FiguredSymbol.h"

#include <stdexcept>

namespace {

// A figured symbol as the function it inverts or extends ("V65" V,
// "viiø7" viio); an applied chord, or a text of no symbol, as none.
QString rootFunction(const QString& symbol)
{
    try {
        const FiguredSymbol s = FiguredSymbol::parse(symbol);
        return s.target() ? QString() : QString::fromLatin1(Harmony::symbol(s.triad()));
    } catch (const std::invalid_argument&) {
        return {};
    }
}

}

const std::array<const char*, 12>& RomanChord::order()
{
    static const std::array<const char*, 12> symbols = {"I", "ii", "iii", "IV", "V", "vi", "viio",
                                                        "i", "iio", "iv", "VI", "III"};
    return symbols;
}

int RomanChord::orderIndex(const QString& roman)
{
    const auto& symbols = order();
    for (size_t i = 0; i < symbols.size(); ++i) {
        if (roman == QLatin1String(symbols[i]))
            return int(i);
    }
    // A figured chord pools with its function in root position.
    const QString function = rootFunction(roman);
    return function.isEmpty() || function == roman ? -1 : orderIndex(function);
}

QString RomanChord::ofAnswer(const QString& answered, const QString& playedRoman, ChordTables::AnswerMode mode,
                             const std::array<QString, ChordTables::kButtons>& captions)
{
    const QString text = answered.trimmed();
    if (text.isEmpty())
        return {};
    switch (mode) {
    case ChordTables::AnswerMode::Functions:
        // A figured answer keeps its figure; the chord table pools it.
        return ChordTables::findFunction(text) || !rootFunction(text).isEmpty() ? text : QString();
    case ChordTables::AnswerMode::ChordSymbols: {
        const auto& functionCaptions = ChordTables::functionCaptions();
        for (int b = 0; b < ChordTables::kButtons; ++b) {
            if (captions[size_t(b)].trimmed() == text)
                return QString::fromLatin1(functionCaptions[size_t(b)]);
        }
        return {};
    }
    case ChordTables::AnswerMode::Qualities: {
        const ChordTables::ChordFunction* played = ChordTables::findFunction(playedRoman);
        if (played && text == QLatin1String(played->quality))
            return playedRoman;
        // A figured chord's quality is the same in every key.
        if (!played && FiguredAnswers::isFigured(playedRoman)
            && text == FiguredAnswers::translate(playedRoman, mode, captions, QString()))
            return playedRoman;
        return {};
    }
    }
    return {};
}
