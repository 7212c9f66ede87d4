/*
 * Sends the checks waiting in the local record to the class server and brings the assignments
 * back, driven by one single-shot timer. begin() opens the way, and each timeout runs round(),
 * which connects, fetches the assignments and calls pushOnce() until nothing is left or something
 * stops it. offline() and refused() note what went wrong and set the next try, and report() turns
 * that state and the record's counts into the status line. Calls block the thread they run on, so
 * the shared stopping flag is what cuts a wait short.
 */
#include "classroom/SyncWorker.h"

#include "classroom/AssignmentSet.h"
#include "classroom/SubmitBatch.h"
#include "progress/ProgressSchema.h"

#include <QCoreApplication>
#include <QTimer>

#include <random>

namespace {

constexpr int kMaxAssignments = 500;
// Applied to the question file and to the sum of the MIDI files separately; a set of exactly this
// size still passes.
constexpr qint64 kMaxSetBytes = 16 * 1024 * 1024;

bool has(const PgConnection::Settings& s, const char* key)
{
    for (const auto& [k, v] : s)
        if (k == key)
            return true;
    return false;
}

QDateTime utcFrom(const QString& text) { return QDateTime::fromString(text, Qt::ISODate).toUTC(); }

double jitter()
{
    // One engine for each thread, seeded once, so calls need no lock.
    static thread_local std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

}

SyncWorker::SyncWorker(Options options, std::shared_ptr<std::atomic<bool>> stopping)
    : options_(std::move(options)), stopping_(std::move(stopping)),
      backoff_(options_.tuning.backoffFirstMs, options_.tuning.backoffMostMs, jitter)
{
    PgConnection::Settings& s = options_.settings;
    // libpq's own limit as well, for whatever it does outside the waits here.
    if (!has(s, "connect_timeout"))
        s.emplace_back("connect_timeout", QByteArray::number(std::max(2, (options_.tuning.connectTimeoutMs + 999) / 1000)));
    if (!has(s, "application_name"))
        s.emplace_back("application_name", "vorelle");
    // A password already among the settings wins over the one in the options.
    if (!options_.password.isEmpty() && !has(s, "password"))
        s.emplace_back("password", options_.password);
}

SyncWorker::~SyncWorker()
{
    // The constructor may have put the password among the settings as well, so both places are
    // overwritten.
    for (auto& [k, v] : options_.settings)
        if (k == "password")
            v.fill('\0');
    options_.password.fill('\0');
}

QDateTime SyncWorker::now() const
{
    return options_.tuning.now ? options_.tuning.now().toUTC() : QDateTime::currentDateTimeUtc();
}

PgWait SyncWorker::waitFor(int ms) const
{
    // The lambda holds its own share of the flag instead of `this`, so the wait can still read it
    // whatever becomes of the worker.
    auto flag = stopping_;
    return PgWait{ms, [flag] { return flag->load(); }};
}

void SyncWorker::begin()
{
    // Made here and not in the constructor: a QTimer must be started and stopped on the thread it
    // belongs to, so begin() has to run on the worker's thread.
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &SyncWorker::round);
    record_ = std::make_unique<SyncRecord>(options_.recordPath);
    // Once a run: a refused check is tried again (one call each) when the
    // program starts anew, never in a loop.
    record_->retryRefused();
    // The assignments kept from an earlier run are handed out before the server is tried, so they
    // are there offline too.
    QList<ClassAssignment> kept;
    if (record_->assignments(&kept).isEmpty())
        emit assignmentsFetched(kept);
    report();
    // Zero lets begin() return to the event loop before the first round blocks on the connection.
    schedule(0);
}

void SyncWorker::nudge()
{
    // While backing off the server is away: the check waits for the next try.
    if (dead_ || !timer_ || backoff_.failures() > 0)
        return;
    // Only ever brings the next round nearer. With 12000 ms left it is drawn in to 300; with 250
    // left it stays, so a run of nudges cannot keep pushing the round back.
    if (!timer_->isActive() || timer_->remainingTime() > options_.tuning.soonMs)
        schedule(options_.tuning.soonMs);
}

void SyncWorker::finish()
{
    // timer_ itself stays set, so a later nudge is held off by the stopping test in schedule():
    // the flag has to be raised before this is called.
    if (timer_)
        timer_->stop();
    server_.reset();
    record_.reset();
}

void SyncWorker::schedule(int ms)
{
    // Starting a running timer restarts it, so there is at most one round pending and the last
    // call decides when.
    if (timer_ && !dead_ && !stopping())
        timer_->start(ms);
}

void SyncWorker::offline(const QString& why)
{
    // server_ is null from here on, and callers must test it before using it again.
    server_.reset();
    link_ = SyncStatus::Link::Offline;
    problem_ = why;
    // The counted failure also makes nudge() do nothing until backoff_.succeeded() clears it.
    schedule(backoff_.failed());
}

void SyncWorker::refused(const QString& why)
{
    // Unlike offline(), this leaves the connection open: the server did answer.
    link_ = SyncStatus::Link::Refused;
    problem_ = why;
    schedule(backoff_.failed());
}

void SyncWorker::report()
{
    SyncStatus::State s;
    s.link = link_;
    s.problem = problem_;
    QStringList notices;
    for (const QString& n : {setNotice_, checkNotice_})
        if (!n.isEmpty())
            notices << n;
    s.notice = notices.join(QStringLiteral("; "));
    // A problem met during the round goes before the counts, and either one replaces the whole
    // status line.
    QString p = recordProblem_;
    if (p.isEmpty())
        p = record_ ? record_->counts(options_.login, now(), &s) : QStringLiteral("no record");
    if (!p.isEmpty()) {
        emit status(QCoreApplication::translate("SyncStatus", "the progress record cannot be read for the class: %1").arg(p));
        return;
    }
    const SyncStatus text(options_.tuning.now);
    emit status(text.text(s));
}

bool SyncWorker::connectNow()
{
    if (server_ && server_->ok())
        return true;
    // Blocks until connected, failed, out of time or told to stop. The stop is tested first, so
    // that a wait broken off by it is not taken for a server that is away.
    server_ = std::make_unique<PgConnection>(options_.settings, waitFor(options_.tuning.connectTimeoutMs));
    if (stopping())
        return false;
    if (!server_->ok()) {
        const QString why = server_->error();
        // A refused password or login will be refused again at once: the
        // student has to sign in anew, but is told, and it is tried later.
        if (why.contains(QLatin1String("password authentication failed")) ||
            why.contains(QLatin1String("no pg_hba.conf entry")))
            refused(why);
        else
            offline(why);
        // refused() has not dropped the failed connection, though offline() has.
        server_.reset();
        return false;
    }
    fetchAssignments();
    // fetchAssignments() may have lost the connection and reset server_. If only its query was
    // refused, the connection still serves to send checks.
    return server_ && server_->ok();
}

void SyncWorker::fetchAssignments()
{
    const int t = options_.tuning.statementTimeoutMs;
    // The newest, should a student have more than can be kept: the current
    // work is never what is left out.
    const PgResult list = server_->exec(
        "SELECT a.id, c.name, a.set_id, s.name,"
        " to_char(a.opens_at AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"'),"
        " to_char(a.due_at AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"'), a.result_rule"
        " FROM vorelle.assignments a JOIN vorelle.classes c ON c.id = a.class_id"
        " JOIN vorelle.question_sets s ON s.id = a.set_id ORDER BY a.id DESC LIMIT $1::int",
        {QByteArray::number(kMaxAssignments)}, waitFor(t));
    if (!list.ok()) {
        // A lost connection is retried later; a refused query only leaves a notice. Either way the
        // assignments in the record stay as they were.
        if (!server_->ok())
            offline(list.message());
        else
            setNotice_ = list.message();
        return;
    }
    // Started only once the list has come, so a failed query does not count as a fetch in round().
    fetched_.start();
    // Read before the list is replaced below: these are the set names kept from the last fetch,
    // and write() asks through its callback whether a name is among them.
    QList<ClassAssignment> previous;
    record_->assignments(&previous);
    QSet<QString> ours;
    for (const ClassAssignment& a : previous)
        if (!a.questionFile.isEmpty())
            ours.insert(a.questionFile);
    QHash<qint64, std::pair<QString, int>> written;  // set id -> local name (empty: refused), questions
    QHash<QString, qint64> nameOf;                   // local name -> set id, this round
    QStringList problems;
    QList<ClassAssignment> fetched;
    for (int row = 0; row < list.rows() && !stopping(); ++row) {
        ClassAssignment a;
        a.id = list.text(row, 0).toLongLong();
        a.className = list.text(row, 1);
        const qint64 setId = list.text(row, 2).toLongLong();
        a.setName = list.text(row, 3);
        a.opens = utcFrom(list.text(row, 4));
        a.due = utcFrom(list.text(row, 5));
        a.rule = list.text(row, 6);
        // Several assignments can share a set, which is fetched and written once. A refused set is
        // entered too, with an empty name, so it is not tried again for each of them.
        if (!written.contains(setId)) {
            AssignmentSet set;
            set.name = a.setName;
            QString why;
            const QByteArray id = QByteArray::number(setId);
            // Asks for the sizes first, so that a set over the limits is turned down before any of
            // its data is transferred.
            const PgResult size = server_->exec(
                "SELECT length(s.question_file), (SELECT count(*) FROM vorelle.set_midi m WHERE m.set_id = s.id),"
                " (SELECT coalesce(sum(length(m.data)), 0) FROM vorelle.set_midi m WHERE m.set_id = s.id)"
                " FROM vorelle.question_sets s WHERE s.id = $1::bigint",
                {id}, waitFor(t));
            if (!size.ok() || size.rows() != 1) {
                why = size.ok() ? QStringLiteral("the set is not readable") : size.message();
            } else if (size.text(0, 0).toLongLong() > kMaxSetBytes || size.text(0, 2).toLongLong() > kMaxSetBytes ||
                       size.text(0, 1).toLongLong() > AssignmentSet::kMaxMidiFiles) {
                why = QStringLiteral("the set \"%1\" is larger than a question set can be").arg(a.setName.left(64));
            } else {
                const PgResult q = server_->exec("SELECT question_file FROM vorelle.question_sets WHERE id = $1::bigint",
                                                 {id}, waitFor(t));
                // Hex makes the data plain text at two characters a byte, so 16 MiB of MIDI files
                // arrive as 32 MiB.
                const PgResult m = server_->exec(
                    "SELECT file_name, encode(data, 'hex') FROM vorelle.set_midi WHERE set_id = $1::bigint"
                    " ORDER BY file_name",
                    {id}, waitFor(t));
                if (!q.ok() || !m.ok() || q.rows() != 1) {
                    why = !q.ok() ? q.message() : (!m.ok() ? m.message() : QStringLiteral("the set is not readable"));
                } else {
                    set.questionFile = q.text(0, 0);
                    for (int i = 0; i < m.rows(); ++i)
                        set.midi.emplace_back(m.text(i, 0), QByteArray::fromHex(m.text(i, 1).toLatin1()));
                    int questions = 0;
                    // Sets are told apart locally by name, so the second of a name is refused.
                    // Rows come newest first: if assignments 9 and 7 use different sets of one
                    // name, the set of 9 is written and that of 7 gets the notice.
                    if (nameOf.contains(set.name))
                        why = QStringLiteral("two of the class's sets are named \"%1\"").arg(set.name);
                    else
                        why = set.write(options_.setsFolder,
                                        [&](const QString& name) { return ours.contains(name); }, &questions);
                    if (why.isEmpty()) {
                        written.insert(setId, {set.name, questions});
                        nameOf.insert(set.name, setId);
                    }
                }
            }
            // Checked once for all the queries above. Returning here leaves the record's list
            // whole instead of replacing it with the part fetched so far.
            if (!server_->ok()) {
                offline(why);
                return;
            }
            if (!why.isEmpty()) {
                problems << why;
                written.insert(setId, {QString(), 0});
            }
        }
        // An assignment whose set was refused is still listed, with no file and 0 questions.
        a.questionFile = written.value(setId).first;
        a.questions = written.value(setId).second;
        fetched.append(a);
    }
    if (const QString p = record_->replaceAssignments(fetched); !p.isEmpty())
        problems << p;
    // Read back, so that what is announced is what the record holds.
    QList<ClassAssignment> kept;
    if (record_->assignments(&kept).isEmpty())
        emit assignmentsFetched(kept);
    // With no problems this is empty and clears the notice of an earlier fetch.
    setNotice_ = problems.join(QStringLiteral("; "));
}

// Sends one batch. Done means nothing was waiting, Again that the caller should ask for the next
// batch, and Stop that this round can go no further.
SyncWorker::Push SyncWorker::pushOnce()
{
    std::vector<ServerCheck::Local> local;
    if (const QString p = record_->pending(options_.login, options_.tuning.batchSize, &local); !p.isEmpty()) {
        recordProblem_ = p;
        return Push::Stop;
    }
    if (local.empty())
        return Push::Done;
    std::vector<ServerCheck> checks;
    std::vector<qint64> ids;
    QList<qint64> localOnly;
    for (const ServerCheck::Local& l : local) {
        if (auto c = ServerCheck::from(l)) {
            checks.push_back(*c);
            ids.push_back(l.localId);
        } else {
            // No form for the server could be made of it. Marked below, it leaves the waiting
            // ones; otherwise pending() would return it on every pass.
            localOnly << l.localId;
        }
    }
    if (const QString p = record_->mark(localOnly, ProgressSchema::LocalOnly); !p.isEmpty()) {
        recordProblem_ = p;
        return Push::Stop;
    }
    // A batch of local-only checks needs no call to the server, but more may be waiting behind it.
    if (checks.empty())
        return Push::Again;

    const int t = options_.tuning.statementTimeoutMs;
    QList<qint64> sentIds;
    QList<qint64> refusedIds;
    int inserted = 0;
    int duplicates = 0;
    // Any answer other than "duplicate" counts as inserted.
    auto count = [&](const QString& answer) { ++(answer == QLatin1String("duplicate") ? duplicates : inserted); };
    bool oneByOne = !options_.tuning.batched;
    if (!oneByOne) {
        const PgResult r = server_->exec(SubmitBatch::kStatement, SubmitBatch::params(checks, options_.programVersion),
                                         waitFor(t));
        switch (SubmitBatch::outcome(r.ok(), r.sqlState(), server_->ok())) {
        case SubmitBatch::Outcome::Stored:
            // With 99 answers for 100 checks there is no telling which one is lacking, so none is
            // marked and all of them stay waiting.
            if (r.rows() != int(checks.size())) {
                refused(QStringLiteral("the server answered for %1 of %2 results").arg(r.rows()).arg(checks.size()));
                return Push::Stop;
            }
            for (int i = 0; i < r.rows(); ++i)
                count(r.text(i, 0));
            sentIds = QList<qint64>(ids.begin(), ids.end());
            break;
        case SubmitBatch::Outcome::Refused:
            // One of them is refused, and the statement with it: each alone
            // tells which.
            oneByOne = true;
            break;
        case SubmitBatch::Outcome::AccountRefused:
            refused(r.message());
            return Push::Stop;
        case SubmitBatch::Outcome::Lost:
            offline(r.message());
            return Push::Stop;
        }
    }
    if (oneByOne) {
        QString refusal;
        for (std::size_t i = 0; i < checks.size() && !stopping(); ++i) {
            const PgResult r = server_->exec(SubmitBatch::kOneStatement,
                                             SubmitBatch::oneParams(checks[i], options_.programVersion), waitFor(t));
            const auto o = SubmitBatch::outcome(r.ok(), r.sqlState(), server_->ok(), checks[i].assignment.has_value());
            if (o == SubmitBatch::Outcome::Stored) {
                count(r.text(0, 0));
                // ids runs parallel to checks, local-only ones left out of both, so ids[i] is the
                // record's id of checks[i].
                sentIds << ids[i];
            } else if (o == SubmitBatch::Outcome::Refused) {
                refusedIds << ids[i];
                refusal = r.message();
            } else {
                // What the server has answered for so far is marked below.
                if (o == SubmitBatch::Outcome::AccountRefused)
                    refused(r.message());
                else
                    offline(r.message());
                break;
            }
        }
        if (!refusal.isEmpty())
            checkNotice_ = QCoreApplication::translate("SyncStatus", "a result was refused: %1").arg(refusal);
    }
    if (options_.tuning.afterServerCommit && !sentIds.isEmpty() && !options_.tuning.afterServerCommit()) {
        // From now on nudge(), schedule() and round() do nothing, and the record still has these
        // checks as waiting.
        dead_ = true;
        return Push::Stop;
    }
    // Only after the server's answer: marked earlier, a result would be lost if the program ended
    // in between.
    const QString p1 = record_->mark(sentIds, ProgressSchema::Sent, now());
    const QString p2 = record_->mark(refusedIds, ProgressSchema::Refused);
    if (!sentIds.isEmpty())
        emit sent(inserted, duplicates);
    if (!p1.isEmpty() || !p2.isEmpty()) {
        // Sent again later, the server answers duplicate: nothing is doubled.
        recordProblem_ = p1.isEmpty() ? p2 : p1;
        return Push::Stop;
    }
    // offline() may have reset server_ in the loop above, hence the null test.
    return server_ && server_->ok() && !stopping() ? Push::Again : Push::Stop;
}

void SyncWorker::round()
{
    if (stopping() || dead_)
        return;
    // Nothing waiting and the assignments fetched lately: no connection is
    // needed, and none is made.
    if (!server_ && fetched_.isValid() && !fetched_.hasExpired(options_.tuning.refreshMs)) {
        // Looks at the record alone. Anything waiting, or a record that cannot be read, goes on to
        // the full round below.
        SyncStatus::State s;
        const QString p = record_ ? record_->counts(options_.login, now(), &s) : QStringLiteral("no record");
        if (p.isEmpty() && s.waiting == 0) {
            schedule(options_.tuning.idleMs);
            report();
            return;
        }
    }
    // A connection kept from an earlier round may have been closed by the
    // server meanwhile (its idle_session_timeout): one fresh try then,
    // before the server counts as away.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Noted before connectNow(), which would put a new connection in its place.
        const bool kept = server_ && server_->ok();
        recordProblem_.clear();
        checkNotice_.clear();
        if (!connectNow())
            break;
        // Set before sending, so that an Offline found below comes from this attempt and not from
        // an earlier round.
        link_ = SyncStatus::Link::Online;
        problem_.clear();
        Push p = Push::Again;
        while (p == Push::Again && !stopping())
            p = pushOnce();
        if (dead_ || stopping())
            return;
        if (p == Push::Done) {
            // Clears the failures, which also lets nudge() work again.
            backoff_.succeeded();
            // Nothing left to send: the server's connection is given back,
            // and the next check or look makes a new one.
            server_.reset();
            // The recorder stores a check on a thread of its own, maybe after
            // the nudge: the record is looked at again now and then.
            schedule(options_.tuning.idleMs);
        } else if (!recordProblem_.isEmpty()) {
            // offline() and refused() set the next try themselves, but a record problem does not:
            // without this no timer would be running.
            schedule(backoff_.failed());
        } else if (kept && link_ == SyncStatus::Link::Offline && attempt == 0) {
            // Takes back the failure offline() just counted, as only an old connection was lost.
            // The second attempt starts with kept false, so there is no third.
            backoff_.succeeded();
            continue;
        }
        break;
    }
    if (!stopping())
        report();
}
