/*
 * Checks by coordinates where the layout puts signs, stems, ledger lines, numerals and heads,
 * without painting anything. layOut takes a fixture's MIDI through ScoreBuilder and ScoreLayout
 * with the music font's metadata, and the tests search the lists of glyphs, lines and notes that
 * come back. Distances are in staff spaces and y grows downward: a staff is 4 high, and one step
 * from a line to the next space is 0.5.
 */
#include "ScoreFixtures.h"

#include "notation/MusicFont.h"
#include "notation/ScoreBuilder.h"
#include "notation/ScoreLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace ScoreFixtures;
using namespace Score;

Layout layOut(const MidiFile& midi, const char* title, const char* solution, const ScoreOptions& options = {})
{
    const Model m = ScoreBuilder::build(midi, QString::fromLatin1(title), symbols(solution));
    return ScoreLayout::lay(m, MusicFont::instance().metadata(), options);
}

// The y of a staff position (0 the bottom line, 8 the top one).
double yOf(const Layout& l, bool treble, double position) { return (treble ? l.trebleTop : l.bassTop) + (8 - position) / 2; }

TEST(ScoreLayout, WritesTheKeySignatureOnItsLinesAndSpaces)
{
    // F#2, C#4, F#4 and A#4 all belong to the key, so the chord adds no sharps of its own to those
    // counted below.
    const Layout l = layOut(chorale({{42, 61, 66, 70}}), "F# Maj", "I");
    std::vector<double> treble;
    std::vector<double> bass;
    for (const Glyph& g : l.glyphs)
        if (g.code == Glyphs::Sharp)
            (g.at.y() < l.bassTop - 2 ? treble : bass).push_back(g.at.y());
    // F5 C5 G5 D5 A4 E5, and a third lower on the bass staff.
    const std::vector<double> positions = {8, 5, 9, 6, 3, 7};
    ASSERT_EQ(treble.size(), positions.size());
    ASSERT_EQ(bass.size(), positions.size());
    // Comparing by index checks the order of writing as well as the height. The first sharp is at
    // 8 on the treble, y = trebleTop, and at 6 on the bass, y = bassTop + 1.
    for (std::size_t i = 0; i < positions.size(); ++i) {
        EXPECT_DOUBLE_EQ(treble[i], yOf(l, true, positions[i])) << i;
        EXPECT_DOUBLE_EQ(bass[i], yOf(l, false, positions[i] - 2)) << i;
    }

    const Layout flats = layOut(chorale({{44, 63, 68, 72}}), "Ab Maj", "I");
    std::vector<double> written;
    for (const Glyph& g : flats.glyphs)
        if (g.code == Glyphs::Flat && g.at.y() < flats.bassTop - 2)
            written.push_back(g.at.y());
    // B4, E5, A4 and D5, in the order the flats are written.
    EXPECT_EQ(written, (std::vector{yOf(flats, true, 4), yOf(flats, true, 7), yOf(flats, true, 3), yOf(flats, true, 6)}));
}

TEST(ScoreLayout, DrawsStemsFromTheNoteheadsAnchorsTheWayOfEachVoice)
{
    // Half notes: soprano and tenor up, alto and bass down.
    const Layout l = layOut(midi({{{43, 0, 2}, {55, 0, 2}, {62, 0, 2}, {71, 0, 2}}}), "C Maj", "V");
    const SmuflMetadata& f = MusicFont::instance().metadata();
    const auto& anchors = f.anchors("noteheadHalf");
    ASSERT_EQ(l.notes.size(), 4u);
    for (const PlacedNote& n : l.notes) {
        ASSERT_TRUE(n.stemDrawn);
        // The anchor marks the stem's outer edge but a line runs along its middle, hence half a
        // thickness inward: left for an up stem, right for a down stem.
        const double x = n.stemUp ? n.head.x() + anchors.stemUpSE.x() - f.stemThickness() / 2
                                  : n.head.x() + anchors.stemDownNW.x() + f.stemThickness() / 2;
        const auto stem = std::find_if(l.lines.begin(), l.lines.end(), [&](const Line& line) {
            // The anchor lies a little above or below the middle of the head, so y gets some room
            // while x must match.
            return std::abs(line.from.x() - x) < 1e-9 && std::abs(line.from.y() - n.head.y()) < 0.2;
        });
        ASSERT_NE(stem, l.lines.end()) << "no stem at the head of note " << n.index;
        EXPECT_EQ(stem->to.y() < stem->from.y(), n.stemUp);
        EXPECT_GE(std::abs(stem->to.y() - stem->from.y()), 3.5 - 0.2);
        EXPECT_DOUBLE_EQ(stem->thickness, f.stemThickness());
    }
    EXPECT_EQ(std::count_if(l.notes.begin(), l.notes.end(), [](const PlacedNote& n) { return n.stemUp; }), 2);
}

TEST(ScoreLayout, DrawsLedgerLinesUpToTheNoteAndKeepsThemInTheRoomItTakes)
{
    // C6 takes two ledger lines above the treble, G1 three below the bass.
    const Layout l = layOut(chorale({{31, 60, 67, 84}}), "C Maj", "I");
    const SmuflMetadata& f = MusicFont::instance().metadata();
    int above = 0;
    int below = 0;
    int middleC = 0;
    for (const Line& line : l.lines) {
        // Only the thickness tells ledger lines from the other lines here; the branches below then
        // sort them by height.
        if (line.thickness != f.legerLineThickness())
            continue;
        if (line.from.y() < l.trebleTop)
            ++above;
        else if (line.from.y() > l.bassTop + 4)
            ++below;
        else if (std::abs(line.from.y() - yOf(l, true, -2)) < 1e-9)
            ++middleC;
    }
    EXPECT_EQ(above, 2);
    EXPECT_EQ(below, 3);
    EXPECT_EQ(middleC, 1);
    // Nothing reaches above the picture, and the numeral is below G1.
    for (const PlacedNote& n : l.notes)
        EXPECT_GT(n.head.y() - 0.5, 0.0);
    // Position -7 gives y = bassTop + 7.5, which is 3.5 below the bottom line.
    const double g1 = yOf(l, false, -7);
    ASSERT_EQ(l.numerals.size(), 1u);
    EXPECT_GT(l.numerals[0].at.y(), g1 + 2);
    EXPECT_LT(l.numerals[0].at.y(), l.size.height());
}

TEST(ScoreLayout, HidesTheInnerVoicesAndInksTheVoicesBroughtOut)
{
    const MidiFile m = chorale({{48, 64, 67, 72}, {43, 62, 67, 71}});
    // The third option leaves out alto and tenor: two outer voices in two bars make four notes.
    const Layout hidden = layOut(m, "C Maj", "I V", {false, false, true});
    EXPECT_EQ(hidden.notes.size(), 4u);
    // The first option brings out the bass. Both tenors, E4 and D4, are on the treble staff, so
    // height alone can tell the bass heads from the other six.
    const Layout strong = layOut(m, "C Maj", "I V", {true, false, false});
    int strongHeads = 0;
    int faintHeads = 0;
    for (const Glyph& g : strong.glyphs) {
        if (g.code != Glyphs::NoteheadWhole)
            continue;
        strongHeads += g.ink == Ink::Strong;
        faintHeads += g.ink == Ink::Faint;
        // Only the bass is brought out: its heads are the bass staff's.
        EXPECT_EQ(g.ink == Ink::Strong, g.at.y() > strong.bassTop - 1);
    }
    EXPECT_EQ(strongHeads, 2);
    EXPECT_EQ(faintHeads, 6);
}

TEST(ScoreLayout, KeepsAccidentalsOfAChordApart)
{
    // C minor's VI with every tone altered against C major: E flat, A flat, C.
    const Layout l = layOut(chorale({{56, 63, 68, 75}}), "C Maj", "VI");
    std::vector<QPointF> signs;
    for (const PlacedNote& n : l.notes)
        if (n.accidental)
            signs.push_back(n.accidentalAt);
    // Signs 3 or more apart in height may share a column. E flat 4 and A flat 4 are 1.5 apart and
    // must be set side by side; the two E flats are 3.5 apart and need not be.
    ASSERT_EQ(signs.size(), 4u);  // A flat 3, E flat 4, A flat 4, E flat 5
    for (std::size_t i = 0; i < signs.size(); ++i)
        for (std::size_t j = i + 1; j < signs.size(); ++j)
            if (std::abs(signs[i].y() - signs[j].y()) < 3) {
                EXPECT_GT(std::abs(signs[i].x() - signs[j].x()), 0.9) << i << " and " << j << " overlap";
            }
}

}
