/*
 * Follows a growing log file and sorts its lines into what was spoken and what was handed to the
 * speech server. The queries and mark() first call read(), which takes in only the new bytes, so
 * callers need not read for themselves. Marks are positions in the lists, so setting one discards
 * nothing and the transcript stays whole.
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
    // The log is opened afresh each time; if it cannot be opened yet, nothing changes and the next
    // read tries again.
    if (!f.open(QIODevice::ReadOnly) || !f.seek(offset_))
        return;
    const QByteArray added = f.readAll();
    offset_ += added.size();
    partial_ += added;
    // "12:31:21.969681 - SPEECH OUTPUT: 'Screen reader on.'{'established':
    // False}"; the log
    // comes through a terminal, so lines may end in CR LF.
    static const QRegularExpression speech(QStringLiteral("SPEECH OUTPUT: '(.*)'\\s*(?:\\{.*)?$"));
    // "SPEECH DISPATCHER: Speaking '<speak>...</speak>'", then on lines of
    // their own "ORCA rate 5.0, ..., language de, punctuation: ..." and
    // "SD rate 2, ..., language de".
    static const QRegularExpression handed(QStringLiteral("SPEECH DISPATCHER: Speaking '(.*)'\\s*$"));
    static const QRegularExpression orcaVoice(QStringLiteral("^ORCA rate .*, language ([^,\\s]*), punctuation"));
    static const QRegularExpression serverVoice(QStringLiteral("^SD rate .*, language (\\S*)$"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    qsizetype end;
    // Only ended lines are decoded. A line, or a UTF-8 character, cut off by the end of the read
    // waits in partial_ for the rest.
    while ((end = partial_.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(partial_.left(end)).trimmed();
        partial_.remove(0, end + 1);
        const QRegularExpressionMatch m = speech.match(line);
        if (m.hasMatch()) {
            spoken_ << m.captured(1);
            continue;
        }
        if (const QRegularExpressionMatch h = handed.match(line); h.hasMatch()) {
            // Tags go before the entities are decoded, so an escaped "&lt;b&gt;" survives as the
            // spoken text "<b>". "&amp;" is decoded last, so "&amp;lt;" becomes "&lt;" and not
            // "<".
            QString words = h.captured(1).remove(tag);
            words.replace(QLatin1String("&lt;"), QLatin1String("<"))
                .replace(QLatin1String("&gt;"), QLatin1String(">"))
                .replace(QLatin1String("&quot;"), QLatin1String("\""))
                .replace(QLatin1String("&apos;"), QLatin1String("'"))
                .replace(QLatin1String("&amp;"), QLatin1String("&"));
            voiced_ << words.trimmed();
            // Empty places keep the three lists equally long until the voice lines arrive;
            // languageOf uses one index for all.
            orcaLanguages_ << QString();
            serverLanguages_ << QString();
        } else if (const QRegularExpressionMatch o = orcaVoice.match(line); o.hasMatch() && !voiced_.isEmpty()) {
            orcaLanguages_.last() = o.captured(1);
        } else if (const QRegularExpressionMatch v = serverVoice.match(line); v.hasMatch() && !voiced_.isEmpty()) {
            serverLanguages_.last() = v.captured(1);
        }
    }
}

QStringList OrcaLog::sinceMark()
{
    read();
    return spoken_.mid(mark_);
}

void OrcaLog::mark()
{
    // Reading first puts what is already in the log before the mark.
    read();
    mark_ = spoken_.size();
    voicedMark_ = voiced_.size();
}

QString OrcaLog::orcaLanguageOf(const QRegularExpression& pattern) { return languageOf(orcaLanguages_, pattern); }

QString OrcaLog::serverLanguageOf(const QRegularExpression& pattern) { return languageOf(serverLanguages_, pattern); }

QString OrcaLog::languageOf(const QStringList& languages, const QRegularExpression& pattern)
{
    // languages refers to a member list, so this read extends it too.
    read();
    for (qsizetype i = voiced_.size() - 1; i >= voicedMark_; --i)
        if (pattern.match(voiced_[i]).hasMatch())
            return languages[i];
    return {};
}

QString OrcaLog::waitFor(const QRegularExpression& pattern, Clock::time_point deadline)
{
    for (;;) {
        for (const QString& s : sinceMark())
            if (pattern.match(s).hasMatch())
                return s;
        // Tested after the search, so even a deadline already past gets one look.
        if (Clock::now() >= deadline)
            return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}
