/*
 * Tests how grid files are read into and written from a CellTable, and how Windows-1252 bytes turn
 * into text and back. A grid file is two header lines, a column count, a row count, one line for
 * each cell and two trailer lines. Most tests build such bytes in memory with fileOf, parse them,
 * and flatten the table with cellsOf to compare it with a plain list. Parsing writes into a table
 * the caller owns, so several tests of refused files start from a filled table and look at what
 * the failure left in it.
 */
#include "questions/Cp1252.h"
#include "questions/GridFile.h"
#include "support/TestFifo.h"
#include "support/TestFiles.h"

#include <QDir>
#include <gtest/gtest.h>
#include <climits>

namespace {

// A grid file from its lines, each ended by CR LF.
QByteArray fileOf(const QList<QByteArray>& lines, const QByteArray& eol = "\r\n")
{
    // The line end follows the last line too, so an empty entry in the list becomes a blank line
    // of its own.
    QByteArray out;
    for (const auto& l : lines)
        out += l + eol;
    return out;
}

// 2 x 1 counts: columns 0..2, rows 0..1 (six cell lines).
QList<QByteArray> smallFile(const QByteArray& h1 = GridFile::kHeader1, const QByteArray& h2 = GridFile::kHeader2)
{
    // A count is the highest index, not the number of columns or rows: 2 and 1 mean (2 + 1) * (1 +
    // 1) = 6 cells. They go column by column, so a0 and a1 are rows 0 and 1 of column 0.
    return {h1, h2, "2", "1", "a0", "a1", "b0", "b1", "c0", "c1", GridFile::kTrailer1, GridFile::kTrailer2};
}

// The table comes in by value and the filled copy goes back, so the caller's own table is not
// touched. An error from parse passes through, and then no table is returned.
CellTable load(const QByteArray& bytes, CellTable table = {})
{
    GridFile::parse(bytes, table);
    return table;
}

// Lists the cells in the file's order, rows running fastest, with both ends included because the
// counts are highest indexes. Cells beyond the counts are left out; tests that care about them ask
// cell() directly.
QStringList cellsOf(const CellTable& t)
{
    QStringList out;
    for (int c = 0; c <= t.ColCount(); ++c)
        for (int r = 0; r <= t.RowCount(); ++r)
            out << t.cell(c, r);
    return out;
}

// What cellsOf gives for smallFile(), and so also the sign that a refused file left an earlier
// table alone.
const QStringList kSmallCells = {"a0", "a1", "b0", "b1", "c0", "c1"};

}

// The first two lines are passed over by position whatever they hold, even when empty, and nothing
// after the last counted cell matters.
TEST(GridFile, HeaderAndTrailerAreNeverChecked)
{
    struct Case { const char* name; QByteArray bytes; };
    QList<QByteArray> noTrailer = smallFile();
    noTrailer.removeLast();
    noTrailer.removeLast();
    QList<QByteArray> extra = smallFile();
    extra << "more" << "and more";
    const Case cases[] = {
        {"standard", fileOf(smallFile())},
        {"other header", fileOf(smallFile("hello", "world"))},
        {"empty header", fileOf(smallFile("", ""))},
        {"no trailer", fileOf(noTrailer)},
        {"lines after the trailer", fileOf(extra)},
    };
    for (const auto& c : cases) {
        const CellTable t = load(c.bytes);
        EXPECT_EQ(t.ColCount(), 2) << c.name;
        EXPECT_EQ(t.RowCount(), 1) << c.name;
        EXPECT_EQ(cellsOf(t), kSmallCells) << c.name;
    }
}

// A count is the number its line starts with: blanks or a plus sign may come first, and words
// after it are ignored. Anything below 1 becomes 1, so "0" and "-7" both give columns 0 and 1.
TEST(GridFile, CountLines)
{
    struct Case { QByteArray colLine; int cols; };
    const Case cases[] = {
        {"2 columns please", 2}, {"0", 1}, {"-7", 1}, {"  \t3", 3}, {"+2", 2},
    };
    for (const auto& c : cases) {
        // No cell lines are needed here, since cells missing from the file are no error.
        const CellTable t = load(fileOf({"h", "h", c.colLine, "1"}));
        EXPECT_EQ(t.ColCount(), c.cols) << c.colLine.constData();
        EXPECT_EQ(t.RowCount(), 1);
    }
}

TEST(GridFile, BlankLinesBeforeACountArePassedOver)
{
    // The count comes from the next line holding one; every later line
    // shifts by the skipped blank line.
    const CellTable t = load(fileOf({"h", "h", "", "1", "1", "x0", "x1", "y0", "y1"}));
    EXPECT_EQ(t.ColCount(), 1);
    EXPECT_EQ(t.RowCount(), 1);
    // The counts alone would not show a mistake: a blank line read as 0 would also become 1. The
    // cells would then start one line early, as "1", "x0", "x1", "y0".
    EXPECT_EQ(cellsOf(t), (QStringList{"x0", "x1", "y0", "y1"}));
}

// A line starting with a word is an error, unlike a blank line or a number followed by words. It
// is met before anything is stored, so the earlier counts and cells stay. The message names the
// file only when parse is given a name.
TEST(GridFile, AWordForTheColumnCountLeavesTheTableAlone)
{
    CellTable before = load(fileOf(smallFile()));
    try {
        GridFile::parse(fileOf({"h", "h", "many", "1"}), before);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid numeric input");
    }
    try {
        CellTable named;
        GridFile::parse(fileOf({"h", "h", "ten", "1"}), named, INT_MAX, QStringLiteral("/q/Week3.zav"));
        FAIL() << "a word read as a count";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid numeric input in the file \"/q/Week3.zav\"");
    }
    EXPECT_EQ(before.ColCount(), 2);
    EXPECT_EQ(cellsOf(before), kSmallCells);
}

// The column count is stored before the row count is read, so the new 4 ends up beside the old row
// count 1, with the old cells still in place. A file refused for its limits or for a long cell
// changes nothing at all.
TEST(GridFile, AWordForTheRowCountKeepsTheNewColumnCountOnly)
{
    CellTable t = load(fileOf(smallFile()));
    EXPECT_THROW(GridFile::parse(fileOf({"h", "h", "4", "rows"}), t), std::runtime_error);
    EXPECT_EQ(t.ColCount(), 4);
    EXPECT_EQ(t.RowCount(), 1);
    EXPECT_EQ(t.cell(0, 0), "a0");
}

// Counted cells the file has no line for are emptied; they do not keep the text of the file read
// before.
TEST(GridFile, AFileThatEndsEarlyReadsEmptyCells)
{
    CellTable t = load(fileOf(smallFile()));
    GridFile::parse(fileOf({"h", "h", "2", "1"}), t);
    EXPECT_EQ(cellsOf(t), QStringList(6, QString()));

    const CellTable none = load(QByteArray("h\r\nh\r\n"));
    EXPECT_EQ(none.ColCount(), 1);  // missing counts read 0, which becomes 1
    EXPECT_EQ(none.RowCount(), 1);
}

TEST(GridFile, LineEnds)
{
    struct Case { const char* name; QByteArray bytes; QStringList cells; };
    // Ctrl-Z counts even in the middle of a line: the second cell is "a", and the four after it
    // are empty. In the last case LF ends "x", the CR after it ends an empty line, and "y" becomes
    // the third cell. The literal is split after \x1A because the digit 1 would otherwise join the
    // hex escape.
    const Case cases[] = {
        {"CR LF", fileOf(smallFile()), kSmallCells},
        {"CR only", fileOf(smallFile(), "\r"), kSmallCells},
        {"bare LF", fileOf(smallFile(), "\n"), kSmallCells},
        {"Ctrl-Z ends the file", QByteArray("h\r\nh\r\n2\r\n1\r\na0\r\na\x1A" "1\r\nb0\r\n"),
         {"a0", "a", "", "", "", ""}},
        {"LF CR is two line ends", QByteArray("h\r\nh\r\n1\r\n1\r\nx\n\ry\r\n"), {"x", "", "y", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellsOf(load(c.bytes)), c.cells) << c.name;
}

// Cell text is neither trimmed nor cut. A blank line among the cells is a cell of its own, not
// passed over as it is before a count, which is why the tab lands in column 1, row 1.
TEST(GridFile, CellsKeepBlanksAndLength)
{
    const QByteArray longCell(700, 'x');
    const CellTable t = load(fileOf({"h", "h", "1", "1", "  padded  ", longCell, "", "\t"}));
    EXPECT_EQ(t.cell(0, 0), "  padded  ");
    EXPECT_EQ(t.cell(0, 1), QString::fromLatin1(longCell));
    EXPECT_EQ(t.cell(1, 1), "\t");
}

TEST(GridFile, CellsOutsideTheNewFileKeepTheirText)
{
    CellTable t;
    t.setColCount(3);
    t.setRowCount(3);
    for (int c = 0; c <= 3; ++c)
        for (int r = 0; r <= 3; ++r)
            t.setCell(c, r, QStringLiteral("old%1%2").arg(c).arg(r));
    GridFile::parse(fileOf({"h", "h", "1", "1", "n00", "n01", "n10", "n11"}), t);
    EXPECT_EQ(t.cell(0, 0), "n00");
    EXPECT_EQ(t.cell(1, 1), "n11");
    EXPECT_EQ(t.cell(2, 0), "old20");
    EXPECT_EQ(t.cell(0, 3), "old03");
    EXPECT_EQ(t.cell(3, 3), "old33");
}

TEST(GridFile, RoundTripKeepsTheExtraColumnAndRow)
{
    TestFolder dir;
    CellTable t;
    t.setColCount(10);
    t.setRowCount(20);
    for (int c = 0; c <= 10; ++c)
        for (int r = 0; r <= 20; ++r)
            t.setCell(c, r, QString::fromUtf8("c%1 r%2 é°€").arg(c).arg(r));
    // Every character of the cell text has a byte in Windows-1252; one without would come back as
    // a question mark and break the comparison at the end.
    const QString path = dir.path("t.zav");
    GridFile::save(path, t);

    const QByteArray bytes = dir.read("t.zav");
    EXPECT_TRUE(bytes.startsWith("Quendaroth Improved Grid File\r\nDo < NOT > mess with this!!!\r\n10\r\n20\r\n"));
    EXPECT_TRUE(bytes.endsWith("yes it is a long file in text format.\r\nTamper with it and lose it!!!\r\n"));
    // 11 columns of 21 cells make 231 lines; two headers, two counts and two trailers bring it to
    // 237.
    EXPECT_EQ(bytes.count("\r\n"), 11 * 21 + 6);
    EXPECT_TRUE(bytes.contains("c0 r0 \xE9\xB0\x80\r\n"));  // single bytes of Windows-1252

    CellTable back;
    GridFile::load(path, back);
    EXPECT_EQ(back.ColCount(), 10);
    EXPECT_EQ(back.RowCount(), 20);
    EXPECT_EQ(cellsOf(back), cellsOf(t));
}

// A cell refused near the end of the file comes after the counts and most
// cells were read: the table keeps the earlier file whole, counts and cells,
// the cells outside either file included.
TEST(GridFile, AFileRefusedPartWayLeavesTheTableAsItWas)
{
    CellTable t = load(fileOf(smallFile()));
    // Cell (5, 5) is outside the counts of both files, so it would show a table that was cleared
    // or swapped for a new one.
    t.setCell(5, 5, QStringLiteral("outside"));
    // Counts 3 and 2 ask for 4 * 3 = 12 cells. The eleventh, column 3 and row 1, is the one of 8
    // characters.
    const QList<QByteArray> refused = {"h", "h", "3", "2", "n00", "n01", "n02", "n10", "n11", "n12",
                                       "n20", "n21", "n22", "n30", "too long", "n32"};
    try {
        // The single bound holds for every column, so the ten cells of three characters before the
        // long one just fit.
        GridFile::parse(fileOf(refused), t, INT_MAX, QStringLiteral("q.zav"), {3});
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "The file \"q.zav\" has a cell of 8 characters in row 1, column 3; at most 3 fit there");
    }
    EXPECT_EQ(t.ColCount(), 2);
    EXPECT_EQ(t.RowCount(), 1);
    EXPECT_EQ(cellsOf(t), kSmallCells);
    // This would be "n22" if the cells read before the refusal had been stored.
    EXPECT_EQ(t.cell(2, 2), "");
    EXPECT_EQ(t.cell(5, 5), "outside");

    // Read whole, the same file replaces what it covers and keeps the rest.
    GridFile::parse(fileOf(refused), t);
    EXPECT_EQ(t.ColCount(), 3);
    EXPECT_EQ(t.cell(3, 1), "too long");
    EXPECT_EQ(t.cell(5, 5), "outside");
}

// This message is fixed and leaves the path out, while a path that exists but is no regular file
// is named in its error.
TEST(GridFile, MissingFile)
{
    CellTable t;
    try {
        GridFile::load(QStringLiteral("/nonexistent/Questions99.zav"), t);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
}

// The limit is compared with the count as written, the highest row index, so 128 passes and 129
// does not. The check comes before the new column count of 10 is stored.
TEST(GridFile, MoreRowsThanTheLimitAreRefusedAndNothingChanges)
{
    CellTable t = load(fileOf(smallFile()));
    EXPECT_THROW(GridFile::parse(fileOf({"h", "h", "10", "129"}), t, 128), std::runtime_error);
    EXPECT_EQ(t.ColCount(), 2);
    EXPECT_EQ(t.RowCount(), 1);
    EXPECT_EQ(cellsOf(t), kSmallCells);
    EXPECT_NO_THROW(GridFile::parse(fileOf({"h", "h", "10", "128"}), t, 128));
    EXPECT_EQ(t.RowCount(), 128);
}

// The column limit belongs to GridFile and holds whatever row limit the caller gives. 2147483647
// is the largest int, where adding one for the extra column would overflow.
TEST(GridFile, MoreColumnsThanTheLimitAreRefusedAndNothingChanges)
{
    TestFolder dir;
    struct Case { QByteArray cols; QByteArray rows; };
    const Case cases[] = {{"257", "20"}, {"2147483647", "20"}, {"2147483647", "128"}};
    for (const auto& c : cases) {
        const QString path = dir.write("wide.zav", fileOf({"h", "h", c.cols, c.rows, "x", "y"}));
        CellTable t = load(fileOf(smallFile()));
        try {
            GridFile::load(path, t, 128);
            // ADD_FAILURE, unlike FAIL, does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded " << c.cols.constData() << " columns";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("The file \"%1\" has %2 columns; at most 256 can be read").arg(path, c.cols));
        }
        EXPECT_EQ(t.ColCount(), 2);
        EXPECT_EQ(t.RowCount(), 1);
        EXPECT_EQ(cellsOf(t), kSmallCells);
    }
    CellTable t;
    GridFile::parse(fileOf({"h", "h", "256", "1", "x"}), t);
    EXPECT_EQ(t.ColCount(), GridFile::MaxColCount);
    EXPECT_EQ(t.cell(0, 0), "x");
}

TEST(GridFile, CountsFarBeyondTheFileEmptyTheRestOfTheirRange)
{
    // Nothing here may depend on visiting every counted cell: the rows
    // alone would take billions of steps.
    CellTable t;
    // Old text is put both inside the coming range (columns 0, 3 and 256) and just past it (column
    // 257), in rows near the top and far down.
    for (int c : {0, 3, 256, 257})
        for (int r : {0, 1, 5000})
            t.setCell(c, r, QStringLiteral("old%1,%2").arg(c).arg(r));
    GridFile::parse(fileOf({"h", "h", "256", "2147483647", "new00", "new01"}), t);
    EXPECT_EQ(t.ColCount(), 256);
    // With this row count cellsOf cannot be used: its test r <= RowCount() holds for every int, so
    // the loop would have no end. Single cells are looked at instead.
    EXPECT_EQ(t.RowCount(), INT_MAX);
    EXPECT_EQ(t.cell(0, 0), "new00");
    EXPECT_EQ(t.cell(0, 1), "new01");
    for (int c : {0, 3, 256})
        EXPECT_EQ(t.cell(c, 5000), "") << c;
    EXPECT_EQ(t.cell(3, 0), "");
    EXPECT_EQ(t.cell(256, 1), "");
    EXPECT_EQ(t.cell(257, 5000), "old257,5000");  // past the extra column
}

// The number in the message is the count line's own value, 129, not the 130 rows it stands for.
TEST(GridFile, TheRowLimitMessageNamesTheFile)
{
    TestFolder dir;
    const QString path = dir.write("long.zav", fileOf({"h", "h", "10", "129"}));
    CellTable t;
    try {
        GridFile::load(path, t, 128);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("The file \"%1\" holds 129 questions; at most 128 can be asked").arg(path));
    }
}

// Opening a pipe that has no writer can block, and /dev/zero has no end, so the kind of file must
// be settled before anything is read from it.
TEST(GridFile, OnlyARegularFileIsRead)
{
    TestFolder dir;
    // Declared after the folder, so the pipe object is destroyed before the folder that holds it.
    const TestFifo fifo(dir.path("pipe.zav"));
    QDir().mkpath(dir.path("folder.zav"));
    struct Case { QString path; QString reason; };
    const Case cases[] = {
        {fifo.path(), "it is not a regular file"},
        {QStringLiteral("/dev/zero"), "it is not a regular file"},
        {dir.path("folder.zav"), "it is a folder"},
    };
    for (const auto& c : cases) {
        CellTable t = load(fileOf(smallFile()));
        try {
            GridFile::load(c.path, t, 128);
            ADD_FAILURE() << "loaded " << c.path.toStdString();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Cannot open file \"%1\": %2").arg(c.path, c.reason));
        }
        EXPECT_EQ(t.ColCount(), 2);
        EXPECT_EQ(cellsOf(t), kSmallCells);
    }
    EXPECT_FALSE(fifo.releasedAReader());
}

// 0x80, 0x8A and 0x99 stand for characters far from their byte values, while 0xA0 and up match
// Unicode. 0x81 has no character in Windows-1252; it becomes U+0081 so that encoding gives the
// same byte back. A character without a byte, such as Ω, turns into a question mark.
TEST(Cp1252, DecodesAndEncodesTheHighHalf)
{
    const QByteArray bytes("\x80\x8A\x81\x99\xA0\xB0\xE9\xFF", 8);
    const QString text = Cp1252::decode(bytes);
    EXPECT_EQ(text, QString::fromUtf8("€Š\u0081™\u00A0°éÿ"));
    EXPECT_EQ(Cp1252::encode(text), bytes);
    EXPECT_EQ(Cp1252::encode(QString::fromUtf8("Ω")), QByteArray("?"));
}

namespace {

// A cell longer than its column could need is refused, naming the file, the
// row and the column; one at the bound is read.
TEST(GridFile, CellsLongerThanTheirColumnsBoundAreRefused)
{
    const std::vector<int> bounds = {6, 2};  // column 0, then every other column
    // The first case sits exactly on both bounds, 6 in column 0 and 2 elsewhere; each of the
    // others is one character over, the last in a column that takes the second bound.
    const struct {
        QList<QByteArray> cells;  // columns 0..2, rows 0..1
        QString error;
    } cases[] = {
        {{"abcdef", "a1", "b0", "b1", "c0", "c1"}, {}},
        {{"abcdefg", "a1", "b0", "b1", "c0", "c1"},
         "The file \"q.zav\" has a cell of 7 characters in row 0, column 0; at most 6 fit there"},
        {{"a0", "a1", "b0", "b1", "c0", "c1x"},
         "The file \"q.zav\" has a cell of 3 characters in row 1, column 2; at most 2 fit there"},
    };
    for (const auto& c : cases) {
        CellTable table;
        const QByteArray bytes = fileOf(QList<QByteArray>{GridFile::kHeader1, GridFile::kHeader2, "2", "1"} + c.cells
                                        + QList<QByteArray>{GridFile::kTrailer1, GridFile::kTrailer2});
        try {
            GridFile::parse(bytes, table, INT_MAX, QStringLiteral("q.zav"), bounds);
            // Reached only when the file was read, so a case expecting an error fails here. A case
            // expecting none that throws fails in the catch, against the empty string.
            EXPECT_TRUE(c.error.isEmpty()) << "read " << c.cells.join(' ').toStdString();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.error);
        }
    }
    // No bounds: any length.
    EXPECT_EQ(load(fileOf({GridFile::kHeader1, GridFile::kHeader2, "0", "0", QByteArray(100000, 'x')})).cell(0, 0).size(),
              100000);
}

}
