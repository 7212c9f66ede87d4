#include "ProgressSchema.h"

#include "SqlSteps.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <mutex>

namespace {

// "type name" -> the CREATE statement as SQLite keeps it (NULL for the
// indexes it makes itself), as read from sqlite_schema.
using Schema = QHash<QString, QString>;

// The statement with its layout taken out: runs of white space made one
// blank, none kept beside a bracket or comma. A file made by hand or by
// another tool with the same statements is the same schema.
QString withoutLayout(const QString& sql)
{
    const QString collapsed = sql.simplified();
    auto punctuation = [](QChar c) { return c == u'(' || c == u')' || c == u','; };
    QString out;
    out.reserve(collapsed.size());
    for (qsizetype i = 0; i < collapsed.size(); ++i) {
        const QChar c = collapsed[i];
        if (c == u' ' && ((i > 0 && punctuation(collapsed[i - 1])) ||
                          (i + 1 < collapsed.size() && punctuation(collapsed[i + 1]))))
            continue;
        out += c;
    }
    return out;
}

bool readSchema(QSqlDatabase& db, Schema* schema, QSqlError* error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_schema"))) {
        *error = q.lastError();
        return false;
    }
    while (q.next()) {
        const QString key = q.value(0).toString() + u' ' + q.value(1).toString();
        schema->insert(key, q.value(2).toString() + QChar(0) + withoutLayout(q.value(3).toString()));
    }
    if (q.lastError().isValid()) {
        *error = q.lastError();
        return false;
    }
    return true;
}

// The schema the steps make, version by version, built once in a database
// in memory: the same SQLite gives the same text for the same statements.
const std::vector<Schema>& expectedSchemas()
{
    static std::once_flag once;
    static std::vector<Schema> schemas;
    std::call_once(once, [] {
        static std::atomic<int> counter{0};
        const QString name = QStringLiteral("vorelle-schema-%1").arg(counter.fetch_add(1));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QStringLiteral(":memory:"));
            QSqlError error;
            Schema schema;
            bool ok = db.open();
            schemas.push_back(schema);
            for (int v = 0; ok && v < ProgressSchema::kVersion; ++v) {
                for (const QString& sql : ProgressSchema::step(v))
                    ok = ok && !SqlSteps::exec(db, sql).isValid();
                schema.clear();
                ok = ok && readSchema(db, &schema, &error);
                if (ok)
                    schemas.push_back(schema);
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    return schemas;
}

}

QStringList ProgressSchema::step(int from)
{
    switch (from) {
    case 0:
        return {
            QStringLiteral("CREATE TABLE sessions ("
                           " id INTEGER PRIMARY KEY,"
                           " kind VARCHAR(16) NOT NULL,"
                           " student VARCHAR(255),"
                           " started_at VARCHAR(20) NOT NULL)"),
            QStringLiteral("CREATE TABLE checks ("
                           " id INTEGER PRIMARY KEY,"
                           " session_id INTEGER NOT NULL REFERENCES sessions(id),"
                           " checked_at VARCHAR(20) NOT NULL,"
                           " local_day INTEGER NOT NULL,"
                           " question_file VARCHAR(255) NOT NULL,"
                           " file_hash VARCHAR(40) NOT NULL,"
                           " question_row SMALLINT NOT NULL,"
                           " level SMALLINT,"
                           " music_key VARCHAR(4),"
                           " answer_mode VARCHAR(16) NOT NULL,"
                           " first_check SMALLINT NOT NULL,"
                           " right_chords SMALLINT NOT NULL,"
                           " scored_chords SMALLINT NOT NULL)"),
            QStringLiteral("CREATE TABLE chord_answers ("
                           " id INTEGER PRIMARY KEY,"
                           " check_id INTEGER NOT NULL REFERENCES checks(id),"
                           " position SMALLINT NOT NULL,"
                           " played VARCHAR(8) NOT NULL,"
                           " played_roman VARCHAR(8) NOT NULL,"
                           " answered VARCHAR(8) NOT NULL,"
                           " answered_roman VARCHAR(8),"
                           " correct SMALLINT NOT NULL,"
                           " counted SMALLINT NOT NULL)"),
        };
    case 1:
        // Version 2 keeps the hearings of each question, and finds the
        // checks of a day range without reading them all.
        return {
            QStringLiteral("ALTER TABLE checks ADD COLUMN hearings SMALLINT"),
            QStringLiteral("CREATE INDEX checks_by_day ON checks (local_day)"),
        };
    case 2:
        // Version 3 adds the summaries, counted from the events so far. An
        // answer naming no single function counts under ''; a check of a
        // file outside the levels under level 0.
        return {
            QStringLiteral("CREATE TABLE chord_summary ("
                           " played_roman VARCHAR(8) NOT NULL,"
                           " answered_roman VARCHAR(8) NOT NULL,"
                           " answers INTEGER NOT NULL,"
                           " right_answers INTEGER NOT NULL,"
                           " PRIMARY KEY (played_roman, answered_roman))"),
            QStringLiteral("INSERT INTO chord_summary (played_roman, answered_roman, answers, right_answers)"
                           " SELECT played_roman, COALESCE(answered_roman, ''), COUNT(*), SUM(correct)"
                           " FROM chord_answers WHERE counted = 1 GROUP BY played_roman, COALESCE(answered_roman, '')"),
            QStringLiteral("CREATE TABLE file_summary ("
                           " question_file VARCHAR(255) NOT NULL,"
                           " session_id INTEGER NOT NULL REFERENCES sessions(id),"
                           " level SMALLINT NOT NULL,"
                           " checks INTEGER NOT NULL,"
                           " right_chords INTEGER NOT NULL,"
                           " scored_chords INTEGER NOT NULL,"
                           " last_check INTEGER NOT NULL,"
                           " last_day INTEGER NOT NULL,"
                           " PRIMARY KEY (question_file, session_id))"),
            QStringLiteral("INSERT INTO file_summary (question_file, session_id, level, checks, right_chords,"
                           " scored_chords, last_check, last_day)"
                           " SELECT question_file, session_id, COALESCE(MAX(level), 0), COUNT(*), SUM(right_chords),"
                           " SUM(scored_chords), MAX(id), MAX(local_day) FROM checks WHERE first_check = 1"
                           " GROUP BY question_file, session_id"),
            QStringLiteral("CREATE TABLE week_summary ("
                           " week INTEGER NOT NULL,"
                           " level SMALLINT NOT NULL,"
                           " right_chords INTEGER NOT NULL,"
                           " scored_chords INTEGER NOT NULL,"
                           " PRIMARY KEY (week, level))"),
            QStringLiteral("INSERT INTO week_summary (week, level, right_chords, scored_chords)"
                           " SELECT (local_day + 3) / 7, COALESCE(level, 0), SUM(right_chords), SUM(scored_chords)"
                           " FROM checks WHERE first_check = 1 GROUP BY (local_day + 3) / 7, COALESCE(level, 0)"),
        };
    case 3:
        // Version 4 names each check by an id of the program's own, made
        // when it was recorded: a batch stored twice (a commit that ended
        // after the program gave up on it, and kept for the next run as
        // well) is stored once. The checks stored so far get random ones
        // (randomblob is SQLite's own: this step only ever upgrades a file).
        return {
            QStringLiteral("ALTER TABLE checks ADD COLUMN client_id VARCHAR(36)"),
            QStringLiteral("UPDATE checks SET client_id = lower(hex(randomblob(16)))"),
            QStringLiteral("CREATE UNIQUE INDEX checks_by_client_id ON checks (client_id)"),
        };
    case 4:
        // Version 5 keeps what became of each check with the class server
        // (sync_state: 0 waiting to be sent, 1 sent at sent_at, 2 kept on this
        // computer only, 3 refused by the server), the class login signed in
        // when it was made (the only one it is ever sent as) and the
        // assignment it was made on, and the student's assignments as last
        // fetched (the question file empty when the set could not be
        // written). A check made with no one signed in has no login and is
        // kept on this computer: on a computer several students share,
        // nothing tells whose it was. So are the checks of an older file.
        return {
            QStringLiteral("ALTER TABLE checks ADD COLUMN sync_state SMALLINT NOT NULL DEFAULT 2"),
            QStringLiteral("ALTER TABLE checks ADD COLUMN sent_at VARCHAR(20)"),
            QStringLiteral("ALTER TABLE checks ADD COLUMN class_login VARCHAR(63)"),
            QStringLiteral("ALTER TABLE checks ADD COLUMN assignment_id INTEGER"),
            QStringLiteral("CREATE INDEX checks_by_sync_state ON checks (sync_state, class_login, id)"),
            QStringLiteral("CREATE TABLE assignments ("
                           " id INTEGER PRIMARY KEY,"
                           " class_name VARCHAR(100) NOT NULL,"
                           " set_name VARCHAR(100) NOT NULL,"
                           " question_file VARCHAR(255) NOT NULL,"
                           " opens_at VARCHAR(20) NOT NULL,"
                           " due_at VARCHAR(20) NOT NULL,"
                           " result_rule VARCHAR(8) NOT NULL,"
                           " questions SMALLINT NOT NULL)"),
            QStringLiteral("CREATE INDEX assignments_by_file ON assignments (question_file)"),
        };
    default:
        return {};
    }
}

// Returns -1 when the number cannot be read, which no step uses, and fills error if the caller
// passed one.
int ProgressSchema::version(QSqlDatabase& db, QSqlError* error)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        if (error)
            *error = q.lastError();
        return -1;
    }
    return q.value(0).toInt();
}

QSqlError ProgressSchema::migrate(QSqlDatabase& db)
{
    QSqlError error;
    int v = version(db, &error);
    if (v < 0)
        return error;
    if (v > kVersion)
        return QSqlError(QCoreApplication::translate("ProgressSchema", "it was written by a newer version of the program (version %1)").arg(v),
                         {}, QSqlError::UnknownError);
    while (v < kVersion) {
        error = SqlSteps::beginImmediate(db);
        if (error.isValid())
            return error;
        // Another copy of the program may have upgraded it meanwhile.
        const int now = version(db, &error);
        if (now != v) {
            SqlSteps::rollback(db);
            if (now < 0)
                return error;
            v = now;
            continue;
        }
        QStringList statements = step(v);
        statements << QStringLiteral("PRAGMA user_version = %1").arg(v + 1);
        for (const QString& sql : statements) {
            error = SqlSteps::exec(db, sql);
            if (error.isValid()) {
                SqlSteps::rollback(db);
                return error;
            }
        }
        error = SqlSteps::commit(db);
        if (error.isValid())
            return error;
        ++v;
    }
    return {};
}

QString ProgressSchema::foreignObject(QSqlDatabase& db, int version, QSqlError* error)
{
    const std::vector<Schema>& expected = expectedSchemas();
    if (version < 0 || size_t(version) >= expected.size()) {
        *error = QSqlError(QCoreApplication::translate("ProgressSchema", "the schema of version %1 is not known").arg(version), {},
                           QSqlError::UnknownError);
        return {};
    }
    Schema found;
    if (!readSchema(db, &found, error))
        return {};
    const Schema& want = expected[size_t(version)];
    // What ANALYZE leaves: statistics the query planner reads, no code.
    static const QStringList statistics = {QStringLiteral("table sqlite_stat1"), QStringLiteral("table sqlite_stat2"),
                                           QStringLiteral("table sqlite_stat3"), QStringLiteral("table sqlite_stat4")};
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (statistics.contains(it.key()))
            continue;
        if (want.value(it.key(), QStringLiteral("\x01")) != it.value())
            return it.key();
    }
    for (auto it = want.cbegin(); it != want.cend(); ++it) {
        if (!found.contains(it.key()))
            return QCoreApplication::translate("ProgressSchema", "no %1").arg(it.key());
    }
    return {};
}
