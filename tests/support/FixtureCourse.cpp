/*
 * Writes small question courses to disk for tests: grid files with a row per question, and the
 * MIDI files those rows name. A course is built from numbered question files, each filled with
 * generated questions and saved beside its MIDI files in one folder. The MIDI bytes are assembled
 * by hand from big-endian and variable-length numbers.
 */
#include "support/FixtureCourse.h"

#include "questions/CellTable.h"
#include "questions/GridFile.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <stdexcept>

namespace {

void put32(QByteArray& b, quint32 v)
{
    for (int s = 24; s >= 0; s -= 8)
        b.append(char((v >> s) & 0xFF));
}

// Seven bits to a byte, highest group first, with the top bit set on all but the last. The groups
// are gathered lowest first and then written backwards: 1920 gives 0x00 and 0x8F, stored as 8F 00.
// Four bytes hold 28 bits, so v must stay below 2^28.
void putVarLen(QByteArray& b, quint32 v)
{
    char bytes[4];
    int n = 0;
    bytes[n++] = char(v & 0x7F);
    while ((v >>= 7))
        bytes[n++] = char(0x80 | (v & 0x7F));
    while (n)
        b.append(bytes[--n]);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

}

QByteArray FixtureCourse::midiFile(int bars, int bpm)
{
    QByteArray track;
    putVarLen(track, 0);
    track.append("\xFF\x51\x03", 3);
    // The tempo event has three bytes for this: 120 bpm gives 500000, stored as 07 A1 20. A bpm
    // below 4 would not fit.
    const quint32 usPerQuarter = 60000000u / quint32(bpm);
    track.append(char(usPerQuarter >> 16)).append(char(usPerQuarter >> 8)).append(char(usPerQuarter));
    putVarLen(track, 0);
    // The explicit length keeps the zero byte, which would otherwise end the string.
    track.append("\xC0\x00", 2);
    const int notes[3] = {60, 64, 67};
    for (int n : notes) {
        putVarLen(track, 0);
        track.append(char(0x90)).append(char(n)).append(char(80));
    }
    for (int i = 0; i < 3; ++i) {
        // Only the first release carries the time, 1920 ticks for one bar; the others follow at
        // delta 0, so the chord ends together.
        putVarLen(track, i == 0 ? quint32(bars * 4 * 480) : 0);
        track.append(char(0x80)).append(char(notes[i])).append(char(0));
    }
    putVarLen(track, 0);
    track.append("\xFF\x2F\x00", 3);

    QByteArray file("MThd", 4);
    put32(file, 6);
    file.append("\x00\x00\x00\x01\x01\xE0", 6);  // format 0, one track, 480 ticks
    file.append("MTrk", 4);
    // The chunk length comes before the data, which is why the track is built first.
    put32(file, quint32(track.size()));
    file.append(track);
    return file;
}

void FixtureCourse::writeQuestionFile(const QString& installFolder, const QString& base,
                                      const QList<Question>& questions, bool skipMidi)
{
    const QString folder = installFolder + QStringLiteral("/ChordQuests/");
    QDir().mkpath(folder);
    CellTable t;
    t.setColCount(10);
    t.setRowCount(int(questions.size()));
    for (int r = 0; r < questions.size(); ++r) {
        const Question& q = questions[r];
        t.setCell(0, r, q.midi);
        // Chords start in column 1 and the title takes column 9, leaving room for eight chords.
        for (int c = 0; c < q.chords.size(); ++c)
            t.setCell(c + 1, r, q.chords[c]);
        t.setCell(9, r, q.title);
        if (!skipMidi && !q.midi.isEmpty())
            writeFile(folder + q.midi, midiFile());
    }
    GridFile::save(folder + base + QStringLiteral(".zav"), t);
}

QList<FixtureCourse::Question> FixtureCourse::simpleQuestions(const QString& base, int n, const QStringList& chords,
                                                              const QString& title)
{
    QList<Question> qs;
    // The base in the name, as in "Questions01-0.mid", keeps files of different question sets
    // apart in their shared folder.
    for (int r = 0; r < n; ++r)
        qs.append({QStringLiteral("%1-%2.mid").arg(base).arg(r), chords, title + QStringLiteral(" #%1").arg(r)});
    return qs;
}

void FixtureCourse::writeCourse(const QString& installFolder, int last, int perFile)
{
    for (int f = 1; f <= last; ++f) {
        const QString base = QStringLiteral("Questions%1").arg(f, 2, 10, QLatin1Char('0'));
        writeQuestionFile(installFolder, base, simpleQuestions(base, perFile));
    }
}
