#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

// Every chord answer of the progress record as CSV (RFC 4180, a header row,
// CRLF, UTF-8), written through the checked writer a piece at a time, so
// that a record of any size takes little memory and a reader's lock never
// holds the recorder up for long: the answers are read in batches, each a
// query of its own. A field that a spreadsheet would take for a formula
// (=, +, -, @ first) gets a ' in front.
class CsvExport {
public:
    struct Options {
        QString target;
        // The student of practice and weak-spot sessions, which keep none:
        // the record is its user's own.
        QString owner;
        // After each piece, in thousandths of the answers; on the writing thread.
        std::function<void(int permille)> progress;
        // Read between pieces; set, the export gives up and leaves the target as it was.
        const std::atomic<bool>* cancel = nullptr;
        int batchRows = 20000;
    };
    struct Outcome {
        bool written = false;  // false: cancelled
        qint64 answers = 0;
    };

    // Raises std::runtime_error when the record cannot be read or the file
    // cannot be written; nothing is then left under the target's name.
    static Outcome write(QSqlDatabase& db, const Options& options);

    static QStringList columns();
    // One field as this export writes it: quoted where RFC 4180 needs it,
    // and a ' in front of one a spreadsheet would run as a formula.
    static void appendField(QByteArray& out, const QString& text);
    // The login name of the account running the program.
    static QString accountOwner();
    // Where the save dialog starts: the documents folder when there is one,
    // else the home folder.
    static QString startPath(const QString& documents, const QString& home);
};
