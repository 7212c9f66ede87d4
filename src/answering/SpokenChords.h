#pragma once

#include "answering/CheckResult.h"

#include <QString>
#include <QStringList>

// Chords as a musician says them, for speech: a screen reader's voice reads
// "I" and "i" alike, and "IV" as a word, so every chord the program shows
// also has a spoken form. Function symbols ("I" one, "i" minor one, "viio"
// diminished seven), qualities ("Maj" major) and chord symbols ("Eb" E flat
// major, "F#m" F sharp minor, "Bdim" B diminished) are known; any other
// text is spoken as it stands.
namespace SpokenChords {

// The spoken form of one chord as shown; a blank cell is "blank".
QString chord(const QString& shown);

// A question's title, its key and chords spoken: "Eb Maj  I IV V" is
// "E flat major: one, four, five".
QString title(const QString& title);

// What Check Answer tells: the score and the wrong bars, each with what was
// answered and what it was. `answered` and `solution` hold the cells from
// the first bar on; the first bar sets the key and is never scored.
QString checkResult(const QString& score, const QStringList& answered, const QStringList& solution);
// The same with each bar judged by `judge` and each chord said by `said`.
QString checkResult(const QString& score, const QStringList& answered, const QStringList& solution,
                    const std::function<QString(const QString&)>& said, const CheckResult::Judge& judge);

// The question just presented: "Question 2: E flat major: one, four, five".
QString question(int number, const QString& title);
// The same with the title said by `sayTitle`.
QString question(int number, const QString& title, const std::function<QString(const QString&)>& sayTitle);

// A chord entered into a bar of the answer row, or taken back ("bar 3, blank").
QString entered(int bar, const QString& shown);
// The same with the chord said by `said` ("bar 4, five six-five").
QString entered(int bar, const QString& shown, const std::function<QString(const QString&)>& said);

}
