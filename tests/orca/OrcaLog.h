#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <chrono>

// What a running Orca said, read from its debug log as it grows: every
// "SPEECH OUTPUT" line's text, in order. A mark splits what was said before
// an action from what was said after it.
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
    // All that was spoken, one utterance a line.
    QString transcript() const { return spoken_.join(QLatin1Char('\n')); }

private:
    QString path_;
    qint64 offset_ = 0;
    QByteArray partial_;  // a line not yet ended
    QStringList spoken_;
    qsizetype mark_ = 0;
};
