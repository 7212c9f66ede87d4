#pragma once

#include "notation/KeySignature.h"
#include "notation/SpelledPitch.h"

#include <QString>
#include <vector>

// A question's progression as the score writes it, before anything is
// placed: bars of spelled notes, each with its voice, staff, place on the
// staff, accidental, stem and written length.
namespace Score {

enum class Staff { Treble, Bass };
enum class Voice { Soprano, Alto, Tenor, Bass };
enum class Stem { Up, Down };
enum class Accidental { None, DoubleFlat, Flat, Natural, Sharp, DoubleSharp };
enum class Value { Whole, Half, Quarter, Eighth, Sixteenth };
// Which chord tone the bass holds: root position, the third (a six
// chord), the fifth (six-four), or none of the chord's tones.
enum class Inversion { Root, First, Second, None };

// Middle C and above go on the treble staff.
inline constexpr int kTrebleFrom = 60;
// Staff positions count lines and spaces from the bottom line (0) up; the
// top line is 8. The bottom lines are E4 and G2.
inline constexpr int kTrebleBottomStep = 4 * 7 + 2;
inline constexpr int kBassBottomStep = 2 * 7 + 4;

struct Note {
    int midiKey = 60;
    SpelledPitch pitch;
    Voice voice = Voice::Soprano;
    Staff staff = Staff::Treble;
    int position = 0;
    Accidental accidental = Accidental::None;
    Stem stem = Stem::Up;
    double start = 0;  // quarter notes from the start of the bar
    Value value = Value::Whole;
    bool dotted = false;
};

struct Bar {
    int number = 1;            // from 1
    QString symbol;            // the solution's function symbol
    Inversion inversion = Inversion::None;
    bool wrong = false;
    double length = 4;         // quarter notes
    std::vector<Note> notes;   // by start, then from the top down
};

struct Model {
    KeySignature key;
    int beats = 4;             // the time signature of the first bar
    int beatUnit = 4;
    std::vector<Bar> bars;
};

const char* voiceName(Voice v);

}
