#include "ProgressStore.h"

#include "ProgressSchema.h"
#include "SqlSteps.h"

#include "files/OpenFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// Qt keeps connections in one process-wide registry by name, so every store needs a name of its
// own; atomic, because stores are made on more than one thread.
std::atomic<int> connectionCounter{0};

// The null character keeps the two parts apart: without it, kind "ab" with student "c" and kind
// "a" with student "bc" would share a session.
QString sessionKey(const CheckRecord& r) { return CheckRecord::sessionName(r.session) + QChar(0) + r.student; }

QString utcText(const QDateTime& when) { return when.toUTC().toString(Qt::ISODate); }

// Binds a text, NULL when empty.
QVariant textOrNull(const QString& text) { return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text); }

}

ProgressStore::ProgressStore(Options options)
    : options_(std::move(options)),
      connection_(QStringLiteral("vorelle-progress-%1").arg(connectionCounter.fetch_add(1)))
{
}

ProgressStore::~ProgressStore() { close(); }

// Also used after a failed open and before a rename, and harmless when repeated. The handle in db_
// must be dropped before removeDatabase(), or Qt still counts the connection as in use.
void ProgressStore::close()
{
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
    }
    open_ = false;
}

QString ProgressStore::describe(const QSqlError& error) const
{
    QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.isEmpty() ? QCoreApplication::translate("ProgressStore", "the database gave no reason") : text;
}

QString ProgressStore::takeNotice() { return std::exchange(notice_, QString()); }

QString ProgressStore::open()
{
    // A file renamed aside or replaced by another program (or the window's
    // reader) is opened afresh, never written through the old name.
    if (open_ && stillTheSameFile())
        return {};
    close();
    QString damage;
    const QString problem = openOnce(&damage);
    if (damage.isEmpty())
        return problem;
    return recover(damage);
}

QString ProgressStore::recover(const QString& reason)
{
    close();
    const QString aside = setAside(options_.path, options_.today ? options_.today() : QDate::currentDate());
    if (aside.isEmpty())
        return QCoreApplication::translate("ProgressStore", "%1, and it could not be renamed aside").arg(reason);
    notice_ = QCoreApplication::translate("ProgressStore", "The progress record %1 could not be read (%2). It was kept as %3 and a new record "
                             "was started.")
                  .arg(QDir::toNativeSeparators(options_.path), reason, QFileInfo(aside).fileName());
    sessions_.clear();
    QString damage;
    const QString problem = openOnce(&damage);
    return damage.isEmpty() ? problem : damage;
}

QString ProgressStore::unsafePlace(const QString& path)
{
    // SQLite opens the journal beside the record, and the WAL files when a
    // file says it is in WAL mode.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const QString name = path + QLatin1String(suffix);
        struct stat st {};
        if (::lstat(QFile::encodeName(name).constData(), &st) != 0) {
            const int error = errno;
            if (error == ENOENT)
                continue;
            return QCoreApplication::translate("ProgressStore", "%1 cannot be looked at (%2)").arg(QFileInfo(name).fileName(),
                                                                     QString::fromLocal8Bit(std::strerror(error)));
        }
        if (!S_ISREG(st.st_mode))
            return *suffix ? QCoreApplication::translate("ProgressStore", "%1 is not a regular file").arg(QFileInfo(name).fileName())
                           : QCoreApplication::translate("ProgressStore", "it is not a regular file");
    }
    return {};
}

bool ProgressStore::stillTheSameFile() const
{
    struct stat st {};
    return ::stat(QFile::encodeName(options_.path).constData(), &st) == 0 && quint64(st.st_dev) == device_ &&
           quint64(st.st_ino) == inode_;
}

void ProgressStore::setBusyTimeout(int ms)
{
    options_.busyTimeoutMs = ms;
    if (open_)
        SqlSteps::exec(db_, QStringLiteral("PRAGMA busy_timeout = %1").arg(ms));
}

bool ProgressStore::setAsideIfDamaged()
{
    if (!open_)
        return false;
    QSqlQuery q(db_);
    const bool read = q.exec(QStringLiteral("PRAGMA quick_check(1)")) && q.next();
    const bool damaged = read ? q.value(0).toString() != QLatin1String("ok") : SqlSteps::isDamage(q.lastError());
    q.finish();
    if (!damaged)
        return false;
    recover(QCoreApplication::translate("ProgressStore", "it is damaged or not a database"));
    return true;
}

// Empty, or the reason the file cannot be used. `damage` is set instead
// when the file is to be set aside.
QString ProgressStore::openOnce(QString* damage)
{
    if (options_.path.isEmpty())
        return QCoreApplication::translate("ProgressStore", "no folder of your own is known (HOME is not set)");
    if (!QSqlDatabase::isDriverAvailable(options_.driver))
        return QCoreApplication::translate("ProgressStore", "the %1 driver of Qt SQL is not installed (Debian: libqt6sql6-sqlite)").arg(options_.driver);
    const QFileInfo info(options_.path);
    // SQLite follows links; the record is only ever written in its own folder.
    if (const QString why = unsafePlace(options_.path); !why.isEmpty())
        return why;
    // Private, as the program makes the student's folder everywhere else.
    if (!OpenFolder::makePath(info.absolutePath(), 0700).isEmpty())
        return QCoreApplication::translate("ProgressStore", "its folder cannot be made");

    db_ = QSqlDatabase::addDatabase(options_.driver, connection_);
    db_.setDatabaseName(options_.path);
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(options_.busyTimeoutMs));
    if (!db_.open()) {
        const QString reason = describe(db_.lastError());
        close();
        return reason;
    }
    auto failed = [&](const QSqlError& error) {
        const QString reason = describe(error);
        if (SqlSteps::isDamage(error))
            *damage = QCoreApplication::translate("ProgressStore", "it is damaged or not a database");
        close();
        return reason;
    };
    if (const QSqlError error = SqlSteps::beDefensive(db_); error.isValid())
        return failed(error);
    // A rollback journal rather than WAL: WAL's shared memory does not work
    // over network file systems, where home folders often are.
    for (const char* pragma : {"PRAGMA foreign_keys = ON", "PRAGMA journal_mode = DELETE", "PRAGMA synchronous = FULL"}) {
        if (const QSqlError error = SqlSteps::exec(db_, QString::fromLatin1(pragma)); error.isValid())
            return failed(error);
    }
    // Before anything is written: a planted trigger would fire in the
    // upgrade. The version and the schema are read in one transaction, so
    // that a second program upgrading the file meanwhile is seen whole.
    QSqlError error = SqlSteps::exec(db_, QStringLiteral("BEGIN"));
    if (error.isValid())
        return failed(error);
    const int version = ProgressSchema::version(db_, &error);
    const QString foreign = version < 0 || version > ProgressSchema::kVersion
                                ? QString()
                                : ProgressSchema::foreignObject(db_, version, &error);
    SqlSteps::rollback(db_);
    if (error.isValid())
        return failed(error);
    if (!foreign.isEmpty()) {
        close();
        *damage = QCoreApplication::translate("ProgressStore", "it holds something the program did not make: %1").arg(foreign);
        return *damage;
    }
    error = ProgressSchema::migrate(db_);
    if (error.isValid())
        return failed(error);
    struct stat st {};
    if (::stat(QFile::encodeName(options_.path).constData(), &st) != 0)
        return failed(QSqlError(QCoreApplication::translate("ProgressStore", "it vanished as it was opened"), {}, QSqlError::UnknownError));
    // Another file than before (set aside by the window's reader, or
    // replaced): this run's sessions are not in it.
    if (quint64(st.st_dev) != device_ || quint64(st.st_ino) != inode_)
        sessions_.clear();
    device_ = quint64(st.st_dev);
    inode_ = quint64(st.st_ino);
    open_ = true;
    return {};
}

QString ProgressStore::write(const std::vector<CheckRecord>& records)
{
    if (records.empty())
        return {};
    // A FIFO put at the journal's place since the last write would hold
    // this thread in SQLite's open() for good.
    QString problem = unsafePlace(options_.path);
    if (!problem.isEmpty()) {
        close();
        return problem;
    }
    problem = open();
    if (!problem.isEmpty())
        return problem;
    bool damaged = false;
    problem = writeOnce(records, &damaged);
    if (!damaged) {
        // Opened afresh next time: a file system remounted writable, or a
        // file whose permissions were mended, is only seen by a new
        // connection.
        if (!problem.isEmpty())
            close();
        return problem;
    }
    problem = recover(problem);
    if (!problem.isEmpty())
        return problem;
    return writeOnce(records, &damaged);
}

QString ProgressStore::writeOnce(const std::vector<CheckRecord>& records, bool* damaged)
{
    QHash<QString, qint64> newSessions;
    auto fail = [&](const QSqlError& error) {
        *damaged = SqlSteps::isDamage(error);
        SqlSteps::rollback(db_);
        return describe(error);
    };
    QSqlError error = SqlSteps::beginImmediate(db_);
    if (error.isValid())
        return fail(error);

    auto nextId = [&](const char* table, qint64* id) {
        QSqlQuery q(db_);
        if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM %1").arg(QLatin1String(table))) ||
            !q.next()) {
            error = q.lastError();
            return false;
        }
        *id = q.value(0).toLongLong();
        return true;
    };
    qint64 checkId = 0;
    if (!nextId("checks", &checkId))
        return fail(error);

    // The summaries are counted with the events (ON CONFLICT as SQLite and
    // PostgreSQL both write it).
    QSqlQuery stored(db_), session(db_), check(db_), chord(db_), chordSum(db_), fileSum(db_), weekSum(db_);
    const std::pair<QSqlQuery*, const char*> statements[] = {
        {&stored, "SELECT COUNT(*) FROM checks WHERE client_id = ?"},
        {&session, "INSERT INTO sessions (id, kind, student, started_at) VALUES (?, ?, ?, ?)"},
        {&check, "INSERT INTO checks (id, session_id, checked_at, local_day, question_file, file_hash, question_row,"
                 " level, music_key, answer_mode, hearings, first_check, right_chords, scored_chords, client_id, class_login,"
                 " sync_state, assignment_id)"
                 " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                 // A check on an assigned set's question file belongs to the
                 // newest of its assignments open by then.
                 " (SELECT MAX(id) FROM assignments WHERE question_file = ? AND opens_at <= ?))"},
        {&chord, "INSERT INTO chord_answers (id, check_id, position, played, played_roman, answered, answered_roman,"
                 " correct, counted) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"},
        {&chordSum, "INSERT INTO chord_summary (played_roman, answered_roman, answers, right_answers) VALUES (?, ?, 1, ?)"
                    " ON CONFLICT (played_roman, answered_roman) DO UPDATE SET answers = chord_summary.answers + 1,"
                    " right_answers = chord_summary.right_answers + excluded.right_answers"},
        {&fileSum, "INSERT INTO file_summary (question_file, session_id, level, checks, right_chords, scored_chords,"
                   " last_check, last_day) VALUES (?, ?, ?, 1, ?, ?, ?, ?)"
                   " ON CONFLICT (question_file, session_id) DO UPDATE SET level = excluded.level,"
                   " checks = file_summary.checks + 1, right_chords = file_summary.right_chords + excluded.right_chords,"
                   " scored_chords = file_summary.scored_chords + excluded.scored_chords,"
                   " last_check = excluded.last_check, last_day = excluded.last_day"},
        {&weekSum, "INSERT INTO week_summary (week, level, right_chords, scored_chords) VALUES (?, ?, ?, ?)"
                   " ON CONFLICT (week, level) DO UPDATE SET right_chords = week_summary.right_chords"
                   " + excluded.right_chords, scored_chords = week_summary.scored_chords + excluded.scored_chords"},
    };
    for (const auto& [query, sql] : statements) {
        if (!query->prepare(QString::fromLatin1(sql)))
            return fail(query->lastError());
    }
    auto run = [](QSqlQuery& q, std::initializer_list<QVariant> values) {
        for (const QVariant& v : values)
            q.addBindValue(v);
        return q.exec();
    };
    const int scored = CheckRecord::kChords - 1;

    for (const CheckRecord& r : records) {
        // A check stored already (by a commit the last run gave up on) is
        // skipped with its answers, and counts as stored.
        const QString clientId = (r.id.isNull() ? QUuid::createUuid() : r.id).toString(QUuid::WithoutBraces);
        if (!run(stored, {clientId}) || !stored.next())
            return fail(stored.lastError());
        const bool already = stored.value(0).toInt() > 0;
        stored.finish();
        if (already)
            continue;
        const QString key = sessionKey(r);
        qint64 sessionId = sessions_.value(key, newSessions.value(key, 0));
        if (sessionId == 0) {
            if (!nextId("sessions", &sessionId))
                return fail(error);
            if (!run(session, {sessionId, CheckRecord::sessionName(r.session), textOrNull(r.student), utcText(r.when)}))
                return fail(session.lastError());
            newSessions.insert(key, sessionId);
        }
        int right = 0;
        // The first chord gives the key and is never scored.
        for (int p = 1; p < CheckRecord::kChords; ++p)
            right += r.chords[size_t(p)].correct ? 1 : 0;
        const QVariant level = r.level > 0 ? QVariant(r.level) : QVariant(QMetaType(QMetaType::Int));
        // Made with a class login signed in: waiting to be sent as it. With
        // none: kept on this computer.
        const int syncState = r.classLogin.isEmpty() ? ProgressSchema::LocalOnly : ProgressSchema::Pending;
        if (!run(check, {checkId, sessionId, utcText(r.when), r.localDay, r.questionFile, r.fileHash, r.row, level,
                         textOrNull(r.key), r.answerMode, r.hearings, r.first ? 1 : 0, right, scored, clientId,
                         textOrNull(r.classLogin), syncState, r.questionFile, utcText(r.when)}))
            return fail(check.lastError());
        for (int p = 0; p < CheckRecord::kChords; ++p) {
            const ChordAnswer& a = r.chords[size_t(p)];
            const bool counted = r.first && p > 0;
            if (!run(chord, {checkId * CheckRecord::kChords + p, checkId, p + 1, a.played, a.playedRoman, a.answered,
                             textOrNull(a.answeredRoman), a.correct ? 1 : 0, counted ? 1 : 0}))
                return fail(chord.lastError());
            // An answer that names no single function counts under ''.
            if (counted && !run(chordSum, {a.playedRoman, QString(a.answeredRoman.isEmpty() ? QStringLiteral("") : a.answeredRoman),
                                           a.correct ? 1 : 0}))
                return fail(chordSum.lastError());
        }
        if (r.first) {
            if (!run(fileSum, {r.questionFile, sessionId, std::max(r.level, 0), right, scored, checkId, r.localDay}))
                return fail(fileSum.lastError());
            if (!run(weekSum, {ProgressSchema::week(r.localDay), std::max(r.level, 0), right, scored}))
                return fail(weekSum.lastError());
        }
        ++checkId;
    }
    if (options_.beforeCommit && !options_.beforeCommit()) {
        SqlSteps::rollback(db_);
        return QCoreApplication::translate("ProgressStore", "the program ended before they were stored");
    }
    error = SqlSteps::commit(db_);
    if (error.isValid()) {
        *damaged = SqlSteps::isDamage(error);
        return describe(error);
    }
    sessions_.insert(newSessions);
    return {};
}

QString ProgressStore::setAside(const QString& path, const QDate& date)
{
    const QString base = path + QStringLiteral(".damaged-") + date.toString(Qt::ISODate);
    for (int n = 1; n <= 100; ++n) {
        const QString aside = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
        // exists() follows links and says no for one whose target is gone; the second test keeps
        // such a name from being taken as free.
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink())
            continue;
        if (!QFile::rename(path, aside))
            return {};
        // A journal left beside it belongs to the damaged file, never to the new one.
        const QString journal = path + QStringLiteral("-journal");
        // SQLite finds a journal by the database's name plus "-journal", so the suffix goes after
        // the whole new name, including any "-2".
        if (QFileInfo::exists(journal))
            QFile::rename(journal, aside + QStringLiteral("-journal"));
        return aside;
    }
    return {};
}
