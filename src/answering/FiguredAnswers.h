#pragma once

#include "answering/CheckResult.h"
#include "answering/ChordTables.h"
#include "harmony/Tonality.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The answer modes over the figured vocabulary ("V6", "V65/ii", "viiø7"):
// how a solution cell shows in each mode, how an answer is judged against
// it, and how both are said. The twelve plain symbols take the course's own
// path (ChordTables, exact comparison), so a file without figures reads,
// scores and speaks as it always has.
namespace FiguredAnswers {

// A symbol of the figured vocabulary other than the twelve plain ones.
bool isFigured(const QString& cell);
bool anyFigured(const QStringList& cells);

// The key a title names, minor when its mode word says so; none when the
// title names no key of the program.
std::optional<Tonality> keyOfTitle(const QString& title);

// The stored solution cell in the vocabulary of a mode: a plain symbol as
// ChordTables::translate() gives it; a figured one as the chord symbol in
// the title's key ("G/B", "D7/F#") or as its quality ("Dom7"). A figured
// symbol in a title of no key shows its quality but no chord symbol, as
// stored; any other text comes back unchanged.
QString translate(const QString& stored, ChordTables::AnswerMode mode,
                  const std::array<QString, ChordTables::kButtons>& captions, const QString& title);

// Every text a question's solution cells show in the three modes, for a
// question with figures; none for a question of plain symbols only.
QStringList shownTexts(const QStringList& stored, const QString& title);

// An answered cell against the solution cell as the mode shows it. Equal
// cells are right and, between plain cells, unequal ones wrong, as always.
// With figures: in Functions mode two symbols of the same chord are right
// ("iio65" and "iiø65"), and the same chord with another figure is the
// right chord in the wrong inversion ("V" for "V6", "V7" for "V65", but
// "V" for "V7" is another chord). In Chord Symbols mode the same symbol
// over another bass is the wrong inversion ("G" for "G/B"). Qualities mode
// compares qualities alone: inverting a chord keeps its quality, so an
// inversion cannot be heard from it and is never what was wrong.
CheckResult::Verdict judge(const QString& answered, const QString& solution, ChordTables::AnswerMode mode);

// How a cell is said: a figured symbol in its words ("five six-five"), a
// chord symbol with a seventh or a bass ("G seven over B"), the qualities
// of the sevenths ("dominant seven"); anything else as SpokenChords says it.
QString spoken(const QString& shown);

}
