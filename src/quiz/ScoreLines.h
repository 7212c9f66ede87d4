#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The lines a quiz adds to a score file.
namespace ScoreLines {

// The answer-mode words of the summary line, blanks included.
inline constexpr char16_t kFunctionsWord[] = u" Functions ";
inline constexpr char16_t kChordNamesWord[] = u"Chord Names ";
inline constexpr char16_t kChordQualitiesWord[] = u"Chord Qualities ";

// The first line of a quiz's entry: one blank.
inline QString entrySeparator() { return QStringLiteral(" "); }

// "Anna, 3/7/24, 2:05:09 PM,  Vorelle Quiz," — the date in the locale's
// short format, the time in its long format without a time zone. The C
// locale writes month/day/two-digit year and a 12-hour clock.
QString headerLine(const QString& name, const QDateTime& when, const QLocale& locale);
// The parts of the header line on their own.
QString dateText(const QDate& date, const QLocale& locale);
QString timeText(const QTime& time, const QLocale& locale);
// The locale's long time format with its time-zone parts taken out.
QString timeFormatWithoutZone(const QLocale& locale);

// The mode word for the checked answer mode: Functions first, then Chords.
QString modeWord(bool functionsChecked, bool chordsChecked);

// The result of a quiz, e.g. "Answer Mode =  Functions , File = 05, ...".
QString summaryLine(const QString& modeWord, const QString& fileNameText, const QString& shortenedTitle,
                    int checkedCount, const QString& averageHearingsText, const QString& scoreText);

// The title with its first six characters removed ("" when it is shorter).
QString shortenedTitle(const QString& title);

}
