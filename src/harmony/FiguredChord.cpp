/*
 * Builds the spelled notes of a figured symbol in a key and derives its names from them. The
 * constructor does the spelling: it fixes a root, stacks third, fifth and any seventh above it in
 * tones_, and throws if one of them cannot be written, so no half-built chord exists. The other
 * methods only read that result. quality() works from the intervals between the tones, and both
 * text methods use its value as a table index.
 */
#include "harmony/FiguredChord.h"

#include <stdexcept>

using Harmony::Chord;

namespace {

SpelledNote noteOn(int letter, int pitchClass, const FiguredSymbol& symbol, const Tonality& key)
{
    const auto note = SpelledNote::onLetter(letter, pitchClass);
    if (!note)
        throw std::invalid_argument(QStringLiteral("\"%1\" cannot be written in %2 without triple sharps or flats")
                                        .arg(symbol.text(), key.name())
                                        .toStdString());
    return *note;
}

// The root of one of the course's triads in the key.
SpelledNote triadRoot(Chord c, const FiguredSymbol& symbol, const Tonality& key)
{
    const SpelledNote tonic = key.tonic();
    return noteOn(tonic.letter() + Harmony::degree(c), tonic.pitchClass() + Harmony::rootOffset(c), symbol, key);
}

}

FiguredChord::FiguredChord(const FiguredSymbol& symbol, const Tonality& key)
    : symbol_(symbol), key_(key)
{
    SpelledNote root = triadRoot(symbol.triad(), symbol, key);
    Harmony::Quality triad = Harmony::quality(symbol.triad());
    if (const auto target = symbol.target()) {
        // For V7/V in C the target is G, so the root is G + 7 semitones = D, and the tones come
        // out as D F# A C. The quality taken from the symbol's triad is replaced, since an applied
        // dominant is major.
        targetRoot_ = triadRoot(*target, symbol, key);
        // A dominant's root is a fifth up: four letters, seven semitones.
        root = noteOn(targetRoot_->letter() + 4, targetRoot_->pitchClass() + 7, symbol, key);
        triad = Harmony::Quality::Major;
    }
    const int third = triad == Harmony::Quality::Major ? 4 : 3;
    const int fifth = triad == Harmony::Quality::Diminished ? 6 : 7;
    // The order matters: bass() indexes the tones by inversion, quality() and leadingTone() by
    // position.
    tones_ = {root, noteOn(root.letter() + 2, root.pitchClass() + third, symbol, key),
              noteOn(root.letter() + 4, root.pitchClass() + fifth, symbol, key)};
    if (symbol.hasSeventh()) {
        const int seventh = symbol.seventh() == FiguredSymbol::Seventh::Diminished ? 9 : 10;
        tones_.push_back(noteOn(root.letter() + 6, root.pitchClass() + seventh, symbol, key));
    }
}

std::vector<int> FiguredChord::pitchClasses() const
{
    std::vector<int> out;
    for (const SpelledNote& n : tones_)
        out.push_back(n.pitchClass());
    return out;
}

FiguredChord::Quality FiguredChord::quality() const
{
    // Adding 12 keeps the remainder from going negative: in G major's triad the fifth is D (2) - G
    // (7) = -5, which becomes 7.
    const int third = (tones_[1].pitchClass() - tones_[0].pitchClass() + 12) % 12;
    const int fifth = (tones_[2].pitchClass() - tones_[0].pitchClass() + 12) % 12;
    if (!symbol_.hasSeventh())
        return third == 4 ? Quality::Major : fifth == 7 ? Quality::Minor : Quality::Diminished;
    if (third == 4)
        return Quality::Dominant7;
    if (fifth == 7)
        return Quality::Minor7;
    // Both remaining chords stand on a diminished triad, so only the symbol's seventh tells them
    // apart.
    return symbol_.seventh() == FiguredSymbol::Seventh::Diminished ? Quality::Diminished7 : Quality::HalfDiminished7;
}

std::optional<SpelledNote> FiguredChord::leadingTone() const
{
    // An applied chord's third lies a semitone below its target's root: F# under G for V/V in C.
    // Testing this first leaves only unapplied chords to the checks below.
    if (symbol_.target())
        return tones_[1];
    if (symbol_.triad() == Chord::V)
        return tones_[1];
    if (symbol_.triad() == Chord::viio)
        return tones_[0];
    return std::nullopt;
}

std::optional<SpelledNote> FiguredChord::targetRoot() const { return targetRoot_; }

QString FiguredChord::chordSymbol() const
{
    // Indexed by quality(), so the entries must stay in the order of the Quality enum.
    static const char* const kSuffixes[] = {"", "m", "dim", "7", "m7", "\u00F8" "7", "dim7"};
    QString s = root().name() + QString::fromUtf8(kSuffixes[int(quality())]);
    if (symbol_.inversion() > 0)
        s += QLatin1Char('/') + bass().name();
    return s;
}

QString FiguredChord::qualityName() const
{
    static const char* const kNames[] = {"Maj", "min", "dim", "Dom7", "min7", "\u00F8" "7", "dim7"};
    return QString::fromUtf8(kNames[int(quality())]);
}
