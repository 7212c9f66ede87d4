// The progress record on a database of 1,000,000 chord answers (125,000
// checks: about twenty years of daily practice). Prints the median time to
// record one check (eight rows, synced to disk), to open "My Progress"
// with every view filled, and to pick a weak-spot set, and the size of the
// file per chord answer. Goals: 2 ms, 150 ms, 50 ms, 60 bytes. Then Export
// CSV of every answer on its thread: the time, the longest the window's
// event loop waits meanwhile, and the memory it takes at its peak. Goals:
// 50 ms and 32 MB (before, the export held the whole file in memory:
// 204 MB, and froze the window 3.7 s).

#include "progress/CheckRecord.h"
#include "progress/CsvExportJob.h"
#include "progress/ProgressLink.h"
#include "progress/ProgressRecorder.h"
#include "progress/ProgressSchema.h"
#include "progress/ProgressStore.h"
#include "progress/ProgressWindow.h"
#include "progress/RomanChord.h"
#include "progress/SqlSteps.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>
#include <unistd.h>
#include <vector>

namespace {

// With eight chords a check, 125,000 checks make the 1,000,000 answers that the figures are
// divided by. Spread over kDays, that comes to about 17 checks a day.
constexpr int kChecks = 125000;
constexpr int kDays = 7300;

// Takes its own copy, so sorting leaves the caller's runs in order. The list must not be empty. An
// even count gives the upper of the two middle values: 1, 2, 3, 10 gives 3.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The ratio is median over goal, so 1.00 or less meets it: 1.5 ms against a goal of 2 ms prints
// 0.75. The goal must not be zero, nor the list empty.
void report(const char* what, const std::vector<double>& ms, double goal)
{
    const double m = median(ms);
    std::printf("%-40s median %9.3f ms  min %9.3f ms  (%zu runs)  goal %6.1f ms  ratio %.2f\n", what, m,
                *std::min_element(ms.begin(), ms.end()), ms.size(), goal, m / goal);
}

// The file made in one transaction with prepared statements: a session a
// day, answers right four times in five, the wrong ones mostly a
// neighbouring chord.
bool makeRecord(const QString& path)
{
    ProgressStore store({path, QStringLiteral("QSQLITE"), 5000, {}, {}});
    // open() answers with the reason for a failure, so an empty text means the store is open.
    if (!store.open().isEmpty())
        return false;
    QSqlDatabase& db = store.database();
    // One transaction holds all the inserts. Without it SQLite would commit, and sync, after each
    // of more than a million statements.
    if (SqlSteps::beginImmediate(db).isValid())
        return false;
    QSqlQuery session(db), check(db), chord(db);
    session.prepare(QStringLiteral("INSERT INTO sessions (id, kind, student, started_at) VALUES (?, 'practice', NULL, ?)"));
    check.prepare(QStringLiteral(
        "INSERT INTO checks (id, session_id, checked_at, local_day, question_file, file_hash, question_row, level,"
        " music_key, answer_mode, hearings, first_check, right_chords, scored_chords)"
        " VALUES (?, ?, ?, ?, ?, '5f0c1e2d3b4a5968', ?, ?, 'G', 'Functions', 2, 1, ?, 7)"));
    chord.prepare(QStringLiteral("INSERT INTO chord_answers (id, check_id, position, played, played_roman, answered,"
                                 " answered_roman, correct, counted) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The fixed seed gives the same chords on each run, so figures from two runs can be compared.
    // The dates still move with the current day.
    std::mt19937 random(1);
    const auto& order = RomanChord::order();
    const QDate first = QDate::currentDate().addDays(-kDays);
    // local_day is a count of days since 1 January 1970, so 2 January 1970 would be 1.
    const qint64 firstDay = QDate(1970, 1, 1).daysTo(first);
    // 125000 / 7300 is 17 in whole numbers, and the added 1 makes 18. Rounding up keeps the day
    // index below kDays: the last check gives 124999 / 18 = 6944.
    const int perDay = kChecks / kDays + 1;
    for (int c = 1; c <= kChecks; ++c) {
        const int day = (c - 1) / perDay;
        const QString when = QDateTime(first.addDays(day), QTime(18, 0).addSecs(c % perDay * 40), Qt::UTC)
                                 .toString(Qt::ISODate);
        // The first check of a day writes that day's session, before any check that refers to it.
        // Checks 1, 19 and 37 open sessions 1, 2 and 3.
        if ((c - 1) % perDay == 0) {
            session.addBindValue(day + 1);
            session.addBindValue(when);
            if (!session.exec())
                return false;
        }
        // Walks through the question files as the days pass, starting at 1 and never going above
        // 77. Day 3650 gives 1 + 38 = 39, and the level bound below is then 1 + 39 / 3 = 14.
        const int file = 1 + day * 77 / kDays;
        int right = 0;
        std::array<int, 8> played{};
        std::array<int, 8> answered{};
        for (int p = 0; p < 8; ++p) {
            // The first and last chords are fixed at the first entry of the order; the six between
            // are drawn from its first seven.
            played[size_t(p)] = p == 0 || p == 7 ? 0 : int(random() % 7);
            const bool ok = random() % 5 != 0;
            // A wrong answer lies one or two places further on, wrapping after the seventh, so it
            // can never equal the chord played: 6 becomes 0 or 1.
            answered[size_t(p)] = ok ? played[size_t(p)] : int((played[size_t(p)] + 1 + random() % 2) % 7);
            // The first chord can be answered wrongly but is not scored. This agrees with the 7
            // scored chords in the statement and with the counted flag of 0 bound for it below.
            right += p > 0 && ok ? 1 : 0;
        }
        // Values are bound by position, so these calls must keep the order of the question marks
        // in the statement. The hash, key, mode and hearings are constants there and take no
        // binding.
        check.addBindValue(c);
        check.addBindValue(day + 1);
        check.addBindValue(when);
        check.addBindValue(firstDay + day);
        check.addBindValue(QStringLiteral("Questions%1").arg(file, 2, 10, QLatin1Char('0')));
        check.addBindValue(c % 20);
        check.addBindValue(1 + file / 3);
        check.addBindValue(right);
        if (!check.exec())
            return false;
        for (int p = 0; p < 8; ++p) {
            const QString pr = QString::fromLatin1(order[size_t(played[size_t(p)])]);
            const QString an = QString::fromLatin1(order[size_t(answered[size_t(p)])]);
            // Eight numbers are set aside for each check, so ids never collide: check 1 takes 8 to
            // 15, check 2 takes 16 to 23.
            chord.addBindValue(qint64(c) * 8 + p);
            chord.addBindValue(c);
            chord.addBindValue(p + 1);
            chord.addBindValue(pr);
            chord.addBindValue(pr);
            chord.addBindValue(an);
            chord.addBindValue(an);
            chord.addBindValue(pr == an ? 1 : 0);
            chord.addBindValue(p > 0 ? 1 : 0);
            if (!chord.exec())
                return false;
        }
    }
    // The summaries counted from the events, as the upgrade to them does.
    for (const QString& sql : ProgressSchema::step(2)) {
        // Runs just the statements of the step that begin with INSERT and passes over the rest.
        // They count rows already written, so they must follow the loop, and they belong to the
        // same transaction.
        if (sql.startsWith(QLatin1String("INSERT")) && SqlSteps::exec(db, sql).isValid())
            return false;
    }
    return !SqlSteps::commit(db).isValid();
}

// A figure of /proc/self/status in kB ("VmHWM", the peak resident memory,
// or "VmRSS", the present); -1 where /proc cannot say.
long statusKb(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The colon makes the whole name match, not just its beginning. For "VmRSS:   20480 kB"
        // the text after the colon is trimmed and cut at the space, which leaves 20480.
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Starts the peak again from the present use.
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// Export CSV as the window runs it: on the job's thread, while this thread
// turns its event loop every 2 ms and notes the longest wait.
bool benchExport(const QString& record, const QString& target)
{
    // Read before the export allocates anything, as the base that is later taken from the peak.
    const long before = statusKb("VmRSS");
    const bool peakKnown = resetPeak();
    QObject context;
    QEventLoop loop;
    CsvExport::Outcome outcome;
    QString error;
    QElapsedTimer total, gap;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(2);
    // Each tick measures the time since the one before, so anything that holds up this thread
    // shows as a long gap. The 2 ms interval is itself part of the figure.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, gap.nsecsElapsed());
        gap.restart();
    });
    CsvExportJob::Options o;
    o.recordPath = record;
    o.csv.target = target;
    o.csv.owner = CsvExport::accountOwner();
    o.context = &context;
    // Ends the loop below on success and failure alike. Nothing else quits it, so without this
    // call the benchmark would wait forever.
    o.finished = [&](const CsvExport::Outcome& out, const QString& why) {
        outcome = out;
        error = why;
        loop.quit();
    };
    total.start();
    // Started before the job is made, so time spent in its constructor on this thread counts
    // towards the first gap.
    gap.start();
    tick.start();
    // Declared after the loop, the outcome and the error that its callback refers to, so it is
    // destroyed before them.
    CsvExportJob job(o);
    loop.exec();
    const double seconds = total.nsecsElapsed() / 1e9;
    if (!error.isEmpty() || !outcome.written) {
        std::fprintf(stderr, "bench_progress: export failed: %s\n", qPrintable(error));
        return false;
    }
    const qint64 bytes = QFileInfo(target).size();
    std::printf("%-40s %9.2f s  (%lld answers, %.1f MB, %.0f answers/s)\n", "Export CSV, every answer", seconds,
                outcome.answers, bytes / 1e6, outcome.answers / seconds);
    std::printf("%-40s %9.2f ms  goal   50.0 ms  ratio %.2f\n", "the window's longest wait meanwhile",
                longest / 1e6, longest / 1e6 / 50.0);
    // Unless the peak was reset, it could still be that of making the record or filling the
    // windows, so no figure is given then.
    if (peakKnown) {
        // Both figures are in kB: a peak of 118784 over 102400 before is 16.0 MB, ratio 0.50.
        const double extra = (statusKb("VmHWM") - before) / 1024.0;
        std::printf("%-40s %9.1f MB  goal   32.0 MB  ratio %.2f  (peak %.1f MB over %.1f MB before)\n",
                    "the export's peak memory", extra, extra / 32.0, statusKb("VmHWM") / 1024.0, before / 1024.0);
    } else {
        std::printf("%-40s unknown (no /proc/self/clear_refs)\n", "the export's peak memory");
    }
    return true;
}

// A check with one mistake, the third chord, where ii is answered as IV. Whether a chord is
// correct is worked out from the two names, so the lists can be changed freely.
CheckRecord oneCheck()
{
    CheckRecord r;
    r.when = QDateTime::currentDateTime();
    r.localDay = CheckRecord::dayNumber(r.when);
    r.questionFile = QStringLiteral("Questions12");
    r.fileHash = QStringLiteral("5f0c1e2d3b4a5968");
    r.level = 5;
    r.key = QStringLiteral("G");
    r.answerMode = QStringLiteral("Functions");
    r.hearings = 2;
    const char* played[] = {"I", "vi", "ii", "V", "I", "IV", "V", "I"};
    const char* answered[] = {"I", "vi", "IV", "V", "I", "IV", "V", "I"};
    for (int p = 0; p < 8; ++p) {
        ChordAnswer& a = r.chords[size_t(p)];
        a.played = a.playedRoman = QString::fromLatin1(played[p]);
        a.answered = a.answeredRoman = QString::fromLatin1(answered[p]);
        a.correct = a.played == a.answered;
    }
    return r;
}

}

int main(int argc, char** argv)
{
    // Must be set before QApplication is made, which picks the platform then. A value already in
    // the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // The store's own file name is needed because ProgressLink is later given just the folder.
    const QString path = dir.filePath(QString::fromLatin1(ProgressStore::kFileName));

    QElapsedTimer t;
    t.start();
    if (!makeRecord(path)) {
        std::fprintf(stderr, "bench_progress: could not make the record\n");
        return 1;
    }
    std::printf("made %d chord answers (%d checks) in %.1f s\n", kChecks * 8, kChecks, t.elapsed() / 1000.0);
    // Measured once makeRecord has returned and its store is gone. 55,000,000 bytes would be 55
    // bytes an answer, ratio 0.92.
    const qint64 bytes = QFileInfo(path).size();
    std::printf("%-40s %8.1f bytes  (%lld bytes in all)  goal 60  ratio %.2f\n", "file size per chord answer",
                double(bytes) / (kChecks * 8.0), bytes, double(bytes) / (kChecks * 8.0) / 60.0);

    std::vector<double> record;
    {
        ProgressStore store({path, QStringLiteral("QSQLITE"), 5000, {}, {}});
        // One store serves all 50 writes, so any extra cost of the first hardly touches the
        // median. The check is built before the clock restarts.
        for (int i = 0; i < 50; ++i) {
            const std::vector<CheckRecord> one{oneCheck()};
            t.restart();
            if (!store.write(one).isEmpty())
                return 1;
            record.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    report("record one check (8 rows, synced)", record, 2.0);

    // What the synced write is made of: this disk's own sync.
    std::vector<double> sync;
    {
        // Lies in the same folder as the record, so both are on the same disk.
        QFile probe(dir.filePath(QStringLiteral("sync-probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return 1;
        for (int i = 0; i < 30; ++i) {
            probe.write(QByteArray(4096, 'x'));
            // Hands Qt's buffer to the system before the clock starts; otherwise fsync might find
            // nothing new to write.
            probe.flush();
            t.restart();
            ::fsync(probe.handle());
            sync.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    std::printf("%-40s median %8.2f ms  (the write above syncs the journal and the file, several times each)\n",
                "one fsync of 4 KiB on this disk", median(sync));

    // What the check itself waits for: the hand-over to the recorder's thread.
    std::vector<double> handOver;
    {
        ProgressRecorder::Options o;
        o.store = {path, QStringLiteral("QSQLITE"), 5000, {}, {}};
        ProgressRecorder recorder(o);
        for (int i = 0; i < 50; ++i) {
            CheckRecord one = oneCheck();
            t.restart();
            recorder.record(std::move(one));
            handOver.push_back(t.nsecsElapsed() / 1e6);
            // Comes after the time is taken, so the writing stays out of the figure and does not
            // pile up behind the next hand-over.
            recorder.flush();
        }
    }
    report("the check's wait (record() on its thread)", handOver, 2.0);

    std::vector<double> open;
    std::vector<double> pick;
    for (int i = 0; i < 7; ++i) {
        ProgressLink::Options o;
        o.userFolder = dir.path();
        o.privateFolder = dir.path();
        o.courseFolder = QStringLiteral(VORELLE_INSTALL_DIR "/ChordQuests");
        // A new link for each run, so the window is built and filled afresh instead of being shown
        // again.
        ProgressLink link(o);
        t.restart();
        link.showWindow();
        open.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        const auto picks = link.window()->pickWeakSpots(o.courseFolder, std::uint32_t(i));
        pick.push_back(t.nsecsElapsed() / 1e6);
        // A set of any other size ends the benchmark, so the time of a short pick is never
        // reported as a good one.
        if (picks.size() != 16) {
            std::fprintf(stderr, "bench_progress: picked %zu questions\n", picks.size());
            return 1;
        }
    }
    report("open My Progress, every view filled", open, 150.0);
    report("pick a weak-spot set", pick, 50.0);
    // The exit status tells whether the steps worked. A missed goal shows in the printed ratio
    // alone.
    return benchExport(path, dir.filePath(QStringLiteral("answers.csv"))) ? 0 : 1;
}
