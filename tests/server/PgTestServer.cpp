/*
 * Runs scripts/start-postgres.sh to start, stop, halt or resume a server, blocking until the
 * script ends, with the folder as its last argument. start() copies the NAME=value lines the
 * script prints into this process's environment, so it has to come before any connection that
 * relies on them. Only a successful start() sets started_, without which stop(), and the
 * destructor through it, does nothing.
 */
#include "PgTestServer.h"

#include <QFile>
#include <QProcess>

namespace {

const QString kScript = QStringLiteral(VORELLE_SOURCE_DIR "/scripts/start-postgres.sh");

// The script's output on success, its reason otherwise.
QString runScript(const QStringList& args, bool* ok)
{
    QProcess p;
    p.start(kScript, args);
    const bool done = p.waitForFinished(120000);
    if (!done) {
        p.kill();
        p.waitForFinished(5000);
    }
    *ok = done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return *ok ? QString::fromUtf8(p.readAllStandardOutput()) : QString::fromUtf8(p.readAllStandardError()).trimmed();
}

} // namespace

PgTestServer::PgTestServer(const QString& folder)
    : folder_(folder)
{
}

PgTestServer::~PgTestServer()
{
    stop();
}

QString PgTestServer::start()
{
    bool ok = false;
    const QString out = runScript({folder_}, &ok);
    // A script killed at the time limit may have written no error text, and an empty reason would
    // read as success, so a fixed one is returned.
    if (!ok)
        return out.isEmpty() ? QStringLiteral("scripts/start-postgres.sh failed") : out;
    started_ = true;
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(u'=');
        // Cut at the first '=' only: A=b=c sets A to b=c.
        if (eq > 0)
            qputenv(line.left(eq).toUtf8().constData(), line.mid(eq + 1).toUtf8());
    }
    return {};
}

void PgTestServer::stop()
{
    if (!started_)
        return;
    bool ok = false;
    runScript({QStringLiteral("--stop"), folder_}, &ok);
    started_ = false;
}

QString PgTestServer::halt()
{
    bool ok = false;
    const QString out = runScript({QStringLiteral("--halt"), folder_}, &ok);
    return ok ? QString() : out;
}

QString PgTestServer::resume()
{
    bool ok = false;
    const QString out = runScript({QStringLiteral("--resume"), folder_}, &ok);
    return ok ? QString() : out;
}

qint64 PgTestServer::postmasterPid() const
{
    QFile base(folder_ + QStringLiteral("/base"));
    if (!base.open(QIODevice::ReadOnly))
        return 0;
    // The base file holds the path of the directory that contains data; the first line of
    // postmaster.pid is the process id.
    QFile pidFile(QString::fromUtf8(base.readAll().trimmed()) + QStringLiteral("/data/postmaster.pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return 0;
    return pidFile.readLine().trimmed().toLongLong();
}
