/*
 * Builds the figured chord symbols by joining each numeral to each inversion figure: plain triads
 * first, then seventh chords, then dominants applied to a target.
 */
#include "Vocabulary.h"

QStringList figuredVocabulary()
{
    const QStringList triads = {"I", "ii", "iii", "IV", "V", "vi", "viio", "i", "iio", "III", "iv", "VI"};
    const QStringList sevenths = {"V", "ii", "iio", QStringLiteral("ii\u00F8"), "viio", QStringLiteral("vii\u00F8")};
    const QStringList targets = {"ii", "iii", "IV", "V", "vi", "III", "iv", "VI"};
    QStringList out;
    for (const QString& t : triads)
        for (const char* f : {"", "6", "64"})
            out << t + QLatin1String(f);
    for (const QString& s : sevenths)
        for (const char* f : {"7", "65", "43", "42"})
            out << s + QLatin1String(f);
    // Applied dominants take triad and seventh figures alike: 8 targets by 7 figures give 56
    // symbols, V/ii to V42/VI.
    for (const QString& t : targets)
        for (const char* f : {"", "6", "64", "7", "65", "43", "42"})
            out << QStringLiteral("V") + QLatin1String(f) + QLatin1Char('/') + t;
    return out;
}
