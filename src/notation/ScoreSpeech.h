#pragma once

#include "notation/ScoreModel.h"
#include "notation/ScoreNames.h"
#include "notation/ScoreOptions.h"

#include <QString>

// What a screen reader says for a bar of the score, from the same model
// the drawing comes from: "bar 3, five six: soprano D5, alto B4, tenor G4,
// bass B2, wrong". Notes in the order they are played and from the top
// down, each named with the key's spelling and its accidental as a word;
// voices the score hides are not said either. The chord and the pitches
// are said in the music names given, the program's own by default.
namespace ScoreSpeech {

QString bar(const Score::Bar& bar, const ScoreOptions& options = {}, const ScoreNames& names = {});

// The numeral with its figures: "five six", "minor two", "one six four".
QString numeral(const Score::Bar& bar, const ScoreNames& names = {});

}
