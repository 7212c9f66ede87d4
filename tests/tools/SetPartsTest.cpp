// The teachers' command's parts on their own: the set's names, the
// arguments and the progression file.

#include "ProgressionFile.h"
#include "sets/SetName.h"
#include "files/CheckedFile.h"
#include "sets/SetOptions.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using ChordTables::Key;
using Harmony::Chord;

TEST(SetName, OwnsItsQuestionFileAndNumberedMidiFilesOnly)
{
    struct Case {
        const char* file;
        bool owned;
    } cases[] = {
        {"Week3.zav", true},      {"Week3_01.mid", true},     {"Week3_99.mid", true},  {"Week3_100.mid", true},
        {"Week3_128.mid", true},  {"Week3_1.mid", false},     {"Week3_00.mid", false}, {"Week3_+1.mid", false},
        {"Week3_01.MID", false},  {"Week3_01_01.mid", false}, {"Week30.zav", false},   {"week3.zav", false},
        {"Week3_ab.mid", false},  {"Week3.mid", false},       {"Week3_01.zav", false}, {"Week3_001.mid", false},
        {"Week3_ 1.mid", false},  {"Week3_01.mid.tmp", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SetName::owns(QStringLiteral("Week3"), QLatin1String(c.file)), c.owned) << c.file;
    EXPECT_EQ(SetName::midiFile(QStringLiteral("Week3"), 7), QStringLiteral("Week3_07.mid"));
    EXPECT_EQ(SetName::midiFile(QStringLiteral("Week3"), 128), QStringLiteral("Week3_128.mid"));
}

TEST(SetName, AcceptsOnlyPlainNamesApartFromTheCourses)
{
    for (const char* good : {"Week3", "week-3_cadences", "a", "Q", "Questions", "Q1a", "Questions01b", "QQ01", "x-"})
        EXPECT_TRUE(SetName::problem(QLatin1String(good)).isEmpty()) << good;
    for (const char* bad : {"", ".", "..", "../x", "a/b", "a b", "a.zav", "Q01", "q7", "Questions01", "QUESTIONS77",
                            "Questions123", "a\\b", "*", "Week3\n", "Week3\r\n", "Q01\n", "-x", "--force"})
        EXPECT_FALSE(SetName::problem(QLatin1String(bad)).isEmpty()) << bad;
    EXPECT_TRUE(SetName::problem(QString(SetName::kMaxLength, QLatin1Char('x'))).isEmpty());
    EXPECT_FALSE(SetName::problem(QString(SetName::kMaxLength + 1, QLatin1Char('x'))).isEmpty());
    // The longest name's last MIDI file, and the new file written beside it,
    // still fit the file-name limit.
    EXPECT_EQ(SetName::kTemporaryNameOverhead, CheckedFile::temporaryNameOverhead());
    EXPECT_EQ(SetName::midiFile(QString(SetName::kMaxLength, QLatin1Char('x')), 128).size()
                  + CheckedFile::temporaryNameOverhead(),
              SetName::kFileNameLimit);
}

TEST(SetOptions, ReadsEveryKeyAsTheTitlesWriteItAndTheChordSymbols)
{
    const std::pair<const char*, Key> keys[] = {
        {"C Maj", Key::C},       {"G Maj", Key::G},     {"D Maj", Key::D},      {"A Maj", Key::A},
        {"E Maj", Key::E},       {"B Maj", Key::B},     {"F# Maj", Key::FSharp}, {"F Maj", Key::F},
        {"Bb Maj", Key::BFlat},  {"Eb Maj", Key::EFlat}, {"Ab Maj", Key::AFlat}, {" eb  maj ", Key::EFlat},
        {"F#", Key::FSharp},
    };
    for (const auto& [text, key] : keys) {
        EXPECT_EQ(SetOptions::keyNamed(QLatin1String(text)), key) << text;
        EXPECT_EQ(SetOptions::keyNamed(SetOptions::keyName(key)), key);
    }
    for (const char* text : {"H Maj", "C min", "Db Maj", "C Major", "", "Maj", "C#"})
        EXPECT_FALSE(SetOptions::keyNamed(QLatin1String(text)).has_value()) << text;

    EXPECT_EQ(SetOptions::chordNamed(QStringLiteral("viio")), Chord::viio);
    EXPECT_EQ(SetOptions::chordNamed(QStringLiteral("vii\u00B0")), Chord::viio);
    EXPECT_EQ(SetOptions::chordNamed(QStringLiteral(" iv ")), Chord::iv);
    for (const char* text : {"II", "v", "VII", "vii", "IV7", ""})
        EXPECT_FALSE(SetOptions::chordNamed(QLatin1String(text)).has_value()) << text;
}

TEST(SetOptions, ReadsAWholeCommand)
{
    const SetOptions o = SetOptions::parse({"--name", "Week3", "--key", "Eb Maj, C Maj,Eb Maj", "--chords",
                                            "V, I,IV,vi,I", "--count", "20", "--seed", "4294967295", "--tempo",
                                            "60-90", "--folder", "/srv/sets", "--force"});
    EXPECT_EQ(o.source, SetOptions::Source::Chords);
    EXPECT_EQ(o.name, "Week3");
    EXPECT_EQ(o.keys, (std::vector<Key>{Key::EFlat, Key::C}));
    EXPECT_EQ(o.chords, (Harmony::ChordSet{Chord::I, Chord::IV, Chord::V, Chord::vi}));
    EXPECT_EQ(o.count, 20);
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.tempoLow, 60);
    EXPECT_EQ(o.tempoHigh, 90);
    EXPECT_EQ(o.folder, "/srv/sets");
    EXPECT_TRUE(o.force);

    const SetOptions p = SetOptions::parse({"--name=lesson", "--key=G Maj", "--progressions=lesson.txt", "--tempo=72"});
    EXPECT_EQ(p.source, SetOptions::Source::ProgressionFile);
    EXPECT_EQ(p.progressionFile, "lesson.txt");
    EXPECT_EQ(p.tempoLow, 72);
    EXPECT_EQ(p.tempoHigh, 72);
    EXPECT_FALSE(p.seed.has_value());
    EXPECT_TRUE(p.folder.isEmpty());
    EXPECT_FALSE(p.force);

    EXPECT_EQ(SetOptions::parse({"--help"}).source, SetOptions::Source::Help);
    EXPECT_EQ(SetOptions::parse({"-h"}).source, SetOptions::Source::Help);
    EXPECT_THROW(SetOptions::parse({"--name", "a", "--key", "C Maj", "--progressions", "f", "--count", "3"}),
                 std::invalid_argument);
    EXPECT_THROW(SetOptions::parse({}), std::invalid_argument);
}

TEST(ProgressionFile, SkipsBlankAndCommentLinesAndKeepsTheOrder)
{
    const auto ps = ProgressionFile::parse("# a comment\r\n\r\nI IV V I ii V V I\r\n  # indented comment\n"
                                           "I\tvi ii V  I IV viio I   \n\n");
    ASSERT_EQ(ps.size(), 2u);
    EXPECT_EQ(ps[0].line, 3);
    EXPECT_EQ(ps[1].line, 5);
    const auto plain = ProgressionFile::plain(ps);
    ASSERT_TRUE(plain);
    EXPECT_EQ((*plain)[0], (ChordGrammar::Progression{Chord::I, Chord::IV, Chord::V, Chord::I, Chord::ii, Chord::V,
                                                      Chord::V, Chord::I}));
    EXPECT_EQ((*plain)[1], (ChordGrammar::Progression{Chord::I, Chord::vi, Chord::ii, Chord::V, Chord::I, Chord::IV,
                                                      Chord::viio, Chord::I}));
}

// Figured symbols are read as the figured vocabulary writes them; a file
// with one is no file of plain triads.
TEST(ProgressionFile, ReadsFiguredSymbolsAsTheVocabularyWritesThem)
{
    const auto ps = ProgressionFile::parse(QString::fromUtf8("I V65 I IV6 V6/V V vii\u00B07 I\n"
                                                             "i iio65 V43 i6 vii\u00F865 V42/iv iv6 V\n")
                                               .toUtf8());
    ASSERT_EQ(ps.size(), 2u);
    EXPECT_EQ(ps[0].symbols, QString::fromUtf8("I V65 I IV6 V6/V V viio7 I").split(u' '));
    EXPECT_EQ(ps[1].symbols, QString::fromUtf8("i iio65 V43 i6 vii\u00F865 V42/iv iv6 V").split(u' '));
    EXPECT_FALSE(ProgressionFile::plain(ps));
    EXPECT_FALSE(ProgressionFile::plain({ps[0]}));
}

TEST(ProgressionFile, RefusesWithTheLineThatIsWrong)
{
    struct Case {
        QByteArray text;
        const char* message;
    } cases[] = {
        {"I IV V I ii V V I\n\nI IV V I ii V I\n", "line 3 has 7 chord symbols"},
        {"I IV V I ii V V I I", "line 1 has 9 chord symbols"},
        // blanks separate, not commas
        {"I, IV, V, I, ii, V, V, I", "line 1, chord 1: \"I,\" is not a chord symbol: \",\" is not a figure"},
        {"#\nI IV V I ii V8 V I", "line 2, chord 6: \"V8\" is not a chord symbol: \"8\" is not a figure"},
        {"I IV V I ii V7/I V I", "line 1, chord 6: \"V7/I\" is not a chord symbol: the dominant of the tonic"},
        {"I IV V I IV7 V V I", "line 1, chord 5: \"IV7\" is not a chord symbol: the seventh chords are"},
        {"I IV V I ii V V \xff\xfe", "line 1, chord 8: \"??\" is not a chord symbol: it does not start"},
        {"", "holds no progression"},
        {"# nothing\n\n   \n", "holds no progression"},
        {QByteArray("I IV V I ii V V I\n").repeated(129), "line 129: more than 128 progressions"},
        {QByteArray(ProgressionFile::kMaxBytes + 1, '#'), "larger than 64 KiB"},
    };
    for (const Case& c : cases) {
        try {
            ProgressionFile::parse(c.text);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(c.message))) << e.what();
        }
    }
    EXPECT_EQ(ProgressionFile::parse(QByteArray("I IV V I ii V V I\n").repeated(128)).size(), 128u);
}

}
