#pragma once

#include "answering/ChordTables.h"

#include <QString>
#include <array>

// The function symbol an answer stands for, so that answers given in every
// answer mode pool: a Functions answer is its own symbol, a chord symbol
// is the function of the button that carries it in the current key, and a
// quality names a function only when it is the played chord's quality.
namespace RomanChord {

QString ofAnswer(const QString& answered, const QString& playedRoman, ChordTables::AnswerMode mode,
                 const std::array<QString, ChordTables::kButtons>& captions);

// The order of the chord table's rows and columns: I ii iii IV V vi viio,
// then i iio iv VI, then the rest of the symbols.
const std::array<const char*, 12>& order();
int orderIndex(const QString& roman);   // -1 when not a symbol

}
