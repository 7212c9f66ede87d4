#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What Check Answer found, in clauses: the score, which bars were wrong,
// then for each wrong bar what was answered and what it was ("bar 2: you
// answered iv, it was IV"), or a note that every chord was right. The same
// clauses serve the screen reader, with chords in their spoken forms, and
// the window, with chords as the answer rows write them.
namespace CheckResult {

// How an answered cell compares with its solution cell. A chord can be
// right in all but its inversion ("V" for "V6", "G" for "G/B").
enum class Verdict { Right, Wrong, WrongInversion };
using Judge = std::function<Verdict(const QString& answered, const QString& solution)>;

// The cells equal as they stand, the plain course's rule.
Verdict sameText(const QString& answered, const QString& solution);

// `answered` and `solution` hold the cells from the first bar on; the
// first bar sets the key and is never scored. Cells are compared as the
// scoring compares them; `chordName` names the chord of a cell without its
// blanks (an empty answer is "nothing" without asking it; an empty solution
// cell is asked too). An empty score is left out.
QStringList clauses(const QString& score, const QStringList& answered, const QStringList& solution,
                    const std::function<QString(const QString&)>& chordName);
// The same, each bar judged by `judge`; a bar of the right chord in the
// wrong inversion says so ("bar 4: right chord, wrong inversion: you
// answered V, it was V6").
QStringList clauses(const QString& score, const QStringList& answered, const QStringList& solution,
                    const std::function<QString(const QString&)>& chordName, const Judge& judge);

// The clauses as one sentence.
QString sentence(const QStringList& clauses);

// The sentence, or as many of its first clauses as `fits` takes with an
// ellipsis for the rest; the first clause is always kept.
QString fitted(const QStringList& clauses, const std::function<bool(const QString&)>& fits);

}
