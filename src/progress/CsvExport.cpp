/*
 * Streams the answers into a CSV file: a header row, then batches of rows in order of id, gathered
 * into pieces of about a megabyte. Each batch starts after the last id of the one before, and the
 * highest id is fixed at the start, so answers recorded meanwhile are left out. Failures to read
 * are thrown as std::runtime_error, while a cancel is reported by returning false from the
 * streaming callback.
 */
#include "CsvExport.h"

#include "files/CheckedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr qsizetype kPieceBytes = qsizetype(1) << 20;

}

// The ' goes inside the quotes, since it belongs to the field's text: =A1,B1 is written as
// "'=A1,B1", and a plain +5 as '+5. Quotes within the text are doubled.
void CsvExport::appendField(QByteArray& out, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // A spreadsheet runs a cell that starts like a formula; a name typed at
    // the quiz prompt must stay text.
    const bool formula = !bytes.isEmpty() && QByteArrayView("=+-@\t\r").contains(bytes.front());
    const bool quoted = bytes.contains(',') || bytes.contains('"') || bytes.contains('\n') || bytes.contains('\r');
    if (quoted)
        out += '"';
    if (formula)
        out += '\'';
    if (quoted) {
        QByteArray escaped = bytes;
        out += escaped.replace("\"", "\"\"");
        out += '"';
    } else {
        out += bytes;
    }
}

namespace {

[[noreturn]] void unreadable(const QSqlQuery& q)
{
    throw std::runtime_error(
        QCoreApplication::translate("CsvExport", "The answers could not be read: %1").arg(q.lastError().text()).toStdString());
}

}

// In the order of the SELECT list in write, which matches values to names by position alone; a
// column added to one must be added to the other at the same place.
QStringList CsvExport::columns()
{
    return {QStringLiteral("checked_at"), QStringLiteral("session"),     QStringLiteral("student"),
            QStringLiteral("question_file"), QStringLiteral("file_hash"), QStringLiteral("question_row"),
            QStringLiteral("level"),      QStringLiteral("key"),         QStringLiteral("answer_mode"),
            QStringLiteral("hearings"),   QStringLiteral("first_check"), QStringLiteral("position"),
            QStringLiteral("played"),     QStringLiteral("played_roman"), QStringLiteral("answered"),
            QStringLiteral("answered_roman"), QStringLiteral("correct"), QStringLiteral("scored"),
            QStringLiteral("session_id")};
}

QString CsvExport::accountOwner()
{
    // The entry lies in storage that later calls may overwrite, so the name is copied out at once.
    // USER is used only when the account has no entry or an empty name.
    const struct passwd* account = ::getpwuid(::geteuid());
    if (account && account->pw_name && *account->pw_name)
        return QString::fromLocal8Bit(account->pw_name);
    return qEnvironmentVariable("USER");
}

QString CsvExport::startPath(const QString& documents, const QString& home)
{
    const QString folder = !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : home;
    return QDir(folder).filePath(QStringLiteral("vorelle-answers.csv"));
}

CsvExport::Outcome CsvExport::write(QSqlDatabase& db, const Options& options)
{
    // The answers there are now; later ones belong to the next export.
    QSqlQuery range(db);
    if (!range.exec(QStringLiteral("SELECT MIN(id), MAX(id) FROM chord_answers")) || !range.next())
        unreadable(range);
    // With no answers both values are null: lowest becomes 0 and highest -1, the span is 0, the
    // first batch finds nothing, and the file holds the header row alone.
    const qint64 lowest = range.value(0).toLongLong();
    const qint64 highest = range.value(1).isNull() ? -1 : range.value(1).toLongLong();
    range.finish();
    const double span = double(highest - lowest + 1);

    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The scored column says which answers the window's figures count: the
    // second to the eighth chord of a question's first check.
    if (!q.prepare(QStringLiteral(
            "SELECT c.checked_at, s.kind, COALESCE(s.student, ?), c.question_file, c.file_hash, c.question_row,"
            " c.level, c.music_key, c.answer_mode, c.hearings, c.first_check, a.position, a.played, a.played_roman,"
            " a.answered, a.answered_roman, a.correct, a.counted, c.session_id, a.id"
            " FROM chord_answers a JOIN checks c ON c.id = a.check_id JOIN sessions s ON s.id = c.session_id"
            " WHERE a.id > ? AND a.id <= ? ORDER BY a.id LIMIT ?")))
        unreadable(q);
    // The query selects one value more than there are columns, a.id, which is read at index fields
    // and not written.
    const int fields = int(columns().size());
    Outcome outcome;
    const auto cancelled = [&] { return options.cancel && options.cancel->load(); };
    // Within the callback, write is the piece writer passed in, not this method.
    outcome.written = CheckedFile::replaceStreamed(options.target, [&](const CheckedFile::PieceWriter& write) {
        QByteArray piece = columns().join(u',').toUtf8() + "\r\n";
        piece.reserve(kPieceBytes + 4096);
        qint64 after = lowest - 1;
        for (;;) {
            if (cancelled())
                return false;
            // The four values are bound afresh for each batch, in the order of the question marks
            // in the query.
            q.addBindValue(options.owner);
            q.addBindValue(after);
            q.addBindValue(highest);
            q.addBindValue(options.batchRows);
            if (!q.exec())
                unreadable(q);
            int rows = 0;
            while (q.next()) {
                for (int i = 0; i < fields; ++i) {
                    if (i > 0)
                        piece += ',';
                    const QVariant v = q.value(i);
                    appendField(piece, v.isNull() ? QString() : v.toString());
                }
                piece += "\r\n";
                // The ids rise in a whole record; a damaged one can give the
                // same rows again, which would never end.
                const qint64 id = q.value(fields).toLongLong();
                if (id <= after)
                    throw std::runtime_error(QCoreApplication::translate("CsvExport",
                                                                         "The answers could not be read: the record "
                                                                         "is damaged (its answers repeat)")
                                                 .toStdString());
                after = id;
                ++rows;
                // Tested after a whole row, so a piece ends at a row's end and may run somewhat
                // over the limit.
                if (piece.size() >= kPieceBytes) {
                    write(piece);
                    piece.clear();
                }
            }
            // next() returns false on an error as well as at the end; without this test, a read
            // that broke off would pass for a short last batch and leave a cut file that looks
            // complete.
            if (q.lastError().isValid())
                unreadable(q);
            // Its lock let go, so that a check waiting to be recorded goes in.
            q.finish();
            outcome.answers += rows;
            if (options.progress)
                options.progress(span > 0 ? int(1000.0 * double(after - lowest + 1) / span) : 1000);
            // A short batch is the last. When the rows fill the batches exactly, one more query
            // finds none and ends the loop.
            if (rows < options.batchRows)
                break;
        }
        // Looked at again, as a cancel may have come during the last batch, after the test at the
        // top of the loop.
        if (cancelled())
            return false;
        write(piece);
        return true;
    });
    return outcome;
}
