// Notes as written and the thirty keys they are spelled in.
#include "harmony/Harmony.h"
#include "harmony/SpelledNote.h"
#include "harmony/Tonality.h"

#include <gtest/gtest.h>
#include <set>

using Mode = Tonality::Mode;

TEST(SpelledNote, NamesReadBackAndSound)
{
    struct Case { const char* name; int letter; int accidental; int pitchClass; };
    // Letters run from C = 0 to B = 6, and accidentals count sharps up and flats down. The pitch
    // class wraps at both ends: B# is 11 + 1 = 12, so 0, and Cb is 0 - 1, so 11.
    const Case cases[] = {
        {"C", 0, 0, 0}, {"F#", 3, 1, 6}, {"Bb", 6, -1, 10}, {"E#", 2, 1, 5}, {"Cb", 0, -1, 11},
        {"F##", 3, 2, 7}, {"Bbb", 6, -2, 9}, {"B#", 6, 1, 0},
    };
    for (const Case& c : cases) {
        const auto n = SpelledNote::named(QString::fromLatin1(c.name));
        ASSERT_TRUE(n) << c.name;
        EXPECT_EQ(n->letter(), c.letter) << c.name;
        EXPECT_EQ(n->accidental(), c.accidental) << c.name;
        EXPECT_EQ(n->pitchClass(), c.pitchClass) << c.name;
        EXPECT_EQ(n->name(), QString::fromLatin1(c.name));
    }
    // Names are case-sensitive, allow at most two accidentals, all of one kind, and are not
    // trimmed.
    for (const char* bad : {"", "H", "c", "C#b", "C###", "Cx", "Bbbb", "C "})
        EXPECT_FALSE(SpelledNote::named(QString::fromLatin1(bad))) << '"' << bad << '"';
}

TEST(SpelledNote, OnALetterTakesTheNearestAccidentalOrNone)
{
    // The arguments are a letter and the pitch class to reach on it. E alone is 4, so 5 needs one
    // sharp; B is 11, so 9 needs two flats. Beyond two either way the result is empty.
    EXPECT_EQ(SpelledNote::onLetter(2, 5)->name(), QStringLiteral("E#"));
    EXPECT_EQ(SpelledNote::onLetter(3, 4)->name(), QStringLiteral("Fb"));
    EXPECT_EQ(SpelledNote::onLetter(6, 9)->name(), QStringLiteral("Bbb"));
    EXPECT_EQ(SpelledNote::onLetter(7 + 3, 7)->name(), QStringLiteral("F##"));  // letters wrap round
    EXPECT_FALSE(SpelledNote::onLetter(0, 3));                                  // C triple sharp
    EXPECT_FALSE(SpelledNote::onLetter(3, 2));                                  // F triple flat
}

TEST(Tonality, ThirtyKeysOfUpToSevenSharpsOrFlats)
{
    const auto keys = Tonality::all();
    ASSERT_EQ(keys.size(), 30u);
    std::set<QString> names;
    for (size_t n = 0; n < keys.size(); ++n) {
        // Pins the order of the list: majors at 0 to 14 and minors at 15 to 29, each run going
        // from seven flats to seven sharps. Index 7 is C major with signature 0, and index 15 is
        // Ab minor with -7.
        EXPECT_EQ(keys[n].signature(), int(n % 15) - 7) << keys[n].name().toStdString();
        EXPECT_EQ(keys[n].isMinor(), n >= 15);
        names.insert(keys[n].name());
    }
    EXPECT_EQ(names.size(), 30u);
    for (const char* name : {"Cb major", "C# major", "Gb major", "Ab minor", "A# minor", "D# minor", "Eb minor"})
        EXPECT_TRUE(names.count(QString::fromLatin1(name))) << name;
    // Relative keys share a signature.
    EXPECT_EQ(Tonality(*SpelledNote::named("Eb"), Mode::Major).signature(),
              Tonality(*SpelledNote::named("C"), Mode::Minor).signature());
}

TEST(Tonality, RefusesKeysOfMoreThanSevenSharpsOrFlats)
{
    // Each pair lies just outside the limit: Fb major and Db minor would need eight flats, G#
    // major and E# minor eight sharps, and D# major nine.
    for (auto [tonic, mode] : {std::pair{"D#", Mode::Major}, {"Fb", Mode::Major}, {"Db", Mode::Minor},
                               {"E#", Mode::Minor}, {"G#", Mode::Major}})
        EXPECT_THROW(Tonality(*SpelledNote::named(QString::fromLatin1(tonic)), mode), std::invalid_argument) << tonic;
}

TEST(Tonality, TheProgramsKeysKeepTheirTonicAndSignature)
{
    for (int k = 0; k < ChordTables::kKeys; ++k) {
        const auto key = ChordTables::Key(k);
        const Tonality major = Tonality::ofProgramKey(key, Mode::Major);
        EXPECT_EQ(major.tonic().pitchClass(), ChordTables::tonicPitchClass(key)) << k;
        EXPECT_EQ(major.signature(), Harmony::keySignature(key)) << k;
        // The title prefix is trimmed because only the bare note name is to be compared.
        EXPECT_EQ(major.tonic().name(), ChordTables::titlePrefix(key).trimmed()) << k;
        // A minor key has three flats more, or three sharps fewer, than the major on the same
        // tonic: C major 0, C minor -3. As -7 is the lowest signature, this holds only while no
        // program key has more than four flats in major.
        EXPECT_EQ(Tonality::ofProgramKey(key, Mode::Minor).signature(), major.signature() - 3) << k;
    }
}
