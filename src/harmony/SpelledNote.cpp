/*
 * Converts between written notes and pitch classes while keeping the spelling. onLetter() and
 * named() try only accidentals the constructor accepts, so unsuitable input gives none rather than
 * an exception.
 */
#include "harmony/SpelledNote.h"

#include <array>
#include <stdexcept>

namespace {

constexpr std::array<int, 7> kNaturals = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<char, 7> kLetters = {'C', 'D', 'E', 'F', 'G', 'A', 'B'};

// The remainder of a negative number is negative in C++, hence the second step: -1 becomes 11.
int wrap(int semitones) { return ((semitones % 12) + 12) % 12; }

}

SpelledNote::SpelledNote(int letter, int accidental)
    : letter_(letter), accidental_(accidental)
{
    if (letter < 0 || letter > 6 || accidental < -2 || accidental > 2)
        throw std::invalid_argument("not a spelled note");
}

std::optional<SpelledNote> SpelledNote::onLetter(int letter, int pitchClass)
{
    const int l = ((letter % 7) + 7) % 7;
    // The accidental is the shorter way from the natural to the pitch.
    int a = wrap(pitchClass - kNaturals[size_t(l)]);
    // Pitch class 11 on C is 11 above the natural, so it becomes -1, Cb. A distance of 6 stays 6
    // and is refused below.
    if (a > 6)
        a -= 12;
    if (a < -2 || a > 2)
        return std::nullopt;
    return SpelledNote(l, a);
}

std::optional<SpelledNote> SpelledNote::named(const QString& name)
{
    if (name.isEmpty() || name.size() > 3)
        return std::nullopt;
    int letter = -1;
    for (int l = 0; l < 7; ++l)
        if (name.at(0) == QLatin1Char(kLetters[size_t(l)]))
            letter = l;
    if (letter < 0)
        return std::nullopt;
    const QString rest = name.mid(1);
    // Comparing with what name() writes keeps the two in step; "F#b" matches no accidental.
    for (int a = -2; a <= 2; ++a)
        if (rest == SpelledNote(letter, a).name().mid(1))
            return SpelledNote(letter, a);
    return std::nullopt;
}

int SpelledNote::pitchClass() const { return wrap(kNaturals[size_t(letter_)] + accidental_); }

QString SpelledNote::name() const
{
    QString s(QLatin1Char(kLetters[size_t(letter_)]));
    s += QString(accidental_ > 0 ? accidental_ : -accidental_, QLatin1Char(accidental_ > 0 ? '#' : 'b'));
    return s;
}
