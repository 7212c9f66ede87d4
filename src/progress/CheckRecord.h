#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <array>

// One Check Answer as the progress record keeps it: the question, the
// circumstances and the eight chords, played and answered.
struct ChordAnswer {
    QString played;          // as the answer mode shows it ("V", "G", "Maj")
    QString playedRoman;     // the function symbol ("V")
    QString answered;        // as the student entered it, trimmed
    QString answeredRoman;   // empty: the answer names no single function
    bool correct = false;
};

struct CheckRecord {
    enum class Session { Practice, Quiz, WeakSpots };
    static constexpr int kChords = 8;

    // Made when the check is recorded, and kept with it in the file of
    // unsaved answers: a check stored already is never stored again (a
    // commit that ended after the program gave up on it). Null: one is made
    // when it is stored.
    QUuid id;
    QDateTime when;              // converted to UTC when stored
    qint64 localDay = 0;         // the student's calendar day, days since 1970-01-01
    Session session = Session::Practice;
    QString student;             // a quiz's name as typed; empty otherwise
    QString questionFile;        // base name, "Questions07"
    QString fileHash;            // of the question table's text
    int row = 0;
    int level = 0;               // 0: a file outside the course's levels
    QString key;                 // "G", "Bb"; empty when the title names none
    QString answerMode;          // "Functions", "Chord Symbols", "Qualities"
    int hearings = 0;
    bool first = true;           // the check that scored; later ones count for nothing
    // The class login signed in when the check was made: it is sent to the
    // class as that login only. Empty: made with no one signed in, and kept
    // on this computer.
    QString classLogin;
    std::array<ChordAnswer, kChords> chords;

    static QString sessionName(Session s);
    // Days since 1970-01-01 of the local calendar date of `when`.
    static qint64 dayNumber(const QDateTime& when);
};
