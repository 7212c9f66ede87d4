/*
 * Checks how NamingFile reads the tables of names and how it words a refusal. Most tests start
 * from the built-in German table and change a single thing in memory, so that the change alone can
 * explain the result. The broken copies go through refusal(), which turns the thrown message into
 * text to search for the file, line and key. The last tests use read() in place of parse(), for a
 * missing file, a table on disk and a pipe.
 */
#include "naming/NamingFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The German table as built in: it has every kind of key, the optional
// group of function symbols included.
QByteArray germanTable()
{
    QFile f(QStringLiteral(":/naming/de.names"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("the German table is not built in");
    return f.readAll();
}

// Takes out one whole line. The search includes the line end before it, so a key that merely ends
// in the same text does not match, and the first line of the table cannot be found. In
// "a\nbb\nc\n" the match for "bb" is at 1; removing 3 bytes from 2 leaves "a\nc\n".
QByteArray without(QByteArray bytes, const QByteArray& line)
{
    const qsizetype at = bytes.indexOf("\n" + line + "\n");
    if (at < 0)
        throw std::runtime_error("no such line in the table: " + line.toStdString());
    return bytes.remove(at + 1, line.size() + 1);
}

QByteArray replaced(QByteArray bytes, const QByteArray& line, const QByteArray& by)
{
    // A table whose wording has changed throws here; otherwise the bytes would stay as they were
    // and the case would test an intact table.
    if (!bytes.contains("\n" + line + "\n"))
        throw std::runtime_error("no such line in the table: " + line.toStdString());
    return bytes.replace("\n" + line + "\n", "\n" + by + "\n");
}

int lineCount(const QByteArray& bytes) { return int(bytes.count('\n')); }

// Gives the message of the refusal, or an empty text when the table is accepted. The name passed
// to parse() is only for the message, as the bytes come from memory. An exception of another type
// is not caught and fails the test.
std::string refusal(const QByteArray& bytes)
{
    try {
        NamingFile::parse(bytes, QStringLiteral("de.names"), NamingSchema::languageTable());
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

}

TEST(NamingFile, ReadsTheBuiltInTablesWhole)
{
    for (const char* code : {"de", "es", "fr", "it"}) {
        const NamingFile table =
            NamingFile::read(QStringLiteral(":/naming/%1.names").arg(QLatin1String(code)), NamingSchema::languageTable());
        // The table states its own language, which must agree with the code in its file name.
        EXPECT_EQ(table.value(QStringLiteral("language")), QLatin1String(code));
        EXPECT_FALSE(table.value(QStringLiteral("note.Bb")).isEmpty()) << code;
    }
}

TEST(NamingFile, RefusesABrokenTableNamingFileLineAndKey)
{
    const QByteArray de = germanTable();
    // The number of a line appended to the table. This holds because the table ends with a line
    // end; without one, the added text would join the last line.
    const int end = lineCount(de) + 1;
    // One byte over the bound: "# " and 399 more make 401 where 400 are allowed. Being a comment,
    // the line has no other fault.
    const QByteArray longComment = "# " + QByteArray(NamingFile::kMaxLineBytes - 1, 'x');
    QByteArray oversize = de;
    // Grows by well-formed comment lines until just past the bound, so that size is the only
    // ground for refusal.
    while (oversize.size() <= NamingFile::kMaxBytes)
        oversize += "# a translator's long notes\n";
    struct Case {
        const char* what;
        QByteArray bytes;
        // A part of the message. The duplicate's text stops before the number of the first line,
        // so lines may move within the table without breaking the case.
        std::string expected;
    };
    // A missing key has no line to point to, so those messages name the key alone; the appended
    // lines are reported with the number in `end`. The function symbols may be absent as a group,
    // but not one by one. In the case that is not UTF-8 the literal is split before "e", because
    // the hex escape would otherwise take that letter as a further digit.
    const Case cases[] = {
        {"a key missing", without(de, "note.C# = Cis"), "\"de.names\", key \"note.C#\": missing"},
        {"a spoken key missing", without(de, "speak.key.Eb.major = Es-Dur"), "key \"speak.key.Eb.major\": missing"},
        {"one of the group missing", without(de, "function.ii = Sp"),
         "key \"function.ii\": missing (the table has others of its group)"},
        {"an unknown key", de + "note.H = H\n", "line " + std::to_string(end) + ", key \"note.H\": unknown key"},
        {"a duplicate", de + "quality.min = moll\n",
         "line " + std::to_string(end) + ", key \"quality.min\": given twice (first on line"},
        {"an over-long line", de + longComment + "\n", "line " + std::to_string(end) + ": the line is longer than 400 bytes"},
        {"an oversize file", oversize, "\"de.names\": the file is larger than 65536 bytes"},
        {"a line without =", de + "note.C Cis\n", "line " + std::to_string(end) + ": the line is neither"},
        {"an empty value", replaced(de, "quality.Maj = Dur", "quality.Maj ="), "key \"quality.Maj\": the value is empty"},
        {"a pattern without its root", replaced(de, "chord.min = %1m", "chord.min = m"),
         "key \"chord.min\": the value must hold %1 exactly once"},
        {"a symbol in speech", replaced(de, "speak.key.Eb.major = Es-Dur", "speak.key.Eb.major = E\xE2\x99\xAD-Dur"),
         "key \"speak.key.Eb.major\": a spoken form is words only"},
        {"a sharp sign in speech", replaced(de, "speak.note.F# = Fis", "speak.note.F# = F#"),
         "key \"speak.note.F#\": a spoken form is words only"},
        {"an unknown case rule", replaced(de, "numerals.case = ignored", "numerals.case = sometimes"),
         "key \"numerals.case\": the value must be"},
        {"an empty alternative", replaced(de, "function.iii.also = Tg", "function.iii.also = Tg,"),
         "key \"function.iii.also\": an alternative is empty"},
        {"text that is not UTF-8", de + "# Gr\xFC\xDF" "e\n", "line " + std::to_string(end) + ": the line is not UTF-8"},
        {"a control character", de + "# a\x01 note\n", "line " + std::to_string(end) + ": the line holds a control"},
        {"a value over the bound", replaced(de, "quality.dim = vermindert", "quality.dim = " + QByteArray(81, 'v')),
         "key \"quality.dim\": the value is longer than 80 characters"},
    };
    for (const Case& c : cases) {
        const std::string why = refusal(c.bytes);
        // An accepted table gives an empty text, in which nothing is found, so it fails here too.
        EXPECT_NE(why.find(c.expected), std::string::npos) << c.what << ": " << why;
        EXPECT_NE(why.find("\"de.names\""), std::string::npos) << c.what << ": " << why;
    }
}

TEST(NamingFile, TakesLineEndsAByteOrderMarkAndNotesAsTranslatorsWriteThem)
{
    QByteArray de = germanTable();
    // A table saved on another system: CR LF line ends and a byte-order mark.
    QByteArray crlf = "\xEF\xBB\xBF" + de;
    // The byte-order mark holds no line feed and is left alone. Had a CR stayed at the end of a
    // value, "de" below would not compare equal.
    crlf.replace("\n", "\r\n");
    const NamingFile table = NamingFile::parse(crlf, QStringLiteral("de.names"), NamingSchema::languageTable());
    EXPECT_EQ(table.value(QStringLiteral("language")), QLatin1String("de"));
    EXPECT_EQ(table.value(QStringLiteral("key.Eb.major")), QStringLiteral("Es-Dur"));
    EXPECT_TRUE(table.note(QStringLiteral("quality.dim")).startsWith(QLatin1String("Noun:")));
    // A blank line ends a note: the comment at the head of a section is no
    // note of a key below the blank.
    EXPECT_TRUE(table.note(QStringLiteral("language")).isEmpty());
}

TEST(NamingFile, ATableWithoutTheGroupIsWhole)
{
    QByteArray de = germanTable();
    const qsizetype from = de.indexOf("\nfunctions.case");
    // indexOf gives -1 when the group is not found; truncating at 0 would then leave an empty
    // table.
    ASSERT_GT(from, 0);
    // Keeps the line end before the group and drops the rest. This works only while the group is
    // the last part of the table: a required key after it would be lost too, and parse() would
    // refuse.
    de.truncate(from + 1);
    const NamingFile table = NamingFile::parse(de, QStringLiteral("de.names"), NamingSchema::languageTable());
    EXPECT_FALSE(table.contains(QStringLiteral("function.I")));
}

TEST(NamingFile, AMissingFileIsNamed)
{
    try {
        NamingFile::read(QStringLiteral(":/naming/xx.names"), NamingSchema::languageTable());
        // Reached only if read() returns, so a silent success counts as a failure.
        FAIL() << "no refusal";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("\":/naming/xx.names\": cannot be read"), std::string::npos) << e.what();
    }
}

TEST(NamingFile, ATranslatorsTableOnDiskIsReadAsARegularFileOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("de.names"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Compares the bytes taken with the full size; the close that follows flushes them to disk
    // before the table is read back.
    ASSERT_EQ(f.write(germanTable()), germanTable().size());
    f.close();
    EXPECT_EQ(NamingFile::read(path, NamingSchema::languageTable()).value(QStringLiteral("key.B.major")),
              QStringLiteral("H-Dur"));
    // A pipe in its place would never end: refused before a byte is read.
    const QString pipe = dir.filePath(QStringLiteral("fr.names"));
    // Nothing opens this pipe for writing, so an ordinary blocking open for reading would wait
    // without end. If the check for a regular file were lost, this test could hang instead of
    // failing.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    try {
        NamingFile::read(pipe, NamingSchema::languageTable());
        FAIL() << "a pipe was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("fr.names"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
    }
}
