/*
 * Builds the text of a quiz's score entry from the values passed in, and neither stores nor writes
 * anything. The header line joins a name, a date and a time, and the time goes through a format
 * stripped of its zone. The C locale is told apart first and gets fixed patterns in place of the
 * locale's own. The summary line joins texts that its caller has already prepared.
 */
#include "quiz/ScoreLines.h"

namespace {

bool isCLocale(const QLocale& locale) { return locale.language() == QLocale::C; }

bool isTrimmable(QChar ch) { return ch.isSpace() || ch == u','; }

} // namespace

QString ScoreLines::timeFormatWithoutZone(const QLocale& locale)
{
    if (isCLocale(locale))
        return QStringLiteral("h:mm:ss AP");
    const QString format = locale.timeFormat(QLocale::LongFormat);
    // Drop every unquoted 't' (the zone), then brackets left empty by it and
    // blanks or commas left at either end ("HH:mm:ss (t)", "t HH:mm:ss",
    // "h:mm:ss a, t").
    QString out;
    bool quoted = false;
    // Quote marks are copied too, so a literal such as 'Uhrzeit' keeps its t. A doubled quote
    // flips the flag twice and leaves it as it was.
    for (QChar ch : format) {
        if (ch == u'\'')
            quoted = !quoted;
        if (!quoted && ch == u't')
            continue;
        out.append(ch);
    }
    // Must follow the loop: "HH:mm:ss (t)" is "HH:mm:ss ()" by now, loses its brackets here and
    // its trailing blank below.
    for (const char* empty : {"()", "[]", "( )", "[ ]"})
        out.remove(QLatin1String(empty));
    qsizetype first = 0;
    qsizetype last = out.size();
    while (first < last && isTrimmable(out[first]))
        ++first;
    while (last > first && isTrimmable(out[last - 1]))
        --last;
    return out.mid(first, last - first);
}

QString ScoreLines::dateText(const QDate& date, const QLocale& locale)
{
    if (isCLocale(locale))
        return locale.toString(date, QStringLiteral("M/d/yy"));
    return locale.toString(date, QLocale::ShortFormat);
}

QString ScoreLines::timeText(const QTime& time, const QLocale& locale)
{
    return locale.toString(time, timeFormatWithoutZone(locale));
}

QString ScoreLines::headerLine(const QString& name, const QDateTime& when, const QLocale& locale)
{
    return name + QStringLiteral(", ") + dateText(when.date(), locale) + QStringLiteral(", ")
        + timeText(when.time(), locale) + QStringLiteral(", ") + QStringLiteral(" Vorelle Quiz,");
}

QString ScoreLines::modeWord(bool functionsChecked, bool chordsChecked)
{
    // With both checked, Functions wins; with neither, the chord-quality word is used.
    if (functionsChecked)
        return QString::fromUtf16(kFunctionsWord);
    if (chordsChecked)
        return QString::fromUtf16(kChordNamesWord);
    return QString::fromUtf16(kChordQualitiesWord);
}

QString ScoreLines::summaryLine(const QString& modeWord, const QString& fileNameText, const QString& shortenedTitle,
                                int checkedCount, const QString& averageHearingsText, const QString& scoreText)
{
    return QStringLiteral("Answer Mode = ") + modeWord + QStringLiteral(", File = ") + fileNameText
        + QStringLiteral(", ") + shortenedTitle + QStringLiteral(",  Number of Questions = ")
        + QString::number(checkedCount) + QStringLiteral(", Average Hearings = ") + averageHearingsText
        + QStringLiteral(", Score: ") + scoreText;
}

// A title of six characters or fewer gives an empty string without a length check; "abcdefgh"
// gives "gh".
QString ScoreLines::shortenedTitle(const QString& title) { return title.mid(6); }
