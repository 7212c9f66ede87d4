#pragma once

#include "harmony/Harmony.h"

#include <QString>
#include <optional>

// A chord of the figured vocabulary as a question file cell writes it: a
// Roman numeral, a quality mark, a figure for the inversion and an applied
// target, "V65", "viiø7", "ii6", "V7/vi". Every symbol builds on one of the
// course's twelve triads (Harmony::Chord), so a plain symbol ("I", "viio")
// means exactly what it means in the course.
//
// The vocabulary: the twelve triads in root position, first inversion "6"
// and second inversion "64"; sevenths ("7", "65", "43", "42") on V (the
// dominant seventh), ii (minor seventh), iio and iiø (half-diminished: the
// supertonic seventh of the minor key, written either way), viio (fully
// diminished, the minor key's leading-tone seventh) and viiø (half-
// diminished, the major key's); and V or V7 applied to a major or minor
// triad other than the tonic, "V/V", "V65/ii". The mark "o" on a seventh
// chord thus names the seventh the minor key gives that degree; "ø" always
// names the half-diminished one.
class FiguredSymbol {
public:
    enum class Figure { Root, Six, SixFour, Seven, SixFive, FourThree, FourTwo };
    // The interval from the root up to the seventh.
    enum class Seventh { None, Minor, Diminished };

    // Raises std::invalid_argument naming the symbol and what is wrong in it.
    static FiguredSymbol parse(const QString& text);

    // The triad the chord is built on; for an applied chord, V.
    Harmony::Chord triad() const { return triad_; }
    Figure figure() const { return figure_; }
    Seventh seventh() const { return seventh_; }
    bool hasSeventh() const { return seventh_ != Seventh::None; }
    // 0 root position, 1 first, 2 second, 3 third inversion.
    int inversion() const;
    // The chord a V or V7 is applied to ("V/vi": vi).
    std::optional<Harmony::Chord> target() const { return target_; }
    bool isPlain() const { return figure_ == Figure::Root && !target_ && !halfDiminished_; }

    // The symbol as parse() reads it.
    QString text() const;
    // For a screen reader: "five six-five", "five seven of minor six",
    // "one six-four"; a plain symbol as the program says it ("minor two").
    QString words() const;

private:
    FiguredSymbol() = default;

    Harmony::Chord triad_ = Harmony::Chord::I;
    Figure figure_ = Figure::Root;
    Seventh seventh_ = Seventh::None;
    bool halfDiminished_ = false;  // written with "ø" rather than "o"
    std::optional<Harmony::Chord> target_;
};
