/*
 * Reduces the text of an answer to one function symbol, or to an empty string when it stands for
 * none, with a separate lookup for each answer mode. The fixed symbol list gives every symbol a
 * position, and the search through it is case-sensitive: "IV" gives 3 while "iv" gives 9.
 */
#include "RomanChord.h"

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
    return -1;
}

QString RomanChord::ofAnswer(const QString& answered, const QString& playedRoman, ChordTables::AnswerMode mode,
                             const std::array<QString, ChordTables::kButtons>& captions)
{
    const QString text = answered.trimmed();
    if (text.isEmpty())
        return {};
    switch (mode) {
    case ChordTables::AnswerMode::Functions:
        return ChordTables::findFunction(text) ? text : QString();
    case ChordTables::AnswerMode::ChordSymbols: {
        const auto& functionCaptions = ChordTables::functionCaptions();
        for (int b = 0; b < ChordTables::kButtons; ++b) {
            // Both caption lists are indexed by button, so the match's index carries over; the
            // first button wins if two captions are equal.
            if (captions[size_t(b)].trimmed() == text)
                return QString::fromLatin1(functionCaptions[size_t(b)]);
        }
        return {};
    }
    case ChordTables::AnswerMode::Qualities: {
        const ChordTables::ChordFunction* played = ChordTables::findFunction(playedRoman);
        // A wrong quality points to no particular function, so it yields an empty string, as does
        // a playedRoman that findFunction() does not know.
        if (played && text == QLatin1String(played->quality))
            return playedRoman;
        return {};
    }
    }
    return {};
}
