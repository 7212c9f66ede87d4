/*
 * Keeps the levels in one constant table and answers questions about levels, file numbers and file
 * names from it. Names are built from fileBase() and read back by fileNumberOf(), so the two must
 * change together. The rows must stay in file order, their ranges joined without gap or overlap:
 * fileCount() trusts the last row, and nextFile() simply adds one.
 */
#include "course/FiguredLevelTable.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>

namespace {

// First inversions, the six-fours, V7 and its inversions, the supertonic
// before the cadence, the leading-tone chords, the applied dominants, then
// the minor key and everything mixed. Each level's chords include the
// level before's where they fit its subject; its new chords are in every
// question.
// The captions stay English here, as the titles written into the question
// files take them; they are marked so that a menu can show them translated.
constexpr std::array<FiguredLevel, 15> kLevels = {{
    {"Figured1", QT_TRANSLATE_NOOP("FiguredLevelTable", "First inversions: I6, IV6, V6"), 1, 3, false, "I I6 ii IV IV6 V V6 vi", "I6 IV6 V6"},
    {"Figured2", QT_TRANSLATE_NOOP("FiguredLevelTable", "The cadential six-four"), 4, 6, false, "I I6 ii IV IV6 V V6 vi I64", "I64"},
    {"Figured3", QT_TRANSLATE_NOOP("FiguredLevelTable", "Passing and pedal six-fours"), 7, 9, false, "I I6 ii IV IV6 V vi I64 V64 IV64", "V64 IV64"},
    {"Figured4", QT_TRANSLATE_NOOP("FiguredLevelTable", "V7 and its resolution"), 10, 12, false, "I I6 ii IV IV6 V V7 vi I64", "V7"},
    {"Figured5", QT_TRANSLATE_NOOP("FiguredLevelTable", "Inversions of V7: V65, V43, V42"), 13, 16, false, "I I6 ii ii6 IV V V7 V65 V43 V42 vi I64",
     "V65 V43 V42"},
    {"Figured6", QT_TRANSLATE_NOOP("FiguredLevelTable", "ii6 and ii65 before the cadence"), 17, 19, false, "I I6 ii6 ii65 IV V V7 V65 V42 vi I64",
     "ii6 ii65"},
    {"Figured7", QT_TRANSLATE_NOOP("FiguredLevelTable", "viio6 and viio7"), 20, 22, false, "I I6 ii ii6 IV V V7 V65 vi viio6 viio7 I64", "viio6 viio7"},
    {"Figured8", QT_TRANSLATE_NOOP("FiguredLevelTable", "V/V and V7/V"), 23, 25, false, "I I6 ii ii6 IV V V7 vi I64 V/V V7/V", "V/V V7/V"},
    {"Figured9", QT_TRANSLATE_NOOP("FiguredLevelTable", "V/vi and V7/vi"), 26, 28, false, "I I6 ii ii6 IV V V7 vi I64 V/vi V7/vi", "V/vi V7/vi"},
    {"Figured10", QT_TRANSLATE_NOOP("FiguredLevelTable", "V/IV and V7/IV"), 29, 31, false, "I I6 ii ii6 IV IV6 V V7 vi I64 V/IV V7/IV", "V/IV V7/IV"},
    {"Figured11", QT_TRANSLATE_NOOP("FiguredLevelTable", "V/ii and V7/ii"), 32, 34, false, "I I6 ii ii6 IV V V7 vi I64 V/ii V7/ii", "V/ii V7/ii"},
    {"Figured12", QT_TRANSLATE_NOOP("FiguredLevelTable", "Minor keys: i6, iv6, iio6, i64"), 35, 37, true, "i i6 iio6 iv iv6 V V7 VI i64",
     "i6 iv6 iio6 i64"},
    {"Figured13", QT_TRANSLATE_NOOP("FiguredLevelTable", "Minor keys: sevenths and V/V"), 38, 40, true,
     "i i6 iio6 iio65 iv V V7 V65 V43 V42 VI viio6 viio7 i64 V/V V7/V", "iio65 V65 V43 V42 viio7 V/V V7/V"},
    {"Figured14", QT_TRANSLATE_NOOP("FiguredLevelTable", "Everything mixed, major keys"), 41, 44, false,
     "I I6 ii ii6 ii65 IV IV6 IV64 V V6 V64 V7 V65 V43 V42 vi viio6 viio7 I64 V/V V7/V V/vi V7/vi V/IV V7/IV V/ii "
     "V7/ii",
     ""},
    {"Figured15", QT_TRANSLATE_NOOP("FiguredLevelTable", "Everything mixed, minor keys"), 45, 47, true,
     "i i6 iio6 iio65 iv iv6 iv64 V V6 V64 V7 V65 V43 V42 VI viio6 viio7 i64 V/V V7/V", ""},
}};

// The trailing blank is part of the name, and the pattern in fileNumberOf() spells out the same
// prefix, so a change here needs one there.
constexpr const char* kPrefix = "Figured ";

// Skipping empty parts makes an empty text give an empty list, not a list of one empty symbol.
// FiguredPlanner::belongs() depends on this, as it tests for an empty list to recognise a mixed
// level.
QStringList words(const char* text) { return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

}

std::span<const FiguredLevel> FiguredLevelTable::levels() { return kLevels; }

// Compares the whole name, case included. The pointer leads into the constant table, so it stays
// valid for the whole run and must not be deleted.
const FiguredLevel* FiguredLevelTable::find(const QString& item)
{
    for (const auto& level : kLevels)
        if (item == QLatin1String(level.item))
            return &level;
    return nullptr;
}

// Both ends of a range belong to the level: file 16 still gives Figured5 and file 17 gives
// Figured6. Numbers outside the table, such as 0 or 48, give nullptr, which the functions below
// use as their range check.
const FiguredLevel* FiguredLevelTable::forFile(int fileNumber)
{
    for (const auto& level : kLevels)
        if (fileNumber >= level.firstFile && fileNumber <= level.lastFile)
            return &level;
    return nullptr;
}

// Takes the end of the last row as the total, 47 here, so a level added at the end lengthens the
// course by itself.
int FiguredLevelTable::fileCount() { return kLevels.back().lastFile; }

QString FiguredLevelTable::fileBase(int fileNumber)
{
    // Pads to two digits, so 7 becomes "07". The width is only a minimum: 100 would come out with
    // three digits, which fileNumberOf() does not accept.
    return QLatin1String(kPrefix) + QStringLiteral("%1").arg(fileNumber, 2, 10, QLatin1Char('0'));
}

QString FiguredLevelTable::questionFile(int fileNumber) { return fileBase(fileNumber) + QStringLiteral(".zav"); }

QString FiguredLevelTable::midiFile(int fileNumber, int question)
{
    // The arg() call binds to the suffix alone, before the base is joined on.
    return fileBase(fileNumber) + QStringLiteral("_%1.mid").arg(question, 2, 10, QLatin1Char('0'));
}

std::optional<int> FiguredLevelTable::fileNumberOf(const QString& name)
{
    // Exactly as fileBase() writes it: two digits, with or without ".zav".
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("Figured ([0-9]{2})(\\.zav)?")));
    // The anchored pattern must cover the whole name, so "Figured 7" and the MIDI name "Figured
    // 07_13.mid" are both refused.
    const auto m = form.match(name);
    if (!m.hasMatch())
        return std::nullopt;
    // Two matched digits always convert, and in base 10, so "08" gives 8.
    const int n = m.captured(1).toInt();
    // The pattern also lets through numbers that no level owns, such as "Figured 00" or "Figured
    // 48"; they are turned away here.
    if (!forFile(n))
        return std::nullopt;
    return n;
}

std::optional<int> FiguredLevelTable::nextFile(int fileNumber)
{
    // The first test refuses numbers outside the course, the second stops at its end: 3 gives 4,
    // across the border into the next level, while 47 and 48 both give none.
    if (!forFile(fileNumber) || fileNumber == fileCount())
        return std::nullopt;
    return fileNumber + 1;
}

QStringList FiguredLevelTable::chords(const FiguredLevel& level) { return words(level.chords); }
// The order of the symbols matters to FiguredPlanner::plan(), which seeks a progression for each
// in turn, so reordering them in the table can change the files written.
QStringList FiguredLevelTable::newChords(const FiguredLevel& level) { return words(level.newChords); }
