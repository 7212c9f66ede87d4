#include "questions/GridFile.h"

#include "questions/Cp1252.h"
#include "quiz/CheckedFile.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <stdexcept>

namespace {

std::runtime_error fileError(const QString& text) { return std::runtime_error(text.toStdString()); }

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
    int readCount()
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
            throw fileError(QStringLiteral("Invalid numeric input"));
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

void GridFile::parse(const QByteArray& bytes, CellTable& table, int maxRows)
{
    LineReader in(bytes);
    in.skipLine();
    in.skipLine();

    const int oldCols = table.ColCount();
    table.setColCount(in.readCount());
    const int rows = in.readCount();
    if (rows > maxRows) {
        table.setColCount(oldCols);
        throw fileError(QStringLiteral("The file holds %1 questions; at most %2 can be asked")
                            .arg(rows)
                            .arg(maxRows));
    }
    table.setRowCount(rows);

    const int cols = table.ColCount();
    const int rowsNow = table.RowCount();
    for (int c = 0; c <= cols; ++c)
        for (int r = 0; r <= rowsNow; ++r)
            table.setCell(c, r, in.readLine());
}

void GridFile::load(const QString& path, CellTable& table, int maxRows)
{
    QFile file(path);
    if (!QFileInfo::exists(path))
        throw fileError(QStringLiteral("File not found"));
    if (!file.open(QIODevice::ReadOnly))
        throw fileError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw fileError(QStringLiteral("Read error on \"%1\". %2").arg(path, file.errorString()));
    parse(bytes, table, maxRows);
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
