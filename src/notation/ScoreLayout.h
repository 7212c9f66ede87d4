#pragma once

#include "notation/ScoreModel.h"
#include "notation/ScoreNames.h"
#include "notation/ScoreOptions.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class SmuflMetadata;

// Where everything of a score goes, in staff spaces from the top left of
// the system, y down: one system of a grand staff with brace, clefs, key
// and time signature, the bars with their notes, the numerals under the
// bass staff and a frame round each wrong bar. Pure: the painter draws it
// at any size.
namespace Score {

// How a note is inked: as usual, brought out, or behind those brought out.
enum class Ink { Plain, Strong, Faint };

struct Glyph {
    char16_t code = 0;     // SMuFL code point
    QPointF at;            // the glyph's origin on its baseline
    double scale = 1;      // the brace is stretched over both staves
    Ink ink = Ink::Plain;
};

struct Line {
    QPointF from;
    QPointF to;
    double thickness = 0.1;
    Ink ink = Ink::Plain;
};

// The numeral under a bar: "V" with its figures ("6", or "6" over "4"),
// the diminished sign raised after it.
struct Numeral {
    QString numeral;
    bool diminished = false;
    QString upperFigure;
    QString lowerFigure;
    QPointF at;            // the middle of its baseline
};

// A note as placed: which one of the model, where its head sits, and the
// accidental and stem drawn with it.
struct PlacedNote {
    int bar = 0;
    int index = 0;         // in the bar's notes
    QPointF head;          // the notehead's origin: its left end, on its line or space
    char16_t accidental = 0;
    QPointF accidentalAt;
    bool stemUp = true;    // the way its voice's stem goes, drawn or not
    bool stemDrawn = false;
};

struct Layout {
    QSizeF size;
    double trebleTop = 0;  // y of each staff's top line
    double bassTop = 0;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    std::vector<Numeral> numerals;
    std::vector<QRectF> wrongFrames;
    std::vector<QRectF> bars;  // each bar's area, both staves and its numeral
    std::vector<PlacedNote> notes;
};

// SMuFL code points of the glyphs the score draws.
namespace Glyphs {
inline constexpr char16_t Brace = 0xE000;
inline constexpr char16_t GClef = 0xE050;
inline constexpr char16_t FClef = 0xE062;
inline constexpr char16_t TimeSig0 = 0xE080;
inline constexpr char16_t NoteheadWhole = 0xE0A2;
inline constexpr char16_t NoteheadHalf = 0xE0A3;
inline constexpr char16_t NoteheadBlack = 0xE0A4;
inline constexpr char16_t AugmentationDot = 0xE1E7;
inline constexpr char16_t Flag8thUp = 0xE240;
inline constexpr char16_t Flag8thDown = 0xE241;
inline constexpr char16_t Flag16thUp = 0xE242;
inline constexpr char16_t Flag16thDown = 0xE243;
inline constexpr char16_t Flat = 0xE260;
inline constexpr char16_t Natural = 0xE261;
inline constexpr char16_t Sharp = 0xE262;
inline constexpr char16_t DoubleSharp = 0xE263;
inline constexpr char16_t DoubleFlat = 0xE264;
inline constexpr char16_t RestWhole = 0xE4E3;
}

class ScoreLayout {
public:
    static constexpr double StaffGap = 7;     // from the treble's bottom line to the bass's top line
    static constexpr double Margin = 4;       // above the treble's top line
    static constexpr double BarWidth = 10;    // a bar of four quarter notes

    // The numerals as `names` writes them; the figures from the model.
    static Layout lay(const Model& model, const SmuflMetadata& font, const ScoreOptions& options = {},
                      const ScoreNames& names = {});
};

}
