// Every question of the generated course laid out as a score, each note
// checked against a spelling worked out apart from the score's own code:
// from the chord-symbol table's name of the bar's chord (its root letter
// and quality) and the key signature read off the tonic, subdominant and
// dominant chords of the key's row.

#include "notation/MusicFont.h"
#include "notation/ScoreBuilder.h"
#include "notation/ScoreLayout.h"
#include "playback/MidiFile.h"
#include "questions/CellTable.h"
#include "questions/GridFile.h"
#include "questions/LevelTable.h"
#include "support/TestFiles.h"

#include "answering/ChordTables.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

namespace {

// A note name without its octave: E flat is {2, -1} and F sharp is {3, 1}.
struct Written {
    int letter;  // C = 0
    // In semitones: negative for flats, positive for sharps, 0 for a natural note.
    int alter;
};

// Semitones above C of the letters C, D, E, F, G, A and B, indexed by Written::letter.
constexpr std::array<int, 7> kNatural = {0, 2, 4, 5, 7, 9, 11};

// The remainder of a negative number is negative in C++, so 12 is added before the second step: -1
// gives 11.
int mod12(int a) { return ((a % 12) + 12) % 12; }

// Needs a name that starts with a letter from A to G. It reads one sign at most, as the pattern in
// tonesOf allows no more.
Written readName(const QString& name)
{
    const int letter = int(QStringLiteral("CDEFGAB").indexOf(name.at(0)));
    const int alter = name.mid(1).startsWith(QLatin1Char('#')) ? 1 : name.mid(1).startsWith(QLatin1Char('b')) ? -1 : 0;
    return {letter, alter};
}

// The tones of a chord symbol ("E#dim", "Cb", "F#m") as letters and alterations.
std::array<std::pair<Written, int>, 3> tonesOf(const QString& symbol)
{
    static const QRegularExpression re(QStringLiteral("^([A-G][#b]?)(m|dim)?$"));
    const QRegularExpressionMatch m = re.match(symbol);
    EXPECT_TRUE(m.hasMatch()) << symbol.toStdString();
    const Written root = readName(m.captured(1));
    // Semitones above the root: 4 for a major third, 3 for both minor and diminished chords.
    const int third = m.captured(2).isEmpty() ? 4 : 3;
    const int fifth = m.captured(2) == QLatin1String("dim") ? 6 : 7;
    const int rootPc = mod12(kNatural[size_t(root.letter)] + root.alter);
    std::array<std::pair<Written, int>, 3> out;
    const std::array<int, 3> above = {0, third, fifth};
    for (int i = 0; i < 3; ++i) {
        // A triad is written on every other letter, whatever the signs turn out to be: from E come
        // G and B.
        const int letter = (root.letter + 2 * i) % 7;
        const int pc = mod12(rootPc + above[size_t(i)]);
        // The alteration is what the letter lacks to reach the pitch. For "E#dim" the root is
        // pitch 5; the third is pitch 8 on G, which is 7, so G sharp; the fifth is pitch 11 on B,
        // so B natural.
        int alter = mod12(pc - kNatural[size_t(letter)]);
        // Brings flats back below zero: the root of "Cb" is pitch 11 on letter C, and 11 becomes
        // -1.
        if (alter > 6)
            alter -= 12;
        out[size_t(i)] = {{letter, alter}, pc};
    }
    return out;
}

// The signature of a major key: the alterations of the letters of its I,
// IV and V chords, which together hold its scale.
std::map<int, int> signatureOf(const std::array<QString, ChordTables::kButtons>& captions)
{
    std::map<int, int> altered;
    // Buttons 0, 3 and 4 hold I, IV and V. In G these are G B D, C E G and D F# A, which use all
    // seven letters and leave one altered, F.
    for (int button : {0, 3, 4})
        for (const auto& [w, pc] : tonesOf(captions[size_t(button)]))
            if (w.alter != 0)
                altered[w.letter] = w.alter;
    return altered;
}

// Natural is the answer for 0 because a sign is asked for only where the note differs from the
// key, and there an unaltered note needs one to cancel the signature.
char16_t signFor(int alter)
{
    switch (alter) {
    case -2: return Score::Glyphs::DoubleFlat;
    case -1: return Score::Glyphs::Flat;
    case 1: return Score::Glyphs::Sharp;
    case 2: return Score::Glyphs::DoubleSharp;
    default: return Score::Glyphs::Natural;
    }
}

// Takes each question through the real path from MIDI file to model to layout, then works out
// where every note belongs and compares. The counters show at the end that nothing was passed
// over.
TEST(CourseScores, EveryNoteOfTheCourseSitsWhereItsPitchAndKeyPutIt)
{
    const QDir quests(QDir(builtInstallFolder()).filePath(QStringLiteral("ChordQuests")));
    const SmuflMetadata& font = MusicFont::instance().metadata();
    int questions = 0;
    int notes = 0;
    int accidentals = 0;
    std::set<int> keysSeen;
    for (int file = 1; file <= 77; ++file) {
        CellTable table;
        GridFile::load(quests.filePath(LevelTable::fileBase(file) + QStringLiteral(".zav")), table);
        for (int row = 0; row < table.RowCount(); ++row) {
            const QString where = QStringLiteral("file %1 question %2").arg(file).arg(row + 1);
            // Adds the file and question numbers to any failure inside this pass, including those
            // raised in tonesOf.
            SCOPED_TRACE(where.toStdString());
            const QString title = table.cell(9, row);
            const auto key = ChordTables::keyForTitle(title);
            ASSERT_TRUE(key);
            keysSeen.insert(int(*key));
            const auto captions = ChordTables::chordSymbolCaptions(*key);
            const std::map<int, int> signature = signatureOf(captions);
            QStringList solution;
            // Columns 1 to 8 hold one chord for each bar; column 0 names the MIDI file and column
            // 9 holds the title.
            for (int c = 1; c <= 8; ++c)
                solution << table.cell(c, row);

            const MidiFile midi = MidiFile::load(quests.filePath(table.cell(0, row)));
            const Score::Model model = ScoreBuilder::build(midi, title, solution);
            const Score::Layout layout = Score::ScoreLayout::lay(model, font);
            // The sizes are asserted before the loops below use them as fixed bounds.
            ASSERT_EQ(model.bars.size(), 8u);
            ASSERT_EQ(layout.notes.size(), 32u) << "four parts a bar";
            ASSERT_EQ(layout.numerals.size(), 8u);

            // Points into layout.notes, which must stay unchanged while the map is in use.
            std::map<int, std::vector<const Score::PlacedNote*>> byBar;
            for (const Score::PlacedNote& p : layout.notes)
                byBar[p.bar].push_back(&p);
            for (int b = 0; b < 8; ++b) {
                const QString symbol = solution[b];
                const Score::Numeral& numeral = layout.numerals[size_t(b)];
                // The layout keeps the diminished mark apart from the numeral, so "viio" is "vii"
                // with the flag set and is put together again here.
                EXPECT_EQ(numeral.numeral + (numeral.diminished ? QStringLiteral("o") : QString()), symbol);
                const ChordTables::ChordFunction* f = ChordTables::findFunction(symbol);
                ASSERT_TRUE(f) << symbol.toStdString();
                // The function's button picks the caption in this key, which fixes the letters.
                // The MIDI key alone could not tell F sharp from G flat.
                const auto tones = tonesOf(captions[size_t(f->button)]);

                // The voices by pitch: bass, tenor, alto, soprano.
                std::vector<int> keys;
                for (const Score::PlacedNote* p : byBar[b])
                    keys.push_back(model.bars[size_t(b)].notes[size_t(p->index)].midiKey);
                std::sort(keys.begin(), keys.end());
                ASSERT_EQ(keys.size(), 4u);

                // The staff and step pairs already written in this bar; a new bar starts empty, as
                // accidentals do not carry over.
                std::set<std::pair<bool, int>> signed_;
                // In the order the bar writes them (from the top), as
                // accidentals hold from the first on a line or space.
                std::vector<const Score::PlacedNote*> inOrder = byBar[b];
                std::sort(inOrder.begin(), inOrder.end(), [](auto* x, auto* y) { return x->index < y->index; });
                for (const Score::PlacedNote* p : inOrder) {
                    const int midiKey = model.bars[size_t(b)].notes[size_t(p->index)].midiKey;
                    const auto tone = std::find_if(tones.begin(), tones.end(),
                                                   [&](const auto& t) { return t.second == mod12(midiKey); });
                    ASSERT_NE(tone, tones.end()) << "key " << midiKey << " is not a tone of " << symbol.toStdString();
                    const Written w = tone->first;
                    // Taking off the alteration first keeps the octave with the letter: key 59 as
                    // C flat gives (59 - 0 + 1) / 12 - 1 = 4, so it sits on the line of middle C
                    // and not an octave lower.
                    const int octave = (midiKey - kNatural[size_t(w.letter)] - w.alter) / 12 - 1;
                    const int step = octave * 7 + w.letter;

                    // Middle C, key 60, and the keys above it go on the treble staff; the rest go
                    // on the bass staff.
                    const bool treble = midiKey >= 60;
                    const double top = treble ? layout.trebleTop : layout.bassTop;
                    const int topLineStep = treble ? 5 * 7 + 3 : 3 * 7 + 5;  // F5, A3
                    // Each step is half a staff space, and y grows downwards. Middle C is step 28
                    // and the treble top line is step 38, so its head lies 5 spaces below that
                    // line.
                    EXPECT_DOUBLE_EQ(p->head.y(), top + (topLineStep - step) / 2.0)
                        << "key " << midiKey << " in bar " << b + 1;

                    const auto inKey = signature.find(w.letter);
                    const int keyAlter = inKey == signature.end() ? 0 : inKey->second;
                    const bool first = signed_.insert({treble, step}).second;
                    // A sign is wanted when the note differs from the signature and its line or
                    // space has none yet in this bar. F natural in G has alteration 0 against 1
                    // and so wants a natural; 0 stands for no sign.
                    const char16_t want = w.alter != keyAlter && first ? signFor(w.alter) : 0;
                    EXPECT_EQ(int(p->accidental), int(want)) << "key " << midiKey << " in bar " << b + 1;
                    if (want) {
                        // The sign stands to the left of its note head and at the same height.
                        EXPECT_LT(p->accidentalAt.x(), p->head.x());
                        EXPECT_DOUBLE_EQ(p->accidentalAt.y(), p->head.y());
                        ++accidentals;
                    }

                    // The place among the four sorted keys gives the voice, from 0 for the bass to
                    // 3 for the soprano.
                    const auto rank = std::find(keys.begin(), keys.end(), midiKey) - keys.begin();
                    // Soprano (3) and tenor (1) up, alto and bass down.
                    EXPECT_EQ(p->stemUp, rank == 3 || rank == 1) << "key " << midiKey << " in bar " << b + 1;
                    EXPECT_FALSE(p->stemDrawn) << "the course writes whole notes";
                    ++notes;
                }
            }
            ++questions;
        }
    }
    // These totals fail if a file loads with fewer rows, which would otherwise only shorten the
    // loop: 77 files of 20 questions, each with 8 bars of 4 notes.
    EXPECT_EQ(questions, 77 * 20);
    EXPECT_EQ(notes, 77 * 20 * 32);
    // A set holds each key once, so its size shows whether the course reaches every key of the
    // program.
    EXPECT_EQ(keysSeen.size(), std::size_t(ChordTables::kKeys));
    // The borrowed chords' flats and naturals, at least.
    EXPECT_GT(accidentals, 500);
}

}
