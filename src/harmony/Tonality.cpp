#include "harmony/Tonality.h"

#include <array>
#include <stdexcept>

namespace {

// Each letter's place on the circle of fifths from C; a sharp adds seven.
constexpr std::array<int, 7> kFifths = {0, 2, 4, -1, 1, 3, 5};

int signatureOf(SpelledNote tonic, Tonality::Mode mode)
{
    const int major = kFifths[size_t(tonic.letter())] + 7 * tonic.accidental();
    // The relative major of a minor key lies a minor third up: three fifths
    // to the sharp side of the minor tonic's major key, three flats more.
    return mode == Tonality::Mode::Major ? major : major - 3;
}

}

Tonality::Tonality(SpelledNote tonic, Mode mode)
    : tonic_(tonic), mode_(mode)
{
    const int s = signatureOf(tonic, mode);
    if (s < -7 || s > 7)
        throw std::invalid_argument(QStringLiteral("%1 %2 is not a key of up to seven sharps or flats")
                                        .arg(tonic.name(), mode == Mode::Major ? QStringLiteral("major")
                                                                               : QStringLiteral("minor"))
                                        .toStdString());
}

Tonality Tonality::ofProgramKey(ChordTables::Key key, Mode mode)
{
    const auto tonic = SpelledNote::named(ChordTables::titlePrefix(key).trimmed());
    if (!tonic)
        throw std::logic_error("a program key without a written tonic");
    return Tonality(*tonic, mode);
}

std::vector<Tonality> Tonality::all()
{
    std::vector<Tonality> out;
    for (Mode mode : {Mode::Major, Mode::Minor})
        for (int s = -7; s <= 7; ++s) {
            // The major tonic s fifths from C, or the minor one three further.
            const int fifths = mode == Mode::Major ? s : s + 3;
            const int letter = ((fifths * 4) % 7 + 7) % 7;  // a fifth is four letters up
            const int naturalFifths = kFifths[size_t(letter)];
            out.emplace_back(SpelledNote(letter, (fifths - naturalFifths) / 7), mode);
        }
    return out;
}

int Tonality::signature() const { return signatureOf(tonic_, mode_); }

QString Tonality::name() const
{
    return tonic_.name() + (mode_ == Mode::Major ? QStringLiteral(" major") : QStringLiteral(" minor"));
}
