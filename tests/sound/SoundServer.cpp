/*
 * Runs a test's sound server through a shell script and questions it with pactl. Starting reads
 * the server's address from the script's output, and the pactl queries are sent to that address,
 * so a start must succeed before they mean anything. The folder identifies the server to the
 * script for both start and stop, which lets one object be stopped and started again.
 */
#include "SoundServer.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

const QString kScript = QStringLiteral(VORELLE_SOURCE_DIR "/scripts/start-pulse.sh");

} // namespace

SoundServer::SoundServer(Kind kind, const QString& folder)
    : kind_(kind)
    , folder_(folder)
{
}

// Stops even after an explicit stop or a failed start, so the script may be asked to stop a server
// that is not running.
SoundServer::~SoundServer()
{
    stop();
}

// Returns standard output on success and the trimmed error text otherwise; the caller must look at
// ok to know which it holds.
QString SoundServer::run(const QStringList& args, bool* ok) const
{
    QProcess p;
    p.start(kScript, args);
    const bool done = p.waitForFinished(30000);
    *ok = done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!done)
        p.kill();
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    return *ok ? out : QString::fromUtf8(p.readAllStandardError()).trimmed();
}

QString SoundServer::start()
{
    QStringList args;
    if (kind_ == Kind::PipeWire)
        args << QStringLiteral("--pipewire");
    args << folder_;
    bool ok = false;
    const QString out = run(args, &ok);
    // The error text is empty when, for instance, the script could not be launched at all, yet an
    // empty result from here would mean success.
    if (!ok)
        return out.isEmpty() ? QStringLiteral("scripts/start-pulse.sh failed") : out;
    for (const QString& line : out.split(u'\n')) {
        if (line.startsWith(QLatin1String("PULSE_SERVER=")))
            address_ = line.mid(13).trimmed();
    }
    return address_.isEmpty() ? QStringLiteral("scripts/start-pulse.sh named no server") : QString();
}

void SoundServer::stop()
{
    bool ok = false;
    run({QStringLiteral("--stop"), folder_}, &ok);
}

std::optional<QString> SoundServer::pactl(const QStringList& args) const
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), address_);
    // Keeps pactl's output untranslated, as the stream search matches the English words "Corked:"
    // and "yes".
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("pactl"), args);
    if (!p.waitForFinished(10000)) {
        p.kill();
        // Gives the killed process a moment to end before its QProcess is destroyed.
        p.waitForFinished(1000);
        return std::nullopt;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

std::optional<SoundServer::Stream> SoundServer::stream(const QString& mediaName) const
{
    const auto list = pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
    if (!list)
        return std::nullopt;
    // One block per stream, from its "Sink Input #n" heading.
    for (const QString& block : list->split(QStringLiteral("Sink Input #"), Qt::SkipEmptyParts)) {
        if (!block.contains(QStringLiteral("media.name = \"%1\"").arg(mediaName)))
            continue;
        Stream s;
        // The split removed the heading's text, so a block from "Sink Input #7" starts with "7" on
        // its first line.
        s.index = block.section(u'\n', 0, 0).trimmed().toInt();
        for (const QString& line : block.split(u'\n')) {
            const QString t = line.trimmed();
            if (t.startsWith(QLatin1String("Corked:")))
                s.corked = t.endsWith(QLatin1String("yes"));
        }
        return s;
    }
    return std::nullopt;
}
