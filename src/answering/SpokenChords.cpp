/*
 * Looks chords up in fixed tables or matches them against a chord-symbol pattern, then builds the
 * spoken sentences for titles, check results, questions and entered bars from the results. chord()
 * is the base of it: title() calls it for each chord word, and the short overloads of
 * checkResult() and entered() pass it on as the default speaker. The longer overloads take the
 * speaker as a function, so a caller can supply a wider vocabulary and keep the same sentences.
 */
#include "answering/SpokenChords.h"

#include "answering/CheckResult.h"
#include "answering/ChordTables.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>

namespace SpokenChords {
namespace {

struct Spoken {
    const char* shown;
    const char* said;
};

// The twelve function symbols; a lower-case numeral is minor, with "o"
// diminished.
constexpr std::array<Spoken, 12> kFunctions = {{
    {"I", "one"}, {"ii", "minor two"}, {"iii", "minor three"}, {"IV", "four"},
    {"V", "five"}, {"vi", "minor six"}, {"viio", "diminished seven"}, {"i", "minor one"},
    {"iio", "diminished two"}, {"III", "three"}, {"iv", "minor four"}, {"VI", "six"},
}};

// Serves answer cells and also the mode word of a title, which is why long and short spellings
// both stand here.
constexpr std::array<Spoken, 6> kQualities = {{
    {"Maj", "major"}, {"min", "minor"}, {"dim", "diminished"},
    {"Major", "major"}, {"Minor", "minor"}, {"Min", "minor"},
}};

// The comparison is case-sensitive, and has to be: "I" is "one" but "i" is "minor one". Gives
// nullptr when no row matches.
const char* lookUp(const auto& table, const QString& shown)
{
    for (const Spoken& s : table)
        if (shown == QLatin1String(s.shown))
            return s.said;
    return nullptr;
}

// A letter name with its accidental: "Eb" is "E flat", "F#" "F sharp".
QString noteName(const QString& letter, const QString& accidental)
{
    if (accidental == QLatin1String("#"))
        return letter + QStringLiteral(" sharp");
    if (accidental == QLatin1String("b"))
        return letter + QStringLiteral(" flat");
    return letter;
}

// A symbol without suffix is major: "G" gives "G major". Sevenths and slash chords do not match
// and give an empty string, which chord() takes as unknown.
QString chordSymbol(const QString& shown)
{
    static const QRegularExpression symbol(QStringLiteral("^([A-G])([#b]?)(m|dim)?$"));
    const QRegularExpressionMatch m = symbol.match(shown);
    if (!m.hasMatch())
        return {};
    const QString quality = m.captured(3) == QLatin1String("m")     ? QStringLiteral("minor")
                            : m.captured(3) == QLatin1String("dim") ? QStringLiteral("diminished")
                                                                    : QStringLiteral("major");
    return noteName(m.captured(1), m.captured(2)) + QLatin1Char(' ') + quality;
}

}

QString chord(const QString& shown)
{
    const QString s = shown.trimmed();
    if (s.isEmpty())
        return QCoreApplication::translate("SpokenChords", "blank");
    if (const char* said = lookUp(kFunctions, s))
        return QString::fromLatin1(said);
    if (const char* said = lookUp(kQualities, s))
        return QString::fromLatin1(said);
    const QString symbol = chordSymbol(s);
    // Unknown text goes back trimmed but otherwise unchanged; FiguredAnswers::spoken() compares
    // against exactly that to see whether the chord was known.
    return symbol.isEmpty() ? s : symbol;
}

QString title(const QString& title)
{
    // Skipping empty parts lets "Eb Maj  I IV V", with its two spaces, split into five words.
    QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    QString key;
    // The title starts with its key, written as ChordTables writes it.
    if (const auto k = ChordTables::keyForTitle(title);
        k && words.front() == ChordTables::titlePrefix(*k).trimmed()) {
        const QString name = words.takeFirst();
        // "Eb" splits into "E" and "b"; for "C" the accidental is empty and the letter stands
        // alone.
        key = noteName(name.left(1), name.mid(1));
        if (!words.isEmpty() && lookUp(kQualities, words.front()))
            key += QLatin1Char(' ') + QString::fromLatin1(lookUp(kQualities, words.takeFirst()));
    }
    QStringList chords;
    for (QString w : words) {
        // A chord list may be written "I, IV, V".
        if (w.endsWith(QLatin1Char(',')))
            w.chop(1);
        // A lone comma is empty by now, and chord() would say "blank" for it.
        if (!w.isEmpty())
            chords << chord(w);
    }
    if (key.isEmpty())
        return chords.join(QStringLiteral(", "));
    return chords.isEmpty() ? key : key + QStringLiteral(": ") + chords.join(QStringLiteral(", "));
}

QString checkResult(const QString& score, const QStringList& answered, const QStringList& solution)
{
    return checkResult(score, answered, solution, chord, CheckResult::sameText);
}

QString checkResult(const QString& score, const QStringList& answered, const QStringList& solution,
                    const std::function<QString(const QString&)>& said, const CheckResult::Judge& judge)
{
    QString scoreSaid = score.trimmed();
    // "12.50%" becomes "12.50 percent"; a score without the sign is said as it stands.
    if (scoreSaid.endsWith(QLatin1Char('%')))
        scoreSaid = QCoreApplication::translate("SpokenChords", "%1 percent").arg(scoreSaid.chopped(1));
    return CheckResult::sentence(CheckResult::clauses(scoreSaid, answered, solution, said, judge));
}

// The parameter cannot be called title, or it would hide the function passed on here.
QString question(int number, const QString& titleText) { return question(number, titleText, title); }

QString question(int number, const QString& titleText, const std::function<QString(const QString&)>& sayTitle)
{
    const QString said = sayTitle(titleText);
    if (said.isEmpty())
        return QCoreApplication::translate("SpokenChords", "Question %1").arg(number);
    // Both values go into one arg() call, so a "%1" inside the title text is not taken for a
    // placeholder.
    return QCoreApplication::translate("SpokenChords", "Question %1: %2").arg(QString::number(number), said);
}

QString entered(int bar, const QString& shown) { return entered(bar, shown, chord); }

QString entered(int bar, const QString& shown, const std::function<QString(const QString&)>& said)
{
    return QCoreApplication::translate("SpokenChords", "bar %1, %2").arg(QString::number(bar), said(shown));
}

}
