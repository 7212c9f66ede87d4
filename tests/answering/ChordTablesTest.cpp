/*
 * Checks the path from a progression's title to the text on screen. A title yields an optional
 * key, a key yields an array of button captions, and translate turns a stored chord function into
 * the text for one answer mode. In chord-symbol mode translate reads the caption array it is
 * given, so the position of each chord in that array is part of the contract these tests fix.
 */
#include "answering/ChordTables.h"

#include <gtest/gtest.h>

using ChordTables::AnswerMode;
using ChordTables::Key;

// The characters after the letter matter: "F Maj" is F but a bare "F" is F sharp, and a bare "E"
// or "A" gives the flat key. A sharp sign does not always give a sharp key, since "E#" selects E
// flat and "C# Maj" selects C. Lower case, a leading space, a digit, an unknown letter or an empty
// title gives no key.
TEST(ChordTables, KeyChoiceFromTheTitle)
{
    struct Case { const char* title; std::optional<Key> key; };
    const Case cases[] = {
        {"F Maj  I, V", Key::F},  {"F# Maj", Key::FSharp}, {"F", Key::FSharp},   {"Bb Maj", Key::BFlat},
        {"BB", Key::B},           {"B Maj", Key::B},       {"B", Key::B},        {"Eb Maj", Key::EFlat},
        {"E#", Key::EFlat},       {"E Maj", Key::E},       {"E", Key::EFlat},    {"Ab Maj", Key::AFlat},
        {"A#", Key::AFlat},       {"A Maj", Key::A},       {"A", Key::AFlat},    {"C# Maj", Key::C},
        {"Db Maj", Key::D},       {"Gb Maj", Key::G},      {"C", Key::C},        {"G Maj", Key::G},
        {"c Maj", std::nullopt},  {"1 Maj", std::nullopt}, {"", std::nullopt},   {"H Maj", std::nullopt},
        {" C", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChordTables::keyForTitle(QString::fromLatin1(c.title)), c.key) << '"' << c.title << '"';
}

TEST(ChordTables, TitlePrefixesSelectTheirOwnKey)
{
    // The cast from k needs the Key values to run from 0 to kKeys - 1 without gaps.
    for (int k = 0; k < ChordTables::kKeys; ++k) {
        const Key key = Key(k);
        // The suffix is needed for the round trip, because a letter with nothing after it can
        // select another key.
        EXPECT_EQ(ChordTables::keyForTitle(ChordTables::titlePrefix(key) + QStringLiteral(" Maj")), key) << k;
    }
}

TEST(ChordTables, SymbolCaptionsSpellEveryKey)
{
    const auto eFlat = ChordTables::chordSymbolCaptions(Key::EFlat);
    // Index 6 is viio and index 12 is the borrowed VI. The spelling follows the scale step, so the
    // lowered sixth of E flat is Cb and not B.
    EXPECT_EQ(eFlat[6], "Ddim");
    EXPECT_EQ(eFlat[12], "Cb");
    const auto fSharp = ChordTables::chordSymbolCaptions(Key::FSharp);
    // The seventh step of F sharp is written E#, not F, so that each step keeps its own letter.
    EXPECT_EQ(fSharp[6], "E#dim");
    EXPECT_EQ(ChordTables::chordSymbolCaptions(Key::AFlat)[12], "Fb");
    EXPECT_EQ(ChordTables::chordSymbolCaptions(Key::AFlat)[8], "Bbdim");
    for (int k = 0; k < ChordTables::kKeys; ++k) {
        const auto captions = ChordTables::chordSymbolCaptions(Key(k));
        EXPECT_EQ(captions[11], captions[4]) << k;  // the lower V is the upper V
        EXPECT_EQ(captions[13], captions[6]) << k;  // and so is viio
    }
    // Root spelled on the tonic: C major's I is C, D major's I is D.
    EXPECT_EQ(ChordTables::chordSymbolCaptions(Key::C)[0], "C");
    EXPECT_EQ(ChordTables::chordSymbolCaptions(Key::D)[2], "F#m");
}

TEST(ChordTables, TranslationInEveryMode)
{
    const auto keyC = ChordTables::chordSymbolCaptions(Key::C);
    struct Case { const char* stored; const char* function; const char* symbol; const char* quality; };
    // The last three rows have no translation and come back unchanged in every mode. "vii°" with a
    // degree sign is one of them, because the stored spelling ends in the letter o.
    const Case cases[] = {
        {"I", "I", "C", "Maj"},      {"ii", "ii", "Dm", "min"},    {"iii", "iii", "Em", "min"},
        {"IV", "IV", "F", "Maj"},    {"V", "V", "G", "Maj"},       {"vi", "vi", "Am", "min"},
        {"viio", "viio", "Bdim", "dim"}, {"i", "i", "Cm", "min"},  {"iio", "iio", "Ddim", "dim"},
        {"III", "III", "Eb", "Maj"}, {"iv", "iv", "Fm", "min"},    {"VI", "VI", "Ab", "Maj"},
        {"vii°", "vii°", "vii°", "vii°"}, {"   ", "   ", "   ", "   "}, {"v", "v", "v", "v"},
    };
    for (const auto& c : cases) {
        const QString stored = QString::fromUtf8(c.stored);
        EXPECT_EQ(ChordTables::translate(stored, AnswerMode::Functions, keyC), QString::fromUtf8(c.function));
        EXPECT_EQ(ChordTables::translate(stored, AnswerMode::ChordSymbols, keyC), QString::fromUtf8(c.symbol));
        EXPECT_EQ(ChordTables::translate(stored, AnswerMode::Qualities, keyC), QString::fromUtf8(c.quality));
    }
}

TEST(ChordTables, ChordSymbolsComeFromTheCurrentCaptions)
{
    // Whatever the buttons say now is what the solution shows, so entries
    // and solution always match; the lower V and viio are never consulted.
    std::array<QString, ChordTables::kButtons> captions;
    // Each caption carries its own index, so the result shows which button was read: "V" gives b4
    // and not b11.
    for (int i = 0; i < ChordTables::kButtons; ++i)
        captions[size_t(i)] = QStringLiteral("b%1").arg(i);
    EXPECT_EQ(ChordTables::translate("V", AnswerMode::ChordSymbols, captions), "b4");
    EXPECT_EQ(ChordTables::translate("viio", AnswerMode::ChordSymbols, captions), "b6");
    EXPECT_EQ(ChordTables::translate("VI", AnswerMode::ChordSymbols, captions), "b12");
}
