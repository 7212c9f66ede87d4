/*
 * Builds check records with fixed details and reads a stored database back through plain SQL. One
 * single-value query helper serves both the row counts and the integrity test, so a failed
 * statement reaches each as an invalid value. Nothing is kept between calls.
 */
#include "ProgressFixture.h"

#include "questions/LevelTable.h"

#include <QSqlQuery>
#include <QVariant>

CheckRecord ProgressFixture::check(const QDateTime& when, const QString& played, const QString& answered,
                                   const QString& file, int row, bool first)
{
    CheckRecord r;
    r.when = when;
    r.localDay = CheckRecord::dayNumber(when);
    r.questionFile = file;
    r.fileHash = QStringLiteral("0123456789abcdef");
    r.row = row;
    r.level = 1;
    r.key = QStringLiteral("C");
    r.answerMode = QStringLiteral("Functions");
    r.hearings = 2;
    r.first = first;
    const QStringList p = played.split(u' ');
    const QStringList a = answered.split(u' ');
    for (int i = 0; i < CheckRecord::kChords; ++i) {
        ChordAnswer& c = r.chords[size_t(i)];
        // Past the end of the list value() gives an empty string, so fewer than eight symbols
        // leave the last chords blank.
        c.played = c.playedRoman = p.value(i);
        c.answered = c.answeredRoman = a.value(i);
        c.correct = c.played == c.answered;
    }
    return r;
}

int ProgressFixture::rows(QSqlDatabase& db, const QString& table)
{
    const QVariant v = value(db, QStringLiteral("SELECT COUNT(*) FROM ") + table);
    // A failed count stays distinct from an empty table's 0.
    return v.isValid() ? v.toInt() : -1;
}

QVariant ProgressFixture::value(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return {};
    return q.value(0);
}

ProgressStore::Options ProgressFixture::storeAt(const QString& path)
{
    ProgressStore::Options o;
    o.path = path;
    // A fixed day makes dated names predictable, as in statistics.sqlite.damaged-2026-03-07.
    o.today = [] { return QDate(2026, 3, 7); };
    return o;
}

QString ProgressFixture::brokenPromise(QSqlDatabase& db)
{
    // Each query counts breaches, so 0 means kept. Check 1 must own answers 8 to 15 (1 * 8 +
    // position - 1); a misnumbered one goes uncounted, leaving fewer than 8.
    const std::pair<const char*, const char*> breaches[] = {
        {"a check without its eight answers",
         "SELECT COUNT(*) FROM checks c WHERE (SELECT COUNT(*) FROM chord_answers a WHERE a.check_id = c.id"
         " AND a.id = c.id * 8 + a.position - 1) <> 8"},
        {"an answer of no check", "SELECT COUNT(*) FROM chord_answers a WHERE NOT EXISTS"
                                  " (SELECT 1 FROM checks c WHERE c.id = a.check_id)"},
        {"a check stored twice", "SELECT COUNT(*) FROM (SELECT 1 FROM checks GROUP BY session_id, checked_at,"
                                 " question_file, question_row HAVING COUNT(*) > 1)"},
    };
    for (const auto& [what, sql] : breaches) {
        const QVariant n = value(db, QString::fromLatin1(sql));
        // Tested first, because toInt() on an invalid value gives 0, which would pass for a kept
        // promise.
        if (!n.isValid())
            return QStringLiteral("the record cannot be read");
        if (n.toInt() != 0)
            return QStringLiteral("%1 (%2 times)").arg(QLatin1String(what)).arg(n.toInt());
    }
    return {};
}
