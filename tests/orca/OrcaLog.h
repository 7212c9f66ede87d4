#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <chrono>

// What a running Orca said, read from its debug log as it grows: every
// "SPEECH OUTPUT" line's text, in order, and for what it handed to
// speech-dispatcher the language of the voice. A mark splits what was said
// before an action from what was said after it.
class OrcaLog {
public:
    using Clock = std::chrono::steady_clock;

    explicit OrcaLog(QString path);

    // Reads what was added to the log since the last read.
    void read();
    // Everything spoken since the last mark.
    QStringList sinceMark();
    void mark();
    // Waits until an utterance since the mark matches; returns it, or an
    // empty text at the deadline.
    QString waitFor(const QRegularExpression& pattern, Clock::time_point deadline);
    // The language Orca asked speech-dispatcher for ("de"), and the one
    // speech-dispatcher says it speaks in ("de", "en-us"), for the last
    // utterance since the mark handed to it whose words match; empty when
    // none matches.
    QString orcaLanguageOf(const QRegularExpression& pattern);
    QString serverLanguageOf(const QRegularExpression& pattern);
    // All that was spoken, one utterance a line.
    QString transcript() const { return spoken_.join(QLatin1Char('\n')); }

private:
    QString path_;
    qint64 offset_ = 0;
    QByteArray partial_;  // a line not yet ended
    QStringList spoken_;
    qsizetype mark_ = 0;
    // What went to speech-dispatcher, its words without the SSML, with
    // the languages of each; kept side by side, filled as the lines come.
    QStringList voiced_;
    QStringList orcaLanguages_;
    QStringList serverLanguages_;
    qsizetype voicedMark_ = 0;
    QString languageOf(const QStringList& languages, const QRegularExpression& pattern);
};
