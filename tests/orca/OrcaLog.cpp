/*
 * Polls a growing log by byte offset, collects the quoted speech texts in one list and serves
 * those past a mark.
 */
#include "OrcaLog.h"

#include <QFile>
#include <thread>

OrcaLog::OrcaLog(QString path)
    : path_(std::move(path))
{
}

void OrcaLog::read()
{
    QFile f(path_);
    // A log that can't be opened yet leaves offset_ as it was, so the next call tries again.
    if (!f.open(QIODevice::ReadOnly) || !f.seek(offset_))
        return;
    const QByteArray added = f.readAll();
    offset_ += added.size();
    // Kept as bytes, so a UTF-8 character split between two reads is decoded only with its whole
    // line.
    partial_ += added;
    // "12:31:21.969681 - SPEECH OUTPUT: 'Screen reader on.'{'established':
    // False}"; the log
    // comes through a terminal, so lines may end in CR LF.
    static const QRegularExpression speech(QStringLiteral("SPEECH OUTPUT: '(.*)'\\s*(?:\\{.*)?$"));
    qsizetype end;
    while ((end = partial_.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(partial_.left(end)).trimmed();
        partial_.remove(0, end + 1);
        const QRegularExpressionMatch m = speech.match(line);
        if (m.hasMatch())
            spoken_ << m.captured(1);
    }
}

QStringList OrcaLog::sinceMark()
{
    read();
    return spoken_.mid(mark_);
}

void OrcaLog::mark()
{
    // Without this read, lines already in the log would count as spoken after the mark.
    read();
    mark_ = spoken_.size();
}

QString OrcaLog::waitFor(const QRegularExpression& pattern, Clock::time_point deadline)
{
    for (;;) {
        for (const QString& s : sinceMark())
            if (pattern.match(s).hasMatch())
                return s;
        // Tested after the search, so even a past deadline gets one look.
        if (Clock::now() >= deadline)
            return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}
