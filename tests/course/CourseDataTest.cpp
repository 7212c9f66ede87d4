// Checks the generated installation folder: every question file against
// the level table and the rules of harmony, every MIDI file, read with the
// tests' own reader, against the chords its question names.

#include "CourseRules.h"
#include "SmfReader.h"
#include "questions/CellTable.h"
#include "questions/GridFile.h"
#include "questions/LevelTable.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using ChordTables::Key;
using CourseRules::Progression;

// Four quarter notes of 480 ticks, 1920 a bar. The MIDI test asserts the division of 480 before it
// relies on this.
constexpr int kTicksPerBar = 4 * 480;

// One row of a question file: the MIDI name from column 0, the eight chords from columns 1 to 8
// and the title from column 9. The key is derived from the title.
struct Question {
    QString midi;
    Progression chords;
    QString title;
    Key key;
};

struct QuestionFile {
    int number = 0;
    const LevelEntry* level = nullptr;
    CellTable table;
    std::vector<Question> questions;
};

QString chordQuests() { return QDir(builtInstallFolder()).filePath(QStringLiteral("ChordQuests")); }

// Reads all the files on the first call and gives every test the same read-only list. If a load
// throws, the static stays uninitialised and the next call tries again.
const std::vector<QuestionFile>& course()
{
    static const std::vector<QuestionFile> files = [] {
        std::vector<QuestionFile> out;
        // File n ends up at index n - 1, which the difficulty test uses to find the file before
        // it.
        for (int n = 1; n <= 77; ++n) {
            QuestionFile f;
            f.number = n;
            f.level = LevelTable::forFile(n);
            GridFile::load(QDir(chordQuests()).filePath(LevelTable::fileBase(n) + QStringLiteral(".zav")), f.table);
            for (int r = 0; r < f.table.RowCount(); ++r) {
                Question q;
                q.midi = f.table.cell(0, r);
                for (int c = 1; c <= 8; ++c)
                    q.chords.push_back(f.table.cell(c, r));
                q.title = f.table.cell(9, r);
                // A title that names no key counts as C here, so that loading goes on; the test of
                // the titles asks for the key again and fails on it.
                q.key = ChordTables::keyForTitle(q.title).value_or(Key::C);
                f.questions.push_back(q);
            }
            out.push_back(std::move(f));
        }
        return out;
    }();
    return files;
}

// Throws when the file cannot be opened, so that a missing file is reported by the caller together
// with the question it belongs to.
SmfFile readMidi(const QString& name)
{
    QFile file(QDir(chordQuests()).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + name.toStdString());
    return SmfFile::parse(file.readAll());
}

// Names the place of a failure. Without a row it gives just the file; with one it adds the row,
// counted from 0, and its MIDI file.
QString where(const QuestionFile& f, int row = -1)
{
    QString s = LevelTable::fileBase(f.number);
    if (row >= 0)
        s += QStringLiteral(" row %1 (%2)").arg(row).arg(f.questions[size_t(row)].midi);
    return s;
}

// The text form, such as "I IV V I", also serves as the key when progressions are compared for
// repeats.
QString joined(const Progression& p) { return QStringList(p.begin(), p.end()).join(QLatin1Char(' ')); }

// Takes the first tempo event at tick 0 and turns it into whole beats a minute. Its three bytes,
// highest first, are microseconds per quarter note: 0B 71 B0 is 750000, which gives 80. With no
// such event the result is -1, which the lower bound of the tempo check rejects.
int tempoOf(const SmfFile& midi)
{
    for (const SmfTrack& t : midi.tracks)
        for (const SmfEvent& e : t.events)
            if (e.status == 0xFF && e.metaType == 0x51 && e.data.size() == 3 && e.tick == 0) {
                // The casts are needed because char may be signed, and a byte above 7F would then
                // spoil the sum.
                const int us = (std::uint8_t(e.data[0]) << 16) | (std::uint8_t(e.data[1]) << 8) | std::uint8_t(e.data[2]);
                return 60000000 / us;
            }
    return -1;
}

TEST(CourseFiles, EveryFileOfTheLevelTableIsThereWithTwentyQuestionsOfTenColumns)
{
    ASSERT_EQ(course().size(), 77u);
    for (const QuestionFile& f : course()) {
        ASSERT_NE(f.level, nullptr) << where(f).toStdString();
        EXPECT_EQ(f.table.ColCount(), 10) << where(f).toStdString();
        EXPECT_EQ(f.table.RowCount(), 20) << where(f).toStdString();
        ASSERT_EQ(f.questions.size(), 20u);
    }
}

TEST(CourseFiles, TitlesNameTheKeyAndModeInTheirFirstSixCharacters)
{
    for (const QuestionFile& f : course())
        for (size_t r = 0; r < f.questions.size(); ++r) {
            const QString& title = f.questions[r].title;
            // Asked for again instead of using the stored key, which would hide an unreadable
            // title behind C.
            const auto key = ChordTables::keyForTitle(title);
            ASSERT_TRUE(key.has_value()) << where(f, int(r)).toStdString() << ": " << title.toStdString();
            // Spelt as the chord-symbol rules read it, then the mode.
            EXPECT_EQ(title.left(6), ChordTables::titlePrefix(*key) + QStringLiteral(" Maj"))
                << where(f, int(r)).toStdString() << ": " << title.toStdString();
            // What a score record keeps once the six are cut off.
            EXPECT_GT(title.size(), 8) << title.toStdString();
        }
}

TEST(CourseFiles, ProgressionsStartOnTheTonicMoveByTheRulesAndEndInACadence)
{
    for (const QuestionFile& f : course())
        for (size_t r = 0; r < f.questions.size(); ++r) {
            const Progression& p = f.questions[r].chords;
            const std::string at = where(f, int(r)).toStdString() + ": " + joined(p).toStdString();
            EXPECT_EQ(p.front(), QStringLiteral("I")) << at;
            // The last two bars. The index is valid because course() puts exactly eight chords
            // into each progression.
            EXPECT_TRUE(CourseRules::isCadence(p[6], p[7])) << at;
            for (size_t k = 1; k < p.size(); ++k) {
                EXPECT_TRUE(CourseRules::mayFollow(p[k - 1], p[k])) << at << " bar " << k + 1;
                // From the third bar on, the two bars before exist. The same chord twice in a row
                // is allowed, three times is not.
                if (k >= 2) {
                    EXPECT_FALSE(p[k] == p[k - 1] && p[k] == p[k - 2]) << at << " three bars of one chord";
                }
            }
        }
}

TEST(CourseFiles, EachFileUsesExactlyTheChordsOfItsLevelAndAllOfThem)
{
    for (const QuestionFile& f : course()) {
        const CourseRules::Level* level = CourseRules::level(QLatin1String(f.level->item));
        ASSERT_NE(level, nullptr) << f.level->item;
        // Collected over all questions of the file, then compared as sets, so a chord foreign to
        // the level fails just as one that is never used does.
        std::set<QString> used;
        for (const Question& q : f.questions)
            used.insert(q.chords.begin(), q.chords.end());
        const std::set<QString> expected(level->chords.begin(), level->chords.end());
        EXPECT_EQ(used, expected) << where(f).toStdString();
    }
}

TEST(CourseFiles, NewChordsOfALevelAreInMostQuestions)
{
    for (const QuestionFile& f : course()) {
        const CourseRules::Level* level = CourseRules::level(QLatin1String(f.level->item));
        if (level->newChords.isEmpty())
            continue;
        int with = 0;
        // Bar 1 is skipped because it is always the tonic. Each question adds at most 1, however
        // many new chords it has, and 15 of the 20 must have one.
        for (const Question& q : f.questions)
            with += std::any_of(q.chords.begin() + 1, q.chords.end(),
                                [&](const QString& c) { return level->newChords.contains(c); });
        EXPECT_GE(with, 15) << where(f).toStdString() << " new chords " << level->newChords.join(' ').toStdString();
    }
}

TEST(CourseFiles, NoProgressionRepeatsInOneKeyAndFilesUseAsManyProgressionsAsTheirChordsAllow)
{
    // Keeps the number of possible progressions for each list of chords, so that files with the
    // same chords do not have them enumerated again.
    std::map<QString, size_t> possible;
    for (const QuestionFile& f : course()) {
        const CourseRules::Level* level = CourseRules::level(QLatin1String(f.level->item));
        const QString chords = level->chords.join(' ');
        if (!possible.count(chords))
            possible[chords] = CourseRules::allProgressions(level->chords).size();
        // The same progression may come back in another key, so the repeat check uses the pair of
        // progression and key, while distinct ignores the key.
        std::set<std::pair<QString, int>> inKey;
        std::set<QString> distinct;
        for (const Question& q : f.questions) {
            EXPECT_TRUE(inKey.insert({joined(q.chords), int(q.key)}).second)
                << where(f).toStdString() << ": " << joined(q.chords).toStdString() << " twice in one key";
            distinct.insert(joined(q.chords));
        }
        // Twenty different progressions are expected where the chords allow that many. Where they
        // allow only ten, all ten must occur.
        EXPECT_EQ(distinct.size(), std::min<size_t>(20, possible[chords])) << where(f).toStdString();
    }
    // The first level's two chords allow only ten progressions.
    EXPECT_EQ(possible[QStringLiteral("I V")], 10u);
}

TEST(CourseFiles, KeysAreSpreadOverTheElevenKeysOfEachFile)
{
    for (const QuestionFile& f : course()) {
        std::map<int, int> uses;
        for (const Question& q : f.questions)
            ++uses[int(q.key)];
        // All the keys must occur, none more than twice. Twenty questions over eleven keys then
        // mean nine keys used twice and two used once.
        EXPECT_EQ(uses.size(), size_t(ChordTables::kKeys)) << where(f).toStdString();
        for (const auto& [key, n] : uses)
            EXPECT_LE(n, 2) << where(f).toStdString() << " key " << key;
    }
}

TEST(CourseFiles, LaterFilesOfALevelAreNoEasier)
{
    // Harder: more chord changes, more bars of the level's new chords, more
    // different chords.
    auto difficulty = [](const QuestionFile& f) {
        const CourseRules::Level* level = CourseRules::level(QLatin1String(f.level->item));
        int total = 0;
        for (const Question& q : f.questions) {
            std::set<QString> different(q.chords.begin(), q.chords.end());
            total += int(different.size());
            for (size_t k = 1; k < q.chords.size(); ++k)
                total += (q.chords[k] != q.chords[k - 1]) + level->newChords.contains(q.chords[k]);
        }
        return total;
    };
    for (const QuestionFile& f : course()) {
        // The first file of a level has nothing to be compared with. For the others, file 5 is
        // held against index 3, which is file 4; an equal score passes.
        if (f.number > f.level->firstFile) {
            EXPECT_GE(difficulty(f), difficulty(course()[size_t(f.number - 2)])) << where(f).toStdString();
        }
    }
}

TEST(CourseMidi, EveryQuestionIsAFourPartPianoSettingOfItsChordsInItsKey)
{
    for (const QuestionFile& f : course()) {
        // Gathers the tempo of every question in the file; a set of one afterwards means that they
        // all agree.
        std::set<int> tempos;
        for (size_t r = 0; r < f.questions.size(); ++r) {
            const Question& q = f.questions[r];
            const std::string at = where(f, int(r)).toStdString() + ": " + joined(q.chords).toStdString() + " in "
                                 + q.title.left(2).toStdString();
            SmfFile midi;
            // The assignment stands inside the macro, so a file that cannot be opened or parsed
            // fails with the name of its question.
            ASSERT_NO_THROW(midi = readMidi(q.midi)) << at;
            ASSERT_EQ(midi.format, 1) << at;
            ASSERT_EQ(midi.division, 480) << at;
            ASSERT_GE(midi.tracks.size(), 2u) << at;
            tempos.insert(tempoOf(midi));

            // Looked for in every track, since the events at the start may stand in any of them.
            bool fourFour = false, keySig = false, piano = false;
            std::vector<SmfNote> notes;
            std::int64_t endOfTrack = 0;
            for (const SmfTrack& t : midi.tracks) {
                endOfTrack = std::max(endOfTrack, t.endOfTrack);
                for (const SmfEvent& e : t.events) {
                    // The second byte of a time signature is a power of two, so 4 and 2 mean four
                    // quarters.
                    if (e.status == 0xFF && e.metaType == 0x58 && e.tick == 0)
                        fourFour = e.data.size() == 4 && e.data[0] == 4 && e.data[1] == 2;
                    // The first byte is a signed count, sharps positive and flats negative, hence
                    // the cast. The second byte is 0 for major.
                    if (e.status == 0xFF && e.metaType == 0x59 && e.tick == 0)
                        keySig = e.data.size() == 2 && std::int8_t(e.data[0]) == CourseRules::keySignature(q.key)
                              && e.data[1] == 0;
                    // The mask drops the channel, so a program change on any channel counts.
                    // Program 0 is the acoustic grand piano.
                    if ((e.status & 0xF0) == 0xC0 && e.tick == 0 && e.data[0] == 0)
                        piano = true;
                }
                notes.insert(notes.end(), t.notes.begin(), t.notes.end());
            }
            EXPECT_TRUE(fourFour) << at;
            EXPECT_TRUE(keySig) << at;
            EXPECT_TRUE(piano) << at << ": no acoustic grand piano at the start";

            // Notes of all tracks are grouped by the bar they start in: tick 3840 is bar 2, the
            // third one. The map is sorted, so the loop below meets the bars in order and can
            // compare each with the one before.
            std::map<std::int64_t, std::vector<SmfNote>> bars;
            for (const SmfNote& n : notes) {
                EXPECT_EQ(n.start % kTicksPerBar, 0) << at << ": a note off the bar line";
                EXPECT_GE(n.velocity, 64) << at;
                EXPECT_LE(n.velocity, 96) << at;
                bars[n.start / kTicksPerBar].push_back(n);
            }
            ASSERT_EQ(bars.size(), 8u) << at;
            std::vector<int> previous;
            QString previousChord;
            for (auto& [bar, chord] : bars) {
                // Guards the index into the chords. Together with the count of eight, it means
                // that no bar is empty.
                ASSERT_LT(bar, 8) << at;
                const QString& function = q.chords[size_t(bar)];
                const std::string atBar = at + " bar " + std::to_string(bar + 1) + " " + function.toStdString();
                ASSERT_EQ(chord.size(), 4u) << atBar;
                std::vector<int> keys;
                for (const SmfNote& n : chord)
                    keys.push_back(n.key);
                // Sorting by pitch makes position 0 the bass and 1 to 3 the upper parts. Parts are
                // followed from chord to chord by this position and not by track.
                std::sort(keys.begin(), keys.end());
                const auto pcs = CourseRules::pitchClasses(function, q.key);
                // A multiset, because the doubled tone has to be counted twice: C major with its
                // root doubled is 0, 0, 4, 7.
                std::multiset<int> sounding;
                for (int k : keys)
                    sounding.insert(k % 12);
                // Exactly the chord: the root in the bass and doubled, the
                // third doubled instead in a diminished chord.
                EXPECT_EQ(sounding, CourseRules::fourPartPitchClasses(function, q.key)) << atBar;
                EXPECT_EQ(keys[0] % 12, pcs[0]) << atBar << ": root not in the bass";
                EXPECT_GE(keys[0], 40) << atBar;
                EXPECT_LE(keys[0], 62) << atBar;
                // The ranges overlap, as the bass may go up to 62 and the next part down to 55, so
                // their order needs its own check.
                EXPECT_LT(keys[0], keys[1]) << atBar << ": bass meets the tenor";
                EXPECT_GE(keys[1], 55) << atBar;
                EXPECT_LE(keys[3], 81) << atBar;
                EXPECT_LE(keys[3] - keys[1], 12) << atBar << ": upper parts not in close position";
                if (!previous.empty()) {
                    for (int v = 1; v < 4; ++v) {
                        // Upper parts may move by at most 7 semitones, a fifth. The bass, part 0,
                        // is left out because it has to follow the roots.
                        EXPECT_LE(std::abs(keys[size_t(v)] - previous[size_t(v)]), 7) << atBar << ": part " << v << " leaps";
                    }
                    // A tone the upper parts of both chords share is held
                    // by one part at least (a doubled tone may move on).
                    if (function != previousChord)
                        for (int v = 1; v < 4; ++v) {
                            const int pc = previous[size_t(v)] % 12;
                            // Starts after the bass, so a tone found only there does not count as
                            // shared.
                            auto sounds = [&](const std::vector<int>& in, auto pred) {
                                return std::any_of(in.begin() + 1, in.end(), pred);
                            };
                            if (!sounds(keys, [&](int k) { return k % 12 == pc; }))
                                continue;
                            // Held means the same key number, not just the same tone. From 64 67
                            // 72 to 65 69 72 the shared C stays at 72. If it was doubled at 60 and
                            // 72, one of them staying is enough.
                            const bool kept = sounds(previous, [&](int p) {
                                return p % 12 == pc && std::find(keys.begin() + 1, keys.end(), p) != keys.end();
                            });
                            EXPECT_TRUE(kept) << atBar << ": common tone " << pc << " not held";
                        }
                }
                // Each chord lasts its bar; the last one one or two bars.
                for (const SmfNote& n : chord) {
                    const std::int64_t length = n.end - n.start;
                    if (bar < 7) {
                        EXPECT_EQ(length, kTicksPerBar) << atBar;
                    } else {
                        EXPECT_TRUE(length == kTicksPerBar || length == 2 * kTicksPerBar) << atBar;
                    }
                }
                // Stored after all checks of the bar, so that the next bar is compared with this
                // one.
                previous = keys;
                previousChord = function;
            }
            // The last chord is held to the end of the piece.
            EXPECT_EQ(endOfTrack, bars.rbegin()->second.front().end) << at;
        }
        // One tempo a file, a comfortable one.
        ASSERT_EQ(tempos.size(), 1u) << where(f).toStdString();
        EXPECT_GE(*tempos.begin(), 60) << where(f).toStdString();
        EXPECT_LE(*tempos.begin(), 100) << where(f).toStdString();
    }
}

}
