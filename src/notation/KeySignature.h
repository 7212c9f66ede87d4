#pragma once

#include "answering/ChordTables.h"

#include <QString>
#include <optional>

// The key of a question as the score writes it: its tonic's letter and
// alteration, major or minor, and the signature that follows (sharps
// positive, flats negative). The title names the key as the chord tables
// read it; a minor title (the word after the key "min" or "minor", as the
// listening aids read it) takes the minor key's signature, so the raised
// leading tone of its dominant is written as an accidental.
class KeySignature {
public:
    KeySignature() = default;
    KeySignature(int tonicLetter, int tonicAlter, bool minor);

    static KeySignature of(ChordTables::Key key, bool minor);
    // C major for a title that names no key.
    static KeySignature forTitle(const QString& title);
    static bool isMinorTitle(const QString& title);

    int tonicLetter() const { return letter_; }
    int tonicAlter() const { return alter_; }
    int tonicPitchClass() const;
    bool minor() const { return minor_; }
    int fifths() const { return fifths_; }
    // -1, 0 or +1: what the signature does to a letter.
    int alteration(int letter) const;
    // The letters the signature alters, in the order it writes them.
    int alteredLetter(int index) const;
    int alteredCount() const { return fifths_ < 0 ? -fifths_ : fifths_; }

    bool operator==(const KeySignature&) const = default;

private:
    int letter_ = 0;
    int alter_ = 0;
    bool minor_ = false;
    int fifths_ = 0;
};
