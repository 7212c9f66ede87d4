/*
 * Compares an answer with its solution bar by bar and words the outcome as a list of clauses,
 * which can then be joined into one sentence or cut to the space there is. The caller supplies the
 * judging, the chord names and the test of fit, so the same code serves different vocabularies and
 * displays. The order of the clauses matters, since shortening drops them from the end.
 */
#include "answering/CheckResult.h"

#include <QCoreApplication>

namespace {

const QString kJoin = QStringLiteral("; ");

// "2", "2 and 5", "2, 5 and 7".
QString list(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    return QCoreApplication::translate("CheckResult", "%1 and %2")
        .arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.last());
}

}

CheckResult::Verdict CheckResult::sameText(const QString& answered, const QString& solution)
{
    return answered == solution ? Verdict::Right : Verdict::Wrong;
}

QStringList CheckResult::clauses(const QString& score, const QStringList& answered, const QStringList& solution,
                                 const std::function<QString(const QString&)>& chordName)
{
    return clauses(score, answered, solution, chordName, sameText);
}

QStringList CheckResult::clauses(const QString& score, const QStringList& answered, const QStringList& solution,
                                 const std::function<QString(const QString&)>& chordName, const Judge& judge)
{
    QStringList out;
    if (const QString s = score.trimmed(); !s.isEmpty())
        out << s;
    QStringList bars;
    QStringList details;
    // The solution sets the length. value(i) gives an empty string past the end of a shorter
    // answer, so missing bars are judged as empty cells.
    for (qsizetype i = 1; i < solution.size(); ++i) {
        const Verdict verdict = judge(answered.value(i), solution.at(i));
        if (verdict == Verdict::Right)
            continue;
        // Trimming comes after judging, so the judge sees the cells as they stand. A cell of three
        // blanks becomes empty here and takes the sentence for no answer.
        const QString given = answered.value(i).trimmed();
        const QString right = solution.at(i).trimmed();
        bars << QString::number(i + 1);
        // An empty bar has a sentence of its own: "nothing" cannot stand in
        // for a chord in every language.
        if (given.isEmpty()) {
            details << QCoreApplication::translate("CheckResult", "bar %1: you answered nothing, it was %2")
                           .arg(QString::number(i + 1), chordName(right));
            continue;
        }
        details << (verdict == Verdict::WrongInversion
                        ? QCoreApplication::translate("CheckResult",
                                                      "bar %1: right chord, wrong inversion: you answered %2, it was %3")
                        : QCoreApplication::translate("CheckResult", "bar %1: you answered %2, it was %3"))
                       .arg(QString::number(i + 1), chordName(given), chordName(right));
    }
    if (bars.isEmpty())
        return out << QCoreApplication::translate("CheckResult", "every chord right");
    // One bar or several: whole sentences, so that a language can word each.
    out << (bars.size() == 1 ? QCoreApplication::translate("CheckResult", "bar %1 wrong")
                             : QCoreApplication::translate("CheckResult", "bars %1 wrong"))
               .arg(list(bars));
    // With bars 2 and 4 wrong, the list is the score, "bars 2 and 4 wrong", then one detail for
    // each bar.
    return out + details;
}

QString CheckResult::sentence(const QStringList& clauses) { return clauses.join(kJoin); }

QString CheckResult::fitted(const QStringList& clauses, const std::function<bool(const QString&)>& fits)
{
    const QString whole = sentence(clauses);
    // A single clause is returned even if it does not fit, as there is nothing to drop.
    if (clauses.size() < 2 || fits(whole))
        return whole;
    const QString more = kJoin + QStringLiteral("\u2026");
    // At least one clause goes, so five clauses are tried as four, three, two. The ellipsis is
    // measured along with them. One clause is the floor and is returned without a test.
    qsizetype kept = clauses.size() - 1;
    while (kept > 1 && !fits(sentence(clauses.mid(0, kept)) + more))
        --kept;
    return sentence(clauses.mid(0, kept)) + more;
}
