#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// A check of the progress record as the class server takes it (the
// arguments of vorelle.submit_check). The server's chord codes cover the
// twelve plain function symbols and the three qualities; a check on a
// question of figured chords (the second course: "V6", "V7/V") has no
// codes there and stays on this computer.
struct ServerCheck {
    // What the record holds of a check.
    struct Local {
        qint64 localId = 0;
        QString clientId;
        std::optional<qint64> assignment;
        int row = 0;                  // of the question table, from 0
        QString checkedAt;            // UTC, ISO 8601
        QString answerMode;           // "Functions", "Chord Symbols", "Qualities"
        std::array<QString, 8> playedRoman;
        std::array<QString, 8> answered;
        std::array<QString, 8> answeredRoman;
    };

    QByteArray id;
    std::optional<qint64> assignment;
    int question = 1;                 // from 1
    QByteArray answeredAt;
    char mode = 'F';
    QByteArray expected;              // "{1,4,5,1,2,5,1,1}"
    QByteArray given;

    // None: the check cannot go to the server (figured chords, or a mode or
    // an id the server does not know).
    static std::optional<ServerCheck> from(const Local& local);
};
