/*
 * Turns a score model into a plan of glyphs, lines, placed notes, numerals and bar areas, measured
 * in staff spaces with y growing downward; nothing is painted here. The clefs and signatures come
 * first, then the bars from left to right, each start time's notes placed as chords and a bar
 * widened when its chords need the room. Once the music is placed, its vertical reach is measured
 * and the whole moved down if it goes too high. Numerals and bar areas depend on that final
 * height, so they must come after the shift.
 */
#include "notation/ScoreLayout.h"

#include "notation/SmuflMetadata.h"

#include <algorithm>
#include <array>
#include <map>

namespace Score {
namespace {

constexpr double kLeft = 0.5;          // the brace's left edge
constexpr double kStemLength = 3.5;
constexpr double kNumeralDrop = 4.5;   // the numerals' baseline below the bass's bottom line
constexpr double kAccidentalGap = 0.2;
constexpr double kBarPadding = 2.2;    // room for accidentals before a bar's first notes
constexpr double kChordGap = 2.6;      // the least room from one chord of a bar to the next
constexpr double kTopRoom = 0.6;       // above the highest thing drawn
constexpr double kNumeralClearance = 2.8;

// Where the signature writes each letter on the treble staff (the bass
// staff a third lower): sharps F5 C5 G5 D5 A4 E5 B4, flats B4 E5 A4 D5 G4 C5 F4.
constexpr std::array<int, 7> kSharpPositions = {5, 6, 7, 8, 9, 3, 4};
// Both tables are indexed by letter with C as 0, and count half spaces up from the bottom line: F
// is 8 as a sharp, the top line, but 1 as a flat.
constexpr std::array<int, 7> kFlatPositions = {5, 6, 7, 1, 2, 3, 4};

// The staves' tops while the music is being placed. shiftDown later moves what the Layout holds
// but not these, so no y may be taken from here after it.
struct Geometry {
    const SmuflMetadata& font;
    double trebleTop = ScoreLayout::Margin;
    double bassTop = ScoreLayout::Margin + 4 + ScoreLayout::StaffGap;

    double top(Staff s) const { return s == Staff::Treble ? trebleTop : bassTop; }
    // Position 0 is the bottom line and each step is half a space: 8 gives the top line itself, 4
    // the middle line two spaces below it, and -2 the first ledger line, five below.
    double y(Staff s, double position) const { return top(s) + (8 - position) / 2; }
};

char16_t headOf(Value v)
{
    return v == Value::Whole ? Glyphs::NoteheadWhole : v == Value::Half ? Glyphs::NoteheadHalf : Glyphs::NoteheadBlack;
}

const char* headName(Value v)
{
    return v == Value::Whole ? "noteheadWhole" : v == Value::Half ? "noteheadHalf" : "noteheadBlack";
}

char16_t glyphOf(Accidental a)
{
    switch (a) {
    case Accidental::DoubleFlat: return Glyphs::DoubleFlat;
    case Accidental::Flat: return Glyphs::Flat;
    case Accidental::Natural: return Glyphs::Natural;
    case Accidental::Sharp: return Glyphs::Sharp;
    case Accidental::DoubleSharp: return Glyphs::DoubleSharp;
    case Accidental::None: break;
    }
    // Not reached from layChord, which skips notes without an accidental.
    return 0;
}

const char* accidentalName(Accidental a)
{
    switch (a) {
    case Accidental::DoubleFlat: return "accidentalDoubleFlat";
    case Accidental::Flat: return "accidentalFlat";
    case Accidental::Natural: return "accidentalNatural";
    case Accidental::Sharp: return "accidentalSharp";
    case Accidental::DoubleSharp: return "accidentalDoubleSharp";
    case Accidental::None: break;
    }
    return "accidentalNatural";
}

// The metadata's name of each glyph the layout places, for its box.
const char* nameOf(char16_t code)
{
    // A glyph newly placed by the layout needs its pair here; without one it would be measured as
    // a time signature digit.
    static constexpr std::pair<char16_t, const char*> kNames[] = {
        {Glyphs::Brace, "brace"}, {Glyphs::GClef, "gClef"}, {Glyphs::FClef, "fClef"},
        {Glyphs::NoteheadWhole, "noteheadWhole"}, {Glyphs::NoteheadHalf, "noteheadHalf"},
        {Glyphs::NoteheadBlack, "noteheadBlack"}, {Glyphs::AugmentationDot, "augmentationDot"},
        {Glyphs::Flag8thUp, "flag8thUp"}, {Glyphs::Flag8thDown, "flag8thDown"}, {Glyphs::Flag16thUp, "flag16thUp"},
        {Glyphs::Flag16thDown, "flag16thDown"}, {Glyphs::Flat, "accidentalFlat"}, {Glyphs::Natural, "accidentalNatural"},
        {Glyphs::Sharp, "accidentalSharp"}, {Glyphs::DoubleSharp, "accidentalDoubleSharp"},
        {Glyphs::DoubleFlat, "accidentalDoubleFlat"}, {Glyphs::RestWhole, "restWhole"},
    };
    for (const auto& [c, name] : kNames)
        if (c == code)
            return name;
    return "timeSig0";  // the digits, all of a height
}

// How far up and down the drawing reaches, y down.
std::pair<double, double> verticalExtent(const Layout& out, const SmuflMetadata& f)
{
    double top = out.trebleTop;
    double bottom = out.bassTop + 4;
    for (const Glyph& g : out.glyphs) {
        const QRectF box = f.box(nameOf(g.code));
        // The font's boxes have y up, so bottom(), the larger y, is the upper edge: a glyph at y
        // 10 whose box runs from -1 to 3 reaches from 7 to 11.
        top = std::min(top, g.at.y() - box.bottom() * g.scale);
        bottom = std::max(bottom, g.at.y() - box.top() * g.scale);
    }
    for (const Line& l : out.lines) {
        top = std::min({top, l.from.y() - l.thickness / 2, l.to.y() - l.thickness / 2});
        bottom = std::max({bottom, l.from.y() + l.thickness / 2, l.to.y() + l.thickness / 2});
    }
    return {top, bottom};
}

// A placed note repeats the points of its head and accidental glyphs, so both copies must move
// together. Numerals, bar areas and the size are left alone, as they are set afterwards from the
// moved staves.
void shiftDown(Layout& out, double dy)
{
    out.trebleTop += dy;
    out.bassTop += dy;
    for (Glyph& g : out.glyphs)
        g.at.ry() += dy;
    for (Line& l : out.lines) {
        l.from.ry() += dy;
        l.to.ry() += dy;
    }
    for (PlacedNote& n : out.notes) {
        n.head.ry() += dy;
        n.accidentalAt.ry() += dy;
    }
}

bool inner(Voice v) { return v == Voice::Alto || v == Voice::Tenor; }

// Once either outer voice is strong, the notes of the other voices fade: strongBass alone leaves
// the soprano faint too.
Ink inkOf(Voice v, const ScoreOptions& o)
{
    if (!o.strongBass && !o.strongSoprano)
        return Ink::Plain;
    const bool strong = (o.strongBass && v == Voice::Bass) || (o.strongSoprano && v == Voice::Soprano);
    return strong ? Ink::Strong : Ink::Faint;
}

// The staff's lines, brace, clefs, key and time signature; returns where
// the first bar begins.
double layPrefix(Layout& out, const Model& model, const Geometry& g)
{
    const SmuflMetadata& f = g.font;
    const double systemHeight = g.bassTop + 4 - g.trebleTop;
    // Stretches the brace to reach from the treble staff's top line to the bass staff's bottom
    // line.
    const double braceScale = systemHeight / f.box("brace").height();
    out.glyphs.push_back({Glyphs::Brace, {kLeft, g.bassTop + 4}, braceScale, Ink::Plain});
    const double start = kLeft + f.box("brace").right() * braceScale + 0.4;
    // lay reads this back as the first of out.lines to learn where the staff lines start, so no
    // line may be added before it.
    out.lines.push_back({{start, g.trebleTop}, {start, g.bassTop + 4}, f.thinBarlineThickness(), Ink::Plain});

    double x = start + 0.8;
    // Each clef sits on the line it names, G at position 2 of the treble staff and F at position 6
    // of the bass staff.
    out.glyphs.push_back({Glyphs::GClef, {x, g.y(Staff::Treble, 2)}, 1, Ink::Plain});
    out.glyphs.push_back({Glyphs::FClef, {x, g.y(Staff::Bass, 6)}, 1, Ink::Plain});
    x += std::max(f.box("gClef").right(), f.box("fClef").right()) + 0.8;

    const KeySignature& key = model.key;
    const bool sharps = key.fifths() > 0;
    const char16_t sign = sharps ? Glyphs::Sharp : Glyphs::Flat;
    const double advance = f.box(sharps ? "accidentalSharp" : "accidentalFlat").width() + 0.2;
    for (int i = 0; i < key.alteredCount(); ++i) {
        const int letter = key.alteredLetter(i);
        const int position = sharps ? kSharpPositions[size_t(letter)] : kFlatPositions[size_t(letter)];
        out.glyphs.push_back({sign, {x, g.y(Staff::Treble, position)}, 1, Ink::Plain});
        // The same letter stands two positions lower on the bass staff: a sharp for F at 8 on the
        // treble is at 6 here.
        out.glyphs.push_back({sign, {x, g.y(Staff::Bass, position - 2)}, 1, Ink::Plain});
        x += advance;
    }
    if (key.alteredCount() > 0)
        x += 0.6;

    // The time signature's digits, each number centred in its half staff.
    const auto digits = [&](int number, double position, double centre) {
        const QString text = QString::number(number);
        double width = 0;
        for (const QChar c : text)
            width += f.box(("timeSig" + std::string(1, char(c.unicode()))).c_str()).width();
        double dx = centre - width / 2;
        for (const QChar c : text) {
            const char16_t code = char16_t(Glyphs::TimeSig0 + (c.unicode() - u'0'));
            for (Staff s : {Staff::Treble, Staff::Bass})
                out.glyphs.push_back({code, {dx, g.y(s, position)}, 1, Ink::Plain});
            dx += f.box(("timeSig" + std::string(1, char(c.unicode()))).c_str()).width();
        }
        return width;
    };
    // Allows 1.9 for each digit of the longer number: 12 over 8 gets 3.8, and both numbers are
    // centred at 1.9.
    const double widest = std::max(QString::number(model.beats).size(), QString::number(model.beatUnit).size()) * 1.9;
    digits(model.beats, 6, x + widest / 2);
    digits(model.beatUnit, 2, x + widest / 2);
    return x + widest + 1.0;
}

// Draws at the even positions outside the staff's 0 to 8, from the staff outward as far as the
// note: position 12 gets lines at 10 and 12, position 11 only the one at 10, and position -1 none.
void ledgerLines(Layout& out, const Geometry& g, Staff staff, int position, double x, double headWidth, Ink ink)
{
    const double ext = g.font.legerLineExtension();
    const auto line = [&](int p) {
        const double y = g.y(staff, p);
        out.lines.push_back({{x - ext, y}, {x + headWidth + ext, y}, g.font.legerLineThickness(), ink});
    };
    for (int p = -2; p >= position; p -= 2)
        line(p);
    for (int p = 10; p <= position; p += 2)
        line(p);
}

// A note waiting for its place. The index is that of the note in its bar, which survives the
// sorting in layChord and ties the placed note to the model; the pointer leads into the model
// itself.
struct Placing {
    int index;
    const Note* note;
    double x = 0;
};

// One chord on one staff: seconds side by side, accidentals in columns
// that keep apart those within a sixth of each other.
void layChord(Layout& out, const Geometry& g, int barIndex, std::vector<Placing>& chord, double x,
              const ScoreOptions& options)
{
    const SmuflMetadata& f = g.font;
    std::sort(chord.begin(), chord.end(),
              [](const Placing& a, const Placing& b) { return a.note->position < b.note->position; });
    // One width for the whole chord, that of its widest head, so that shifted heads, ledger lines
    // and dots agree where values are mixed.
    double headWidth = 0;
    for (Placing& p : chord)
        headWidth = std::max(headWidth, f.box(headName(p.note->value)).width());
    bool shifted = false;
    for (std::size_t i = 0; i < chord.size(); ++i) {
        // A head one step above its neighbour moves right unless the neighbour already did:
        // positions 2, 3, 4 come out plain, shifted, plain. Equal positions are no second, so the
        // later one stays at x.
        const bool second = i > 0 && chord[i].note->position == chord[i - 1].note->position + 1;
        shifted = second && !shifted;
        chord[i].x = shifted ? x + headWidth : x;
    }

    // Accidentals from the top down, each in the first column clear of it.
    std::vector<std::vector<int>> columns;
    // Keyed by the note's index, because places are found from the top down but drawn below from
    // the bottom up.
    std::map<int, std::pair<char16_t, QPointF>> accidentals;
    for (auto it = chord.rbegin(); it != chord.rend(); ++it) {
        const Note& n = *it->note;
        if (n.accidental == Accidental::None)
            continue;
        // With accidentals at positions 8, 4 and 1, the 8 opens column 0, the 4 is too near it and
        // opens column 1, and the 1, seven away from the 8, goes back into column 0.
        std::size_t col = 0;
        for (; col < columns.size(); ++col)
            if (std::none_of(columns[col].begin(), columns[col].end(),
                             [&](int p) { return std::abs(p - n.position) < 6; }))
                break;
        if (col == columns.size())
            columns.emplace_back();
        columns[col].push_back(n.position);
        const double width = f.box(accidentalName(n.accidental)).width();
        // Counted leftward from x, where the unshifted heads begin, with each further column
        // another 1.2 away.
        const double ax = x - kAccidentalGap - width - double(col) * (1.0 + kAccidentalGap);
        accidentals[it->index] = {glyphOf(n.accidental), {ax, g.y(n.staff, n.position)}};
    }

    for (const Placing& p : chord) {
        const Note& n = *p.note;
        const Ink ink = inkOf(n.voice, options);
        const double y = g.y(n.staff, n.position);
        PlacedNote placed{barIndex, p.index, {p.x, y}, 0, {}, n.stem == Stem::Up, false};
        ledgerLines(out, g, n.staff, n.position, p.x, headWidth, ink);
        out.glyphs.push_back({headOf(n.value), {p.x, y}, 1, ink});
        if (const auto a = accidentals.find(p.index); a != accidentals.end()) {
            placed.accidental = a->second.first;
            placed.accidentalAt = a->second.second;
            out.glyphs.push_back({placed.accidental, placed.accidentalAt, 1, ink});
        }
        if (n.value != Value::Whole) {
            // From the notehead's anchor, at least an octave long and never
            // short of the staff's middle line.
            const auto& anchor = f.anchors(headName(n.value));
            const double thickness = f.stemThickness() * (ink == Ink::Strong ? 1.6 : 1.0);
            const double middle = g.y(n.staff, 4);
            if (placed.stemUp) {
                // The anchor is the stem's lower right corner with y up, so the line's centre lies
                // half a thickness to its left and the anchor's y is subtracted.
                const QPointF from(p.x + anchor.stemUpSE.x() - thickness / 2, y - anchor.stemUpSE.y());
                // The smaller y is the higher end. A note at position -4 lies 6 below the staff's
                // top, so 3.5 would end it at about 2.5; the middle line at 2 wins and the stem
                // grows to it.
                const double end = std::min(from.y() - kStemLength, middle);
                out.lines.push_back({from, {from.x(), end}, thickness, ink});
                // Each short note has its own flag at the stem's free end, set to the stem's left
                // edge; nothing is beamed.
                if (n.value == Value::Eighth || n.value == Value::Sixteenth)
                    out.glyphs.push_back({n.value == Value::Eighth ? Glyphs::Flag8thUp : Glyphs::Flag16thUp,
                                          {from.x() - thickness / 2, end}, 1, ink});
            } else {
                const QPointF from(p.x + anchor.stemDownNW.x() + thickness / 2, y - anchor.stemDownNW.y());
                // The mirror case: a note high above the staff has its stem drawn down to the
                // middle line.
                const double end = std::max(from.y() + kStemLength, middle);
                out.lines.push_back({from, {from.x(), end}, thickness, ink});
                if (n.value == Value::Eighth || n.value == Value::Sixteenth)
                    out.glyphs.push_back({n.value == Value::Eighth ? Glyphs::Flag8thDown : Glyphs::Flag16thDown,
                                          {from.x() - thickness / 2, end}, 1, ink});
            }
            placed.stemDrawn = true;
        }
        if (n.dotted) {
            // In the space, above a note on a line.
            const double dotY = n.position % 2 == 0 ? y - 0.5 : y;
            out.glyphs.push_back({Glyphs::AugmentationDot, {p.x + headWidth + 0.3, dotY}, 1, ink});
        }
        out.notes.push_back(placed);
    }
}

}

Layout ScoreLayout::lay(const Model& model, const SmuflMetadata& font, const ScoreOptions& options,
                        const ScoreNames& names)
{
    Layout out;
    const Geometry g{font};
    out.trebleTop = g.trebleTop;
    out.bassTop = g.bassTop;
    const double bassBottom = g.bassTop + 4;
    double x = layPrefix(out, model, g);
    const double staffStart = out.lines.front().from.x();
    const double headWidth = font.box("noteheadWhole").width();
    std::vector<std::pair<double, double>> barSpans;

    for (std::size_t b = 0; b < model.bars.size(); ++b) {
        const Bar& bar = model.bars[b];
        // Ordered by start, which the spacing below relies on to go from left to right. Starts are
        // compared exactly, so only notes with equal ones form a chord.
        std::map<double, std::map<Staff, std::vector<Placing>>> chords;
        bool onStaff[2] = {false, false};
        for (std::size_t i = 0; i < bar.notes.size(); ++i) {
            const Note& n = bar.notes[i];
            // Marked before hidden voices are skipped, so a staff whose only notes are hidden
            // stays empty instead of showing a rest.
            onStaff[n.staff == Staff::Treble ? 0 : 1] = true;
            if (options.hideInner && inner(n.voice))
                continue;
            chords[n.start][n.staff].push_back({int(i), &n});
        }

        // Chords by their time in the bar, kept far enough apart to read.
        double width = BarWidth * std::clamp(bar.length / 4, 0.75, 2.0);
        std::vector<double> xs;
        // Lengths and starts are in quarter notes. A bar of 4 is planned at one BarWidth and a bar
        // of 2 is held at three quarters of it; in a bar of 4, a chord on the second quarter
        // stands a quarter of this span past the padding.
        const double span = width - kBarPadding - 1.0;
        for (const auto& entry : chords) {
            // The floor of 0.25 keeps a bar of no length from dividing by zero.
            double cx = x + kBarPadding + span * std::clamp(entry.first / std::max(bar.length, 0.25), 0.0, 1.0);
            // Compared with the place the chord before really got, so one push carries on to the
            // chords after it.
            if (!xs.empty())
                cx = std::max(cx, xs.back() + kChordGap);
            xs.push_back(cx);
        }
        // Pushed chords can run past the planned width; the bar then grows to hold the last one.
        if (!xs.empty())
            width = std::max(width, xs.back() - x + headWidth + 1.6);
        // A lone chord at the start of the bar goes near the middle instead. This waits until the
        // width is settled, since it depends on it.
        if (chords.size() == 1 && chords.begin()->first == 0)
            xs.front() = x + (width - headWidth) / 2 + 0.4;
        std::size_t at = 0;
        // Runs in the same order that filled xs, so each start meets its own x, and both staves
        // share it to keep notes struck together in line.
        for (auto& [start, staves] : chords) {
            for (auto& [staff, chord] : staves)
                layChord(out, g, int(b), chord, xs[at], options);
            ++at;
        }
        // A staff with nothing in the bar rests.
        for (Staff s : {Staff::Treble, Staff::Bass})
            if (!onStaff[s == Staff::Treble ? 0 : 1])
                out.glyphs.push_back({Glyphs::RestWhole,
                                      {x + (width - font.box("restWhole").width()) / 2, g.y(s, 6)}, 1, Ink::Plain});
        barSpans.emplace_back(x, width);

        x += width;
        const bool last = b + 1 == model.bars.size();
        if (last) {
            // The final barline: thin, then thick, ending the staves.
            const double thick = font.thickBarlineThickness();
            const double thin = font.thinBarlineThickness();
            // Set in by half its thickness, so that its right edge meets the end of the staff
            // lines at x.
            const double thickX = x - thick / 2;
            const double thinX = thickX - thick / 2 - font.barlineSeparation() - thin / 2;
            out.lines.push_back({{thinX, g.trebleTop}, {thinX, bassBottom}, thin, Ink::Plain});
            out.lines.push_back({{thickX, g.trebleTop}, {thickX, bassBottom}, thick, Ink::Plain});
        } else {
            out.lines.push_back({{x, g.trebleTop}, {x, bassBottom}, font.thinBarlineThickness(), Ink::Plain});
        }
    }
    for (Staff s : {Staff::Treble, Staff::Bass})
        for (int line = 0; line < 5; ++line) {
            const double y = g.top(s) + line;
            out.lines.push_back({{staffStart, y}, {x, y}, font.staffLineThickness(), Ink::Plain});
        }

    // Room above the highest note, and the numerals in one row clear of the
    // lowest.
    auto [top, bottom] = verticalExtent(out, font);
    // A highest point at -1.4 moves everything down by 2.0. From here on the staves' tops must be
    // read from out, as g still has the old ones.
    if (top < kTopRoom) {
        shiftDown(out, kTopRoom - top);
        bottom += kTopRoom - top;
    }
    // The numerals usually stand 4.5 below the bass staff; once something reaches more than 1.7
    // below it, the clearance of 2.8 pushes them further down.
    const double baseline = std::max(out.bassTop + 4 + kNumeralDrop, bottom + kNumeralClearance);
    // Never lower than 0.3, while the highest thing drawn is by now at 0.6 or below, so the
    // frame's top clears it.
    const double frameTop = std::min(out.trebleTop - 3.2, kTopRoom / 2);
    for (std::size_t b = 0; b < model.bars.size(); ++b) {
        const Bar& bar = model.bars[b];
        const auto [barX, width] = barSpans[b];
        Numeral numeral;
        numeral.numeral = names.numeral(bar.symbol);
        // A trailing o becomes a flag and leaves the text: viio turns into vii with diminished
        // set. A lone o is kept as text.
        if (numeral.numeral.endsWith(QLatin1Char('o')) && numeral.numeral.size() > 1) {
            numeral.numeral.chop(1);
            numeral.diminished = true;
        }
        // Root position and an unknown inversion leave both figures empty.
        if (bar.inversion == Inversion::First)
            numeral.upperFigure = QStringLiteral("6");
        if (bar.inversion == Inversion::Second) {
            numeral.upperFigure = QStringLiteral("6");
            numeral.lowerFigure = QStringLiteral("4");
        }
        numeral.at = {barX + width / 2, baseline};
        out.numerals.push_back(numeral);

        const QRectF area(barX, frameTop, width, baseline + 1.4 - frameTop);
        out.bars.push_back(area);
        // Drawn in at the sides so that the frames of two neighbouring wrong bars stand 0.3 apart.
        if (bar.wrong)
            out.wrongFrames.push_back(area.adjusted(0.15, 0, -0.15, 0));
    }
    out.size = QSizeF(x + 0.5, baseline + 2.0);
    return out;
}

}
