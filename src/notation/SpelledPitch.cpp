#include "notation/SpelledPitch.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 7> kNatural = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<char, 7> kLetters = {'C', 'D', 'E', 'F', 'G', 'A', 'B'};

// The speller never writes more than a double sharp or flat; a wider
// alteration would be a fault, named as the nearest.
int signIndex(int alter) { return std::clamp(alter, -2, 2) + 2; }

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}

int SpelledPitch::naturalPitchClass(int letter) { return kNatural[size_t(((letter % 7) + 7) % 7)]; }

SpelledPitch SpelledPitch::of(int midiKey, int letter, int alter)
{
    // midiKey = 12 * (octave + 1) + natural + alter
    return {letter, alter, floorDiv(midiKey - naturalPitchClass(letter) - alter, 12) - 1};
}

int SpelledPitch::midiKey() const { return 12 * (octave + 1) + naturalPitchClass(letter) + alter; }

QString SpelledPitch::name() const
{
    static const std::array<const char*, 5> signs = {"bb", "b", "", "#", "x"};
    return QLatin1Char(kLetters[size_t(letter)]) + QLatin1String(signs[size_t(signIndex(alter))]) + QString::number(octave);
}

QString SpelledPitch::spoken() const
{
    // Whole phrases, so that a language may place the sign as it says it.
    //: a pitch, spoken: %1 its letter, %2 its octave
    static const std::array<const char*, 5> words = {QT_TRANSLATE_NOOP("SpelledPitch", "%1 double flat %2"),
                                                     QT_TRANSLATE_NOOP("SpelledPitch", "%1 flat %2"), "%1%2",
                                                     QT_TRANSLATE_NOOP("SpelledPitch", "%1 sharp %2"),
                                                     QT_TRANSLATE_NOOP("SpelledPitch", "%1 double sharp %2")};
    const int sign = signIndex(alter);
    const char* said = words[size_t(sign)];
    const QString phrase = sign == 2 ? QString::fromLatin1(said) : QCoreApplication::translate("SpelledPitch", said);
    return phrase.arg(QLatin1Char(kLetters[size_t(letter)])).arg(octave);
}
