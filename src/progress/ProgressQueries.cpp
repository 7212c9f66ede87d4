/*
 * Reads the figures of the progress window from the record: from summary tables where all time is
 * asked for, and from the checks and their chord answers for a shorter period. Rows are folded
 * into plain structures here, and confusions() has fill() turn chord symbols into table positions
 * whichever period it asks for. A failed query leaves its text in error_ and gives an empty
 * result, so emptiness alone does not tell a failure from a record with no answers.
 */
#include "ProgressQueries.h"

#include "CheckRecord.h"
#include "ProgressSchema.h"
#include "RomanChord.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Day 0 is 1 January 1970, so day 7 is 8 January 1970.
QDate dayDate(qint64 day) { return QDate(1970, 1, 1).addDays(day); }

}

QString ProgressQueries::periodName(Period p)
{
    switch (p) {
    case Period::Session:
        //: a period of the answers counted; a column header takes it with its first letter made a capital
        return QCoreApplication::translate("ProgressQueries", "this session");
    case Period::Today:
        //: a period of the answers counted
        return QCoreApplication::translate("ProgressQueries", "today");
    case Period::Week:
        //: a period of the answers counted
        return QCoreApplication::translate("ProgressQueries", "the last 7 days");
    case Period::AllTime:
        break;
    }
    //: a period of the answers counted
    return QCoreApplication::translate("ProgressQueries", "all time");
}

std::vector<ProgressQueries::FileProgress> ProgressQueries::whereIAm() const
{
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    // One row per file and session: the sessions are what "last" and "best" compare.
    if (!q.exec(QStringLiteral("SELECT question_file, level, checks, right_chords, scored_chords, last_check,"
                               " last_day FROM file_summary"))) {
        error_ = q.lastError().text();
        return {};
    }
    struct Acc {
        FileProgress f;
        // Below any row's id, so that the first session read always sets the last score.
        qint64 lastId = -1;
    };
    std::map<QString, Acc> files;
    while (q.next()) {
        Acc& a = files[q.value(0).toString()];
        a.f.file = q.value(0).toString();
        a.f.level = std::max(a.f.level, q.value(1).toInt());
        a.f.checked += q.value(2).toInt();
        const int scored = q.value(4).toInt();
        // 30 right of 40 scored is 75 percent; a session with nothing scored counts as 0 rather
        // than dividing by zero.
        const double score = scored > 0 ? 100.0 * q.value(3).toInt() / scored : 0.0;
        a.f.bestScore = std::max(a.f.bestScore, score);
        const qint64 id = q.value(5).toLongLong();
        // The session with the highest check id is the latest, whatever order the rows come in.
        // With 80 percent ending at check 9 and 50 percent ending at check 12, the last score is
        // 50 and the best 80.
        if (id > a.lastId) {
            a.lastId = id;
            a.f.lastScore = score;
        }
        const QDate day = dayDate(q.value(6).toLongLong());
        // Compared by day and not by id, so after the clock was set back the date may come from
        // another session than the last score.
        if (!a.f.lastDate.isValid() || day > a.f.lastDate)
            a.f.lastDate = day;
    }
    // The map is in order of file name; the id of each file's last check is carried along to sort
    // the latest first.
    std::vector<std::pair<qint64, FileProgress>> ordered;
    for (auto& [name, a] : files)
        ordered.emplace_back(a.lastId, a.f);
    std::sort(ordered.begin(), ordered.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    std::vector<FileProgress> out;
    for (auto& [id, f] : ordered)
        out.push_back(std::move(f));
    return out;
}

// Adds the rows of one query to the table. The query must give played symbol, answered symbol,
// number of answers and number right, in that order, and the values are bound to its placeholders
// in turn.
bool ProgressQueries::fill(ConfusionTable& table, const QString& sql, const QVariantList& values) const
{
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        error_ = q.lastError().text();
        return false;
    }
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        error_ = q.lastError().text();
        return false;
    }
    while (q.next()) {
        const int played = RomanChord::orderIndex(q.value(0).toString());
        // A played chord without a place in the order has no row to count in, so it is left out
        // altogether; an unknown answer is still counted, under kOther.
        if (played < 0)
            continue;
        const QString playedRoman = q.value(0).toString();
        const QString answeredRoman = q.value(1).toString();
        const int answered = RomanChord::orderIndex(answeredRoman);
        const int count = q.value(2).toInt();
        const int right = q.value(3).toInt();
        table.counts[size_t(played)][size_t(answered < 0 ? ConfusionTable::kOther : answered)] += count;
        table.right[size_t(played)] += right;
        // A symbol outside the table's order is a figured one (or no symbol).
        const auto figuredSymbol = [](const QString& s, int index) {
            return index >= 0 && s != QLatin1String(RomanChord::order()[size_t(index)]);
        };
        if (figuredSymbol(playedRoman, played) || figuredSymbol(answeredRoman, answered))
            table.figured = true;
        // Both symbols share a place but differ in text. Of 4 such answers with 1 judged right, 3
        // are added.
        if (answered == played && answeredRoman != playedRoman)
            table.wrongInversion[size_t(played)] += count - right;
    }
    return true;
}

ConfusionTable ProgressQueries::confusions(Period period, qint64 today, const QList<qint64>& sessions) const
{
    ConfusionTable table;
    if (period == Period::AllTime) {
        fill(table, QStringLiteral("SELECT played_roman, answered_roman, answers, right_answers FROM chord_summary"), {});
        return table;
    }
    // The checks of the period come first by their own index; their chord
    // answers are then a range of the chord table's key.
    QString where;
    QVariantList values;
    if (period == Period::Session) {
        // Without this the clause would be an empty IN list; no sessions means no answers.
        if (sessions.isEmpty())
            return table;
        QStringList ids;
        for (qint64 id : sessions)
            ids << QString::number(id);
        where = QStringLiteral("session_id IN (%1)").arg(ids.join(u','));
    } else {
        where = QStringLiteral("local_day >= ? AND local_day <= ?");
        // Both ends are included, so a week is today and the six days before it: for day 20000,
        // days 19994 to 20000.
        values << (period == Period::Today ? today : today - 6) << today;
    }
    QSqlQuery first(db_);
    first.prepare(QStringLiteral("SELECT MIN(id) FROM checks WHERE ") + where);
    for (const QVariant& v : values)
        first.addBindValue(v);
    if (!first.exec() || !first.next()) {
        error_ = first.lastError().text();
        return table;
    }
    // MIN over no rows still returns one row, holding NULL, so an empty period shows here and not
    // in next().
    if (first.value(0).isNull())
        return table;
    // Relies on chord answers being numbered by check, kChords to each: if the period starts at
    // check 50, its answers start at 50 * kChords. The bound only narrows the scan; the period's
    // own condition still picks the checks.
    const qint64 lowest = first.value(0).toLongLong() * CheckRecord::kChords;
    QString checkWhere = where;
    // The clause was written for checks alone; in the join its columns are named through the alias
    // c.
    checkWhere.replace(QStringLiteral("session_id"), QStringLiteral("c.session_id"))
        .replace(QStringLiteral("local_day"), QStringLiteral("c.local_day"));
    // The lowest id is bound first because its placeholder stands before those of the period.
    fill(table,
         QStringLiteral("SELECT a.played_roman, a.answered_roman, COUNT(*), SUM(a.correct) FROM chord_answers a"
                        " JOIN checks c ON c.id = a.check_id WHERE a.id >= ? AND a.counted = 1 AND ") +
             checkWhere + QStringLiteral(" GROUP BY a.played_roman, a.answered_roman"),
         QVariantList{lowest} + values);
    return table;
}

std::vector<ProgressQueries::WeekPoint> ProgressQueries::overTime(int level) const
{
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    // Right and scored chords are summed separately, so that a week's accuracy weighs every chord
    // alike instead of averaging percentages. A week without checks gives no point.
    QString sql = QStringLiteral("SELECT week, SUM(right_chords), SUM(scored_chords), MAX(level) FROM week_summary");
    if (level > 0)
        sql += QStringLiteral(" WHERE level = ?");
    sql += QStringLiteral(" GROUP BY week ORDER BY week");
    q.prepare(sql);
    // Must match the condition that added the placeholder above.
    if (level > 0)
        q.addBindValue(level);
    std::vector<WeekPoint> points;
    if (!q.exec()) {
        error_ = q.lastError().text();
        return points;
    }
    while (q.next())
        points.push_back({dayDate(ProgressSchema::mondayOf(q.value(0).toLongLong())), q.value(1).toInt(),
                          q.value(2).toInt(), q.value(3).toInt()});
    return points;
}

QList<int> ProgressQueries::levels() const
{
    QSqlQuery q(db_);
    QList<int> out;
    // Level 0, kept for files that belong to no course level, is not offered.
    if (!q.exec(QStringLiteral("SELECT DISTINCT level FROM week_summary WHERE level > 0 ORDER BY level"))) {
        error_ = q.lastError().text();
        return out;
    }
    while (q.next())
        out << q.value(0).toInt();
    return out;
}

std::map<QString, std::vector<ProgressQueries::RecentAnswer>> ProgressQueries::recentAnswers(int perChord,
                                                                                              int scan) const
{
    std::map<QString, std::vector<RecentAnswer>> out;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    // The limit covers all chords together, before they are split up, so a chord rarely played may
    // get fewer than perChord answers or be absent from the map.
    q.prepare(QStringLiteral("SELECT played_roman, answered_roman, correct FROM chord_answers WHERE counted = 1"
                             " ORDER BY id DESC LIMIT ?"));
    q.addBindValue(scan);
    if (!q.exec()) {
        error_ = q.lastError().text();
        return out;
    }
    while (q.next()) {
        auto& list = out[q.value(0).toString()];
        // Rows come newest first, so a full list already holds the latest answers and older ones
        // are passed over.
        if (int(list.size()) < perChord)
            list.push_back({q.value(1).toString(), q.value(2).toInt() != 0});
    }
    return out;
}

std::vector<std::pair<QString, int>> ProgressQueries::lastQuestions(int n) const
{
    std::vector<std::pair<QString, int>> out;
    QSqlQuery q(db_);
    // Repeated checks are not merged: a question checked twice takes two of the n places.
    q.prepare(QStringLiteral("SELECT question_file, question_row FROM checks ORDER BY id DESC LIMIT ?"));
    q.addBindValue(n);
    if (!q.exec()) {
        error_ = q.lastError().text();
        return out;
    }
    while (q.next())
        out.emplace_back(q.value(0).toString(), q.value(1).toInt());
    return out;
}
