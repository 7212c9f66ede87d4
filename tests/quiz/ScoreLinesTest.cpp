// The header and summary lines of a quiz's entry in the score file.

#include "quiz/ScoreLines.h"

#include <gtest/gtest.h>

namespace {

// Pins the exact text of the header and summary lines, with commas and double spaces, by comparing
// it with fixed strings. Dates and times depend on a QLocale that is passed in, so the results do
// not change with the machine's own settings. This helper serves the check over all locales: it
// walks a Qt time format and flips a flag at each single quote, so that only a "t" outside quotes
// counts as a time zone. "HH:mm t" gives true and "HH 't' mm" gives false, and a doubled quote
// flips the flag twice and changes nothing.
bool hasUnquotedZone(const QString& format)
{
    bool quoted = false;
    for (QChar ch : format) {
        if (ch == u'\'')
            quoted = !quoted;
        else if (!quoted && ch == u't')
            return true;
    }
    return false;
}

// The two moments differ in where padding shows: this one has a one-digit day and month and an
// hour past noon, the other two-digit dates and an hour below ten.
const QDateTime kAfternoon(QDate(2024, 3, 7), QTime(14, 5, 9));
const QDateTime kMorning(QDate(2024, 11, 23), QTime(9, 8, 7));

TEST(ScoreLines, HeaderUnderTheCLocaleIsMonthDayYearAnd12Hours)
{
    // Hour 14 becomes 2 PM without a leading zero, while minutes and seconds keep theirs. Two
    // spaces stand before the quiz name.
    EXPECT_EQ(ScoreLines::headerLine(QStringLiteral("Anna"), kAfternoon, QLocale::c()),
              QStringLiteral("Anna, 3/7/24, 2:05:09 PM,  Vorelle Quiz,"));
    EXPECT_EQ(ScoreLines::headerLine(QStringLiteral("Jean Müller"), kMorning, QLocale::c()),
              QStringLiteral("Jean Müller, 11/23/24, 9:08:07 AM,  Vorelle Quiz,"));
}

TEST(ScoreLines, HeaderUnderA24HourLocale)
{
    EXPECT_EQ(ScoreLines::headerLine(QStringLiteral("Anna"), kAfternoon, QLocale(QStringLiteral("de_DE"))),
              QStringLiteral("Anna, 07.03.24, 14:05:09,  Vorelle Quiz,"));
    EXPECT_EQ(ScoreLines::headerLine(QStringLiteral("Anna"), kMorning, QLocale(QStringLiteral("de_DE"))),
              QStringLiteral("Anna, 23.11.24, 09:08:07,  Vorelle Quiz,"));
}

TEST(ScoreLines, HeaderUnderA12HourLocale)
{
    EXPECT_EQ(ScoreLines::headerLine(QStringLiteral("Anna"), kAfternoon, QLocale(QStringLiteral("en_US"))),
              QStringLiteral("Anna, 3/7/24, 2:05:09 PM,  Vorelle Quiz,"));
}

TEST(ScoreLines, NoLocaleWritesATimeZone)
{
    // Wherever the locale puts its zone (before, after, in brackets, after
    // a comma), the time keeps its hours, minutes and seconds and loses the
    // zone and what framed it.
    const QTime time(13, 4, 5);
    // With "any" for all three parts, this gives every locale Qt knows, so a newer Qt may bring
    // formats not met before.
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString format = ScoreLines::timeFormatWithoutZone(locale);
        const QString text = ScoreLines::timeText(time, locale);
        EXPECT_FALSE(hasUnquotedZone(format)) << locale.name().toStdString() << ": " << format.toStdString();
        // isEmpty() has to come first, because front() and back() must not be called on an empty
        // string.
        EXPECT_FALSE(text.isEmpty() || text.front().isSpace() || text.back().isSpace() || text.endsWith(u','))
            << locale.name().toStdString() << ": [" << text.toStdString() << "]";
        // Taking out only the zone letter would leave empty brackets behind.
        EXPECT_FALSE(format.contains(QStringLiteral("()")) || format.contains(QStringLiteral("[]")))
            << locale.name().toStdString() << ": " << format.toStdString();
        EXPECT_TRUE(format.contains(u's')) << locale.name().toStdString() << ": " << format.toStdString();
    }
    EXPECT_EQ(ScoreLines::timeFormatWithoutZone(QLocale(QStringLiteral("zh_CN"))), QStringLiteral("HH:mm:ss"));
    EXPECT_EQ(ScoreLines::timeFormatWithoutZone(QLocale(QStringLiteral("fa_IR"))), QStringLiteral("H:mm:ss"));
}

TEST(ScoreLines, SummaryInEachAnswerMode)
{
    struct Case {
        bool functions;
        bool chords;
        const char16_t* line;
    };
    // The word for Functions brings a space of its own, which is why two spaces follow the equals
    // sign there and one in the other modes.
    const Case cases[] = {
        {true, false,
         u"Answer Mode =  Functions , File = 05, major progression,  Number of Questions = 20, "
         u"Average Hearings = 1.40, Score: 85.71%"},
        {false, true,
         u"Answer Mode = Chord Names , File = 05, major progression,  Number of Questions = 20, "
         u"Average Hearings = 1.40, Score: 85.71%"},
        {false, false,
         u"Answer Mode = Chord Qualities , File = 05, major progression,  Number of Questions = 20, "
         u"Average Hearings = 1.40, Score: 85.71%"},
        // Functions wins when both are somehow checked.
        {true, true,
         u"Answer Mode =  Functions , File = 05, major progression,  Number of Questions = 20, "
         u"Average Hearings = 1.40, Score: 85.71%"},
    };
    for (const Case& c : cases) {
        // The hearings and the score arrive as finished text, so no rounding happens here. The
        // title "Bb 01 major progression" loses "Bb 01 " first.
        const QString line = ScoreLines::summaryLine(
            ScoreLines::modeWord(c.functions, c.chords), QStringLiteral("05"),
            ScoreLines::shortenedTitle(QStringLiteral("Bb 01 major progression")), 20, QStringLiteral("1.40"),
            QStringLiteral("85.71%"));
        EXPECT_EQ(line, QString::fromUtf16(c.line));
    }
}

TEST(ScoreLines, ShortenedTitleDropsSixCharacters)
{
    EXPECT_EQ(ScoreLines::shortenedTitle(QStringLiteral("Bb 01 major")), QStringLiteral("major"));
    // Six characters or fewer leave an empty title instead of an error, and the seventh is the
    // first to be kept.
    EXPECT_EQ(ScoreLines::shortenedTitle(QStringLiteral("123456")), QString());
    EXPECT_EQ(ScoreLines::shortenedTitle(QStringLiteral("abc")), QString());
    EXPECT_EQ(ScoreLines::shortenedTitle(QStringLiteral("1234567")), QStringLiteral("7"));
}

} // namespace
