#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// The line the window shows about the class server: what is waiting, when
// results last reached the class, and what went wrong. Pure, so that it is
// tested with a clock of the test's own.
class SyncStatus {
public:
    enum class Link {
        Unknown,    // not tried yet
        Online,
        Offline,    // the server could not be reached, or stopped answering
        Refused,    // the server answered with a refusal (sign-in or a result)
    };

    struct State {
        Link link = Link::Unknown;
        int waiting = 0;          // results not yet sent
        int olderThanWeek = 0;    // of those, answered more than 7 days ago
        QDateTime lastSent;       // UTC; invalid: none sent yet
        QString problem;          // the server's or the connection's words
        QString notice;           // said after the rest: a set or a result refused
    };

    static constexpr int kStaleDays = 7;

    explicit SyncStatus(std::function<QDateTime()> now = {});

    QString text(const State& state) const;
    // "14:02" today, a short date before it otherwise: in the system's locale.
    QString when(const QDateTime& utc) const;

private:
    QString counted(const State& state) const;

    std::function<QDateTime()> now_;
};
