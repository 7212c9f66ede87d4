#include "notation/KeySignature.h"

#include "notation/SpelledPitch.h"

#include <array>
#include <stdexcept>

namespace {

// Sharps are added in the order F C G D A E B, flats in the reverse.
constexpr std::array<int, 7> kSharpOrder = {3, 0, 4, 1, 5, 2, 6};
// The major key on each natural letter, in fifths: C 0, D 2, E 4, F -1, ...
constexpr std::array<int, 7> kMajorFifths = {0, 2, 4, -1, 1, 3, 5};

}

KeySignature::KeySignature(int tonicLetter, int tonicAlter, bool minor)
    : letter_(tonicLetter), alter_(tonicAlter), minor_(minor),
      fifths_(kMajorFifths[size_t(tonicLetter)] + 7 * tonicAlter - (minor ? 3 : 0))
{
    if (fifths_ < -7 || fifths_ > 7)
        throw std::invalid_argument("a key with more than seven sharps or flats");
}

KeySignature KeySignature::of(ChordTables::Key key, bool minor)
{
    // The title's prefix spells the tonic: "C ", "F#", "Bb", ...
    const QString prefix = ChordTables::titlePrefix(key);
    const int letter = (QStringLiteral("CDEFGAB").indexOf(prefix.at(0)));
    const int alter = prefix.at(1) == u'#' ? 1 : prefix.at(1) == u'b' ? -1 : 0;
    return KeySignature(letter, alter, minor);
}

KeySignature KeySignature::forTitle(const QString& title)
{
    const auto key = ChordTables::keyForTitle(title);
    return key ? of(*key, isMinorTitle(title)) : KeySignature();
}

bool KeySignature::isMinorTitle(const QString& title) { return ChordTables::isMinorTitle(title); }

int KeySignature::tonicPitchClass() const { return (SpelledPitch::naturalPitchClass(letter_) + alter_ + 12) % 12; }

int KeySignature::alteration(int letter) const
{
    for (int i = 0; i < alteredCount(); ++i)
        if (alteredLetter(i) == letter)
            return fifths_ > 0 ? 1 : -1;
    return 0;
}

int KeySignature::alteredLetter(int index) const
{
    return fifths_ > 0 ? kSharpOrder[size_t(index)] : kSharpOrder[size_t(6 - index)];
}
