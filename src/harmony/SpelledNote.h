#pragma once

#include <QString>
#include <optional>

// A note as a musician writes it: a letter and its accidental, so that
// E# and F are different notes though they sound the same. Pitch classes
// count from C = 0.
class SpelledNote {
public:
    // Letters C..B as 0..6; accidentals from double flat (-2) to double
    // sharp (+2). Raises std::invalid_argument outside those.
    SpelledNote(int letter, int accidental);

    // The note of `letter` that sounds as `pitchClass`; none when that
    // takes more than a double sharp or flat.
    static std::optional<SpelledNote> onLetter(int letter, int pitchClass);
    // "C", "F#", "Bb", "F##", "Bbb"; none for any other text.
    static std::optional<SpelledNote> named(const QString& name);

    int letter() const { return letter_; }
    int accidental() const { return accidental_; }
    int pitchClass() const;
    // As named() reads it: sharps "#", flats "b", doubled for double ones.
    QString name() const;

    bool operator==(const SpelledNote&) const = default;

private:
    int letter_;
    int accidental_;
};
