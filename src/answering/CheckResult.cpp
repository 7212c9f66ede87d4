#include "answering/CheckResult.h"

namespace {

const QString kJoin = QStringLiteral("; ");

// "2", "2 and 5", "2, 5 and 7".
QString list(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

}

QStringList CheckResult::clauses(const QString& score, const QStringList& answered, const QStringList& solution,
                                 const std::function<QString(const QString&)>& chordName)
{
    QStringList out;
    if (const QString s = score.trimmed(); !s.isEmpty())
        out << s;
    QStringList bars;
    QStringList details;
    for (qsizetype i = 1; i < solution.size(); ++i) {
        if (answered.value(i) == solution.at(i))
            continue;
        const QString given = answered.value(i).trimmed();
        const QString right = solution.at(i).trimmed();
        bars << QString::number(i + 1);
        details << QStringLiteral("bar %1: you answered %2, it was %3")
                       .arg(i + 1)
                       .arg(given.isEmpty() ? QStringLiteral("nothing") : chordName(given), chordName(right));
    }
    if (bars.isEmpty())
        return out << QStringLiteral("every chord right");
    out << (bars.size() == 1 ? QStringLiteral("bar ") : QStringLiteral("bars ")) + list(bars) + QStringLiteral(" wrong");
    return out + details;
}

QString CheckResult::sentence(const QStringList& clauses) { return clauses.join(kJoin); }

QString CheckResult::fitted(const QStringList& clauses, const std::function<bool(const QString&)>& fits)
{
    const QString whole = sentence(clauses);
    if (clauses.size() < 2 || fits(whole))
        return whole;
    const QString more = kJoin + QStringLiteral("\u2026");
    qsizetype kept = clauses.size() - 1;
    while (kept > 1 && !fits(sentence(clauses.mid(0, kept)) + more))
        --kept;
    return sentence(clauses.mid(0, kept)) + more;
}
