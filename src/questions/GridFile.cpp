#include <QCoreApplication>
#include "questions/GridFile.h"

#include "files/RegularFile.h"
#include "questions/Cp1252.h"
#include "files/CheckedFile.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

std::runtime_error fileError(const QString& text) { return std::runtime_error(text.toStdString()); }

QString fileLabel(const QString& name)
{
    return name.isEmpty() ? QCoreApplication::translate("GridFile", "The file")
                          : QCoreApplication::translate("GridFile", "The file \"%1\"").arg(QDir::toNativeSeparators(name));
}

// Reads the bytes the way the grid's text reader does: CR ends a line (an LF
// right after it belongs to the same line end), a bare LF ends a line too,
// and Ctrl-Z is the end of the file.
class LineReader {
public:
    explicit LineReader(const QByteArray& bytes)
        : data_(bytes.constData()), end_(bytes.constData() + bytes.size())
    {
        const void* z = memchr(data_, 0x1A, size_t(end_ - data_));
        if (z)
            end_ = static_cast<const char*>(z);
    }

    bool atEnd() const { return data_ == end_; }

    // The rest of the current line, and the line end passed.
    QString readLine()
    {
        const char* start = data_;
        while (data_ != end_ && *data_ != '\r' && *data_ != '\n')
            ++data_;
        QString line = Cp1252::decode(start, data_ - start);
        skipLineEnd();
        return line;
    }

    void skipLine()
    {
        while (data_ != end_ && *data_ != '\r' && *data_ != '\n')
            ++data_;
        skipLineEnd();
    }

    // A count: blanks and control characters (line ends included) are
    // passed over, the next run of printable characters is converted, and
    // the rest of that line is dropped. Nothing left yields 0.
    int readCount(const QString& name)
    {
        while (data_ != end_ && static_cast<unsigned char>(*data_) <= 32)
            ++data_;
        const char* start = data_;
        while (data_ != end_ && static_cast<unsigned char>(*data_) > 32)
            ++data_;
        const QByteArray word(start, data_ - start);
        skipLine();
        if (word.isEmpty())
            return 0;
        bool ok = false;
        const int value = word.toInt(&ok, 10);
        if (!ok)
            throw fileError(name.isEmpty() ? QCoreApplication::translate("GridFile", "Invalid numeric input")
                                           : QCoreApplication::translate("GridFile", "Invalid numeric input in the file \"%1\"")
                                                 .arg(QDir::toNativeSeparators(name)));
        return value;
    }

private:
    void skipLineEnd()
    {
        if (data_ == end_)
            return;
        if (*data_ == '\r') {
            ++data_;
            if (data_ != end_ && *data_ == '\n')
                ++data_;
        } else {
            ++data_;  // bare LF
        }
    }

    const char* data_;
    const char* end_;
};

}

void GridFile::parse(const QByteArray& bytes, CellTable& table, int maxRows, const QString& name,
                     const std::vector<int>& maxCellChars)
{
    LineReader in(bytes);
    in.skipLine();
    in.skipLine();

    const int cols = in.readCount(name);
    if (cols > MaxColCount)
        throw fileError(QCoreApplication::translate("GridFile", "%1 has %2 columns; at most %3 can be read")
                            .arg(fileLabel(name))
                            .arg(cols)
                            .arg(MaxColCount));
    // The file is read into a copy, which replaces the table only once the
    // whole file has been read: a file refused part way leaves every count
    // and cell of the table as it was, and no question is ever checked
    // against a mix of two files. The copy starts from the table's cells, so
    // that those the new file does not cover keep their text as before.
    CellTable next = table;
    next.setColCount(cols);
    int rows = 0;
    try {
        rows = in.readCount(name);
    } catch (const std::runtime_error&) {
        // A word for the row count is the grid's own error, which comes
        // after the new column count is in force.
        table.setColCount(cols);
        throw;
    }
    if (rows > maxRows)
        throw fileError(QCoreApplication::translate("GridFile", "%1 holds %2 questions; at most %3 can be asked")
                            .arg(fileLabel(name))
                            .arg(rows)
                            .arg(maxRows));
    next.setRowCount(rows);

    // Every line read takes at least one byte of the file, and once the file
    // has ended the cells still to come are empty: they are cleared through
    // what the table stores rather than visited one by one, so a count far
    // beyond the file's lines costs nothing.
    const int lastCol = next.ColCount();
    const int lastRow = next.RowCount();
    for (int c = 0; c <= lastCol; ++c) {
        for (qint64 r = 0; r <= lastRow; ++r) {
            if (in.atEnd()) {
                next.clearCells(c, c, int(r), lastRow);
                next.clearCells(c + 1, lastCol, 0, lastRow);
                table = std::move(next);
                return;
            }
            QString text = in.readLine();
            if (!maxCellChars.empty()) {
                const int most = maxCellChars[std::min<size_t>(size_t(c), maxCellChars.size() - 1)];
                if (text.size() > most)
                    throw fileError(QCoreApplication::translate("GridFile", "%1 has a cell of %2 characters in row %3, column %4; at most "
                                                   "%5 fit there")
                                        .arg(fileLabel(name))
                                        .arg(text.size())
                                        .arg(r)
                                        .arg(c)
                                        .arg(most));
            }
            next.setCell(c, int(r), std::move(text));
        }
    }
    table = std::move(next);
}

void GridFile::load(const QString& path, CellTable& table, int maxRows, const std::vector<int>& maxCellChars)
{
    const RegularFile::ReadResult file = RegularFile::read(path);
    if (file.failure == RegularFile::ReadResult::Missing)
        throw fileError(QCoreApplication::translate("GridFile", "File not found"));
    if (!file.ok())
        throw fileError(RegularFile::errorText(file, path));
    parse(file.bytes, table, maxRows, path, maxCellChars);
}

QByteArray GridFile::serialize(const CellTable& table)
{
    QByteArray out;
    auto line = [&out](const QByteArray& text) {
        out.append(text);
        out.append("\r\n", 2);
    };
    line(kHeader1);
    line(kHeader2);
    line(QByteArray::number(table.ColCount()));
    line(QByteArray::number(table.RowCount()));
    for (int c = 0; c <= table.ColCount(); ++c)
        for (int r = 0; r <= table.RowCount(); ++r)
            line(Cp1252::encode(table.cell(c, r)));
    line(kTrailer1);
    line(kTrailer2);
    return out;
}

void GridFile::save(const QString& path, const CellTable& table) { CheckedFile::replace(path, serialize(table)); }
