// A figured symbol in a key: its notes as written, its bass and quality,
// and what the answer modes show for it.
#include "harmony/FiguredChord.h"
#include "Vocabulary.h"

#include "answering/ChordTables.h"

#include <gtest/gtest.h>

using Mode = Tonality::Mode;

namespace {

// The optional from named() is dereferenced unchecked, so the tonic must be a readable name such
// as "F#". The Tonality constructor throws for a key past seven sharps or flats, so a bad pair
// ends the calling test with an exception.
Tonality key(const char* tonic, Mode mode = Mode::Major) { return Tonality(*SpelledNote::named(tonic), mode); }

// Goes through utf8() because some symbols hold the two-byte ø, which a Latin-1 conversion would
// turn into two characters. A symbol that parse() refuses throws from here.
FiguredChord chord(const char* symbol, const Tonality& k)
{
    return FiguredChord(FiguredSymbol::parse(utf8(symbol)), k);
}

// Keeps the order of the vector, so a chord's tones come out root first whatever its inversion:
// V65 in C gives "G B D F" although B is in the bass.
QString names(const std::vector<SpelledNote>& notes)
{
    QStringList out;
    for (const SpelledNote& n : notes)
        out << n.name();
    return out.join(QLatin1Char(' '));
}

}

// The twelve plain symbols give in every key of the program, in either
// mode, exactly the captions, qualities and tones the program uses today.
TEST(FiguredChord, PlainSymbolsMatchTheProgramsTablesInEveryKey)
{
    for (int k = 0; k < ChordTables::kKeys; ++k) {
        const auto programKey = ChordTables::Key(k);
        // Fetched once per key, outside the loop over modes, so major and minor are held to the
        // same captions. A plain symbol therefore has to name the same chord in both modes.
        const auto captions = ChordTables::chordSymbolCaptions(programKey);
        for (Mode mode : {Mode::Major, Mode::Minor}) {
            const Tonality t = Tonality::ofProgramKey(programKey, mode);
            for (const ChordTables::ChordFunction& f : ChordTables::functions()) {
                const FiguredChord c(FiguredSymbol::parse(QLatin1String(f.symbol)), t);
                // Builds the failure label. The EXPECT macros evaluate what is streamed into them
                // only when the check fails, so passing cases don't pay for the string.
                const auto at = [&] { return t.name().toStdString() + " " + f.symbol; };
                // The captions are laid out by button, not by the order of functions(), hence the
                // index through f.button.
                EXPECT_EQ(c.chordSymbol(), captions[size_t(f.button)]) << at();
                EXPECT_EQ(c.qualityName(), QLatin1String(f.quality)) << at();
                // The comparison below is of vectors, so order counts as well as content:
                // pitchClasses() has to list the tones in the same order as Harmony::tones().
                const auto tones = Harmony::tones(*Harmony::chordOfSymbol(QLatin1String(f.symbol)), programKey);
                EXPECT_EQ(c.pitchClasses(), std::vector<int>(tones.begin(), tones.end())) << at();
                // A plain symbol has no figure and so stands in root position.
                EXPECT_EQ(c.bass(), c.root()) << at();
            }
        }
    }
}

TEST(FiguredChord, SpellsEachChordFromItsScaleDegree)
{
    struct Case {
        const char* symbol;
        const char* tonic;
        Mode mode;
        const char* chordSymbol;
        const char* quality;
        const char* tones;  // root, third, fifth, seventh
    };
    // In an applied chord the target is found first: V65/V in B takes F# as V, then its dominant
    // C#7, and the figure 65 puts the third, E#, in the bass. The names follow the letters even
    // where that needs double accidentals. Literals are split after \xB8 because a hex escape
    // swallows every hex digit after it, so an adjoining 7 would become part of the character
    // code.
    const Case cases[] = {
        {"V6", "C", Mode::Major, "G/B", "Maj", "G B D"},
        {"V7", "C", Mode::Major, "G7", "Dom7", "G B D F"},
        {"V65", "C", Mode::Major, "G7/B", "Dom7", "G B D F"},
        {"V43", "C", Mode::Minor, "G7/D", "Dom7", "G B D F"},
        {"V42", "C", Mode::Major, "G7/F", "Dom7", "G B D F"},
        {"V7/V", "C", Mode::Major, "D7", "Dom7", "D F# A C"},
        {"I64", "C", Mode::Major, "C/G", "Maj", "C E G"},
        {"i6", "C", Mode::Minor, "Cm/Eb", "min", "C Eb G"},
        {"iv6", "A", Mode::Minor, "Dm/F", "min", "D F A"},
        {"VI6", "E", Mode::Minor, "C/E", "Maj", "C E G"},
        {"viio6", "Bb", Mode::Major, "Adim/C", "dim", "A C Eb"},
        {"ii7", "F", Mode::Major, "Gm7", "min7", "G Bb D F"},
        {"ii65", "D", Mode::Major, "Em7/G", "min7", "E G B D"},
        {"iio65", "C", Mode::Minor, "D\xC3\xB8" "7/F", "\xC3\xB8" "7", "D F Ab C"},
        {"ii\xC3\xB8" "7", "G", Mode::Minor, "A\xC3\xB8" "7", "\xC3\xB8" "7", "A C Eb G"},
        {"viio7", "A", Mode::Minor, "G#dim7", "dim7", "G# B D F"},
        {"viio42", "C", Mode::Minor, "Bdim7/Ab", "dim7", "B D F Ab"},
        {"vii\xC3\xB8" "7", "C", Mode::Major, "B\xC3\xB8" "7", "\xC3\xB8" "7", "B D F A"},
        {"vii\xC3\xB8" "7", "F#", Mode::Major, "E#\xC3\xB8" "7", "\xC3\xB8" "7", "E# G# B D#"},
        {"V/V", "Eb", Mode::Major, "F", "Maj", "F A C"},
        {"V7/ii", "Db", Mode::Major, "Bb7", "Dom7", "Bb D F Ab"},
        {"V/vi", "G", Mode::Major, "B", "Maj", "B D# F#"},
        {"V7/vi", "F", Mode::Major, "A7", "Dom7", "A C# E G"},
        {"V6/IV", "C", Mode::Major, "C/E", "Maj", "C E G"},
        {"V7/IV", "Ab", Mode::Major, "Ab7", "Dom7", "Ab C Eb Gb"},
        {"V65/V", "B", Mode::Major, "C#7/E#", "Dom7", "C# E# G# B"},
        {"V/iii", "C#", Mode::Major, "B#", "Maj", "B# D## F##"},
        {"V7/VI", "Cb", Mode::Major, "Ebb7", "Dom7", "Ebb Gb Bbb Dbb"},
        {"VI", "Ab", Mode::Major, "Fb", "Maj", "Fb Ab Cb"},
        {"V7", "A#", Mode::Minor, "E#7", "Dom7", "E# G## B# D#"},
        {"viio7", "A#", Mode::Minor, "G##dim7", "dim7", "G## B# D# F#"},
    };
    for (const Case& c : cases) {
        const FiguredChord f = chord(c.symbol, key(c.tonic, c.mode));
        const auto at = [&] { return std::string(c.symbol) + " in " + f.key().name().toStdString(); };
        EXPECT_EQ(f.chordSymbol(), utf8(c.chordSymbol)) << at();
        EXPECT_EQ(f.qualityName(), utf8(c.quality)) << at();
        EXPECT_EQ(names(f.tones()), QString::fromLatin1(c.tones)) << at();
        // The inversion doubles as an index into the root-first tones: V42 in C has inversion 3,
        // and tones()[3] is F, the bass shown in "G7/F".
        EXPECT_EQ(f.bass(), f.tones()[size_t(f.symbol().inversion())]) << at();
    }
}

// Every symbol spells in every key as its quality says: each tone two
// letters above the last, at the quality's intervals.
TEST(FiguredChord, EverySymbolSpellsInEveryKey)
{
    struct Shape { FiguredChord::Quality quality; std::vector<int> semitones; };
    // Looked up by the integer value of the quality, so the rows must stand in the order of the
    // enum; a new quality needs its row at the matching place. Each list gives the steps between
    // neighbouring tones, so {4, 3, 3} describes a chord of four tones: G to B, B to D, D to F.
    const Shape shapes[] = {
        {FiguredChord::Quality::Major, {4, 3}},        {FiguredChord::Quality::Minor, {3, 4}},
        {FiguredChord::Quality::Diminished, {3, 3}},   {FiguredChord::Quality::Dominant7, {4, 3, 3}},
        {FiguredChord::Quality::Minor7, {3, 4, 3}},    {FiguredChord::Quality::HalfDiminished7, {3, 3, 4}},
        {FiguredChord::Quality::Diminished7, {3, 3, 3}},
    };
    for (const Tonality& k : Tonality::all())
        for (const QString& text : figuredVocabulary()) {
            const FiguredChord f(FiguredSymbol::parse(text), k);
            const auto at = [&] { return text.toStdString() + " in " + k.name().toStdString(); };
            const auto& tones = f.tones();
            const Shape& shape = shapes[int(f.quality())];
            // An assertion rather than an expectation, because the loop below reads semitones[n -
            // 1] for every tone after the first and would run past the end if the chord had too
            // many.
            ASSERT_EQ(tones.size(), shape.semitones.size() + 1) << at();
            for (size_t n = 1; n < tones.size(); ++n) {
                // Adding 7 before the remainder keeps the difference from going negative when the
                // letters wrap: from B (6) to D (1) is (1 - 6 + 7) % 7 = 2. The next check does
                // the same with 12: from 11 to 2 is 3 semitones.
                EXPECT_EQ((tones[n].letter() - tones[n - 1].letter() + 7) % 7, 2) << at();
                EXPECT_EQ((tones[n].pitchClass() - tones[n - 1].pitchClass() + 12) % 12, shape.semitones[n - 1])
                    << at();
            }
            const QString shown = f.chordSymbol();
            EXPECT_TRUE(shown.startsWith(f.root().name())) << at();
            // Compares two booleans, so it checks both directions: an inverted chord must end in a
            // slash and its bass, and a root-position chord must not. V65 in C ends in "/B", while
            // V7 is plain "G7".
            EXPECT_EQ(shown.endsWith(QLatin1Char('/') + f.bass().name()), f.symbol().inversion() > 0) << at();
        }
}

// An applied dominant leans on its target's leading tone and resolves to
// the target's root; V and vii chords on the key's.
TEST(FiguredChord, LeadingToneAndTarget)
{
    const Tonality c = key("C");
    EXPECT_EQ(chord("V65", c).leadingTone()->name(), QStringLiteral("B"));
    EXPECT_EQ(chord("viio7", c).leadingTone()->name(), QStringLiteral("B"));
    // V7/V in C is D F# A C; its third, F#, lies a semitone below the target's root G. The leading
    // tone thus comes from the applied chord and not from C major, whose own is B.
    EXPECT_EQ(chord("V7/V", c).leadingTone()->name(), QStringLiteral("F#"));
    EXPECT_EQ(chord("V7/V", c).targetRoot()->name(), QStringLiteral("G"));
    EXPECT_EQ(chord("V/ii", c).targetRoot()->name(), QStringLiteral("D"));
    // Both results are optional: a chord without dominant function has no leading tone, and a V
    // that is not applied has no target root. Callers must test them before dereferencing.
    EXPECT_FALSE(chord("ii6", c).leadingTone());
    EXPECT_FALSE(chord("V7", c).targetRoot());
}
