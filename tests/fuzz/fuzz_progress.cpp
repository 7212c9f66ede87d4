// Fuzz target for the progress record's reader: any bytes in the place of
// statistics.sqlite must be opened (upgraded where old) or refused with a
// reason, and set aside when damaged or foreign, never crash or hang; what
// opens must have exactly the program's schema, and the window's queries,
// the weak-spot picker and one more check written must then run through,
// an error at most.

#include "progress/CsvExport.h"
#include "progress/ProgressFixture.h"
#include "progress/ProgressQueries.h"
#include "progress/ProgressSchema.h"
#include "progress/ProgressStore.h"
#include "progress/SqlSteps.h"
#include "progress/WeakSpotPicker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const QDateTime kWhen(QDate(2026, 3, 7), QTime(9, 30), Qt::UTC);

// Qt loads the SQLite driver through the application object.
QString scratch()
{
    static int argc = 1;
    static char name[] = "fuzz_progress";
    static char* argv[] = {name, nullptr};
    static const auto* app = new QCoreApplication(argc, argv);
    // In memory where there is a tmpfs: the store syncs every write.
    static const auto* dir = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? new QTemporaryDir(QStringLiteral("/dev/shm/fuzz_progress-XXXXXX"))
                                 : new QTemporaryDir;
    (void)app;
    return dir->path();
}

// A check of its own time, file, row and level.
CheckRecord check(int row, const char* answered)
{
    return ProgressFixture::check(kWhen.addSecs(row), QStringLiteral("I IV V I vi ii V I"),
                                  QString::fromLatin1(answered), QStringLiteral("Questions0%1").arg(1 + row % 3),
                                  row % 20, row % 5 != 4);
}

ProgressStore::Options optionsFor(const QString& path)
{
    ProgressStore::Options o;
    o.path = path;
    o.busyTimeoutMs = 0;
    o.today = [] { return QDate(2026, 3, 7); };
    return o;
}

// A fresh folder for each input: what the last one set aside is gone.
QString freshRecordPath()
{
    QDir dir(scratch());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!dir.remove(name))
            std::abort();
    }
    return dir.filePath(QStringLiteral("statistics.sqlite"));
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// False when a query failed.
bool exercise(ProgressStore& store)
{
    const ProgressQueries q(store.database());
    (void)q.whereIAm();
    const QList<qint64> sessions = {1, 2};
    for (auto period : {ProgressQueries::Period::Session, ProgressQueries::Period::Today,
                        ProgressQueries::Period::Week, ProgressQueries::Period::AllTime})
        (void)q.confusions(period, CheckRecord::dayNumber(kWhen), sessions);
    for (int level : q.levels())
        (void)q.overTime(level);
    (void)q.overTime(0);
    bool exported = true;
    try {
        CsvExport::Options o;
        o.target = QDir(scratch()).filePath(QStringLiteral("answers.csv"));
        o.owner = QStringLiteral("student");
        o.batchRows = 7;  // several batches even for a small record
        (void)CsvExport::write(store.database(), o);
    } catch (const std::runtime_error&) {
        exported = false;  // a damaged record, as a failed query
    }
    QSet<QString> avoid;
    for (const auto& [file, row] : q.lastQuestions(WeakSpotPicker::kAvoidLast))
        avoid.insert(WeakSpotPicker::questionKey(file, row));
    const WeakSpotPicker picker(q.recentAnswers(WeakSpotPicker::kRecent, WeakSpotPicker::kScan));
    std::vector<WeakSpotPicker::Candidate> candidates;
    for (int row = 0; row < 24; ++row) {
        WeakSpotPicker::Candidate c;
        c.file = QStringLiteral("Questions0%1").arg(1 + row % 3);
        c.row = row;
        c.chords = {QStringLiteral("I"), QStringLiteral("IV"), QStringLiteral("V"), QStringLiteral("vi"),
                    QStringLiteral("ii"), QStringLiteral("iii"), QStringLiteral("V"), QStringLiteral("I")};
        c.title = QStringLiteral("C  Maj");
        candidates.push_back(c);
    }
    (void)picker.pick(candidates, avoid, 7u);
    return exported && q.lastError().isEmpty();
}

} // namespace

std::vector<QByteArray> vorelleFuzzSeeds()
{
    std::vector<QByteArray> seeds;
    // A record of the current version with a few checks.
    {
        const QString path = freshRecordPath();
        {
            ProgressStore store(optionsFor(path));
            std::vector<CheckRecord> checks;
            for (int i = 0; i < 12; ++i)
                checks.push_back(check(i, i % 2 ? "I IV V I vi ii V I" : "I ii V I vi IV V I"));
            if (const QString problem = store.write(checks); !problem.isEmpty()) {
                std::fprintf(stderr, "the seed record cannot be written: %s\n", qPrintable(problem));
                std::abort();
            }
        }
        seeds.push_back(readAll(path));
    }
    // A record of version 1, as the first program wrote it, to be upgraded.
    {
        const QString path = freshRecordPath();
        {
            const QString name = QStringLiteral("fuzz-seed");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(path);
                bool ok = db.open();
                QStringList sql = ProgressSchema::step(0);
                sql << QStringLiteral("INSERT INTO sessions VALUES (1, 'practice', NULL, '2026-03-01T08:00:00Z')")
                    << QStringLiteral("INSERT INTO checks VALUES (1, 1, '2026-03-01T08:00:00Z', 20513, 'Questions01',"
                                      " 'abc', 3, 1, 'C', 'Functions', 1, 6, 7)")
                    << QStringLiteral("INSERT INTO chord_answers VALUES (8, 1, 1, 'I', 'I', 'I', 'I', 1, 0),"
                                      " (9, 1, 2, 'V', 'V', 'IV', 'IV', 0, 1)")
                    << QStringLiteral("PRAGMA user_version = 1");
                for (const QString& s : sql)
                    ok = ok && !SqlSteps::exec(db, s).isValid();
                if (!ok)
                    std::abort();
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        }
        seeds.push_back(readAll(path));
    }
    seeds.push_back(QByteArray());
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = freshRecordPath();
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    ProgressStore store(optionsFor(path));
    if (!store.open().isEmpty())
        return 0;
    // Whatever the file held, what opened is the program's schema, no more.
    QSqlError error;
    const QString foreign = ProgressSchema::foreignObject(store.database(), ProgressSchema::kVersion, &error);
    if (!foreign.isEmpty()) {
        std::fprintf(stderr, "a record opened with %s in its schema\n", qPrintable(foreign));
        std::abort();
    }
    if (!exercise(store))
        store.setAsideIfDamaged();
    (void)store.write({check(1, "I IV V I vi ii V I")});
    if (store.isOpen() && !exercise(store))
        store.setAsideIfDamaged();
    return 0;
}
