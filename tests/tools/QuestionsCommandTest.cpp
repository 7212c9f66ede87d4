// vorelle-questions run as a teacher runs it: bad input refused with
// nothing written, sets written whole where the program finds them, and
// every question sounding the chords it names.

#include "CommandRun.h"
#include "CourseRules.h"
#include "sets/SetOptions.h"
#include "SmfReader.h"
#include "questions/CellTable.h"
#include "questions/GridFile.h"
#include "support/TestFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using ChordTables::Key;

// Four quarters of 480 ticks make 1920 ticks a bar, so a note starting at tick 3840 belongs to bar
// 2, counted from 0.
constexpr int kTicksPerBar = 4 * 480;

// One row of a question file: the MIDI file's name from column 0, the eight chord symbols from
// columns 1 to 8 and the title from column 9.
struct Question {
    QString midi;
    CourseRules::Progression chords;
    QString title;
};

// Reads a written set back through GridFile, so the checks see the rows as loaded and not the raw
// bytes. A wrong column count fails the test, but the rows are still returned.
std::vector<Question> loadSet(const QString& folder, const QString& name)
{
    CellTable table;
    GridFile::load(QDir(folder).filePath(QStringLiteral("ChordQuests/") + name + QStringLiteral(".zav")), table);
    std::vector<Question> out;
    for (int r = 0; r < table.RowCount(); ++r) {
        Question q{table.cell(0, r), {}, table.cell(9, r)};
        for (int c = 1; c <= 8; ++c)
            q.chords.push_back(table.cell(c, r));
        out.push_back(q);
    }
    EXPECT_EQ(table.ColCount(), 10);
    return out;
}

QString joined(const CourseRules::Progression& p) { return QStringList(p.begin(), p.end()).join(QLatin1Char(' ')); }

// The four keys sounding in each bar of a question's MIDI file.
std::map<std::int64_t, std::vector<int>> barsOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + path.toStdString());
    const SmfFile midi = SmfFile::parse(f.readAll());
    std::map<std::int64_t, std::vector<int>> bars;
    for (const SmfTrack& t : midi.tracks)
        for (const SmfNote& n : t.notes) {
            // A note is placed by its start alone. One that begins off the bar line fails the test
            // and is still counted in the bar it falls in, so the later checks have something to
            // report.
            EXPECT_EQ(n.start % kTicksPerBar, 0) << path.toStdString() << ": a note off the bar line";
            bars[n.start / kTicksPerBar].push_back(n.key);
        }
    // Sorting puts the lowest key first, which the bass check in expectEveryBarSoundsItsChord
    // relies on.
    for (auto& [bar, keys] : bars)
        std::sort(keys.begin(), keys.end());
    return bars;
}

// Every bar of every question sounds its named chord in the title's key,
// the root in the bass.
void expectEveryBarSoundsItsChord(const QString& folder, const std::vector<Question>& set)
{
    // The ASSERT checks leave only this function, so after a failure here the calling test still
    // runs on.
    for (const Question& q : set) {
        const auto key = ChordTables::keyForTitle(q.title);
        ASSERT_TRUE(key.has_value()) << q.title.toStdString();
        const auto bars = barsOf(QDir(folder).filePath(QStringLiteral("ChordQuests/") + q.midi));
        // Eight different bars, each below 8, can only be bars 0 to 7. This proves that no bar is
        // silent and keeps the index into q.chords, which loadSet fills with eight symbols, within
        // range.
        ASSERT_EQ(bars.size(), 8u) << q.midi.toStdString();
        for (const auto& [bar, keys] : bars) {
            ASSERT_LT(bar, 8);
            const QString& function = q.chords[size_t(bar)];
            const std::string at = q.midi.toStdString() + " bar " + std::to_string(bar + 1) + " " + function.toStdString()
                                 + " in " + q.title.left(6).toStdString();
            ASSERT_EQ(keys.size(), 4u) << at;
            const auto pcs = CourseRules::pitchClasses(function, *key);
            // A multiset ignores the octave but counts doubled notes. Keys 48, 64, 67 and 72 give
            // 0, 0, 4 and 7, so a chord that doubles the wrong note fails although its pitch
            // classes are right.
            std::multiset<int> sounding;
            for (int k : keys)
                sounding.insert(k % 12);
            EXPECT_EQ(sounding, CourseRules::fourPartPitchClasses(function, *key)) << at;
            // The first pitch class is taken as the root, and keys[0] is the lowest key after
            // sorting.
            EXPECT_EQ(keys[0] % 12, pcs[0]) << at << ": root not in the bass";
        }
    }
}

// Naming --folder in each of these runs keeps the command out of its default folder and inside the
// test's scratch folder.
QStringList setArgs(const QString& folder, const QString& name, const QStringList& more)
{
    return QStringList{QStringLiteral("--name"), name, QStringLiteral("--folder"), folder} + more;
}

// With 129 lines the text holds one progression more than the 128 that are allowed.
QString progressionLines(int lines, const QString& line = QStringLiteral("I IV V I ii V V I"))
{
    QString text;
    for (int n = 0; n < lines; ++n)
        text += line + QLatin1Char('\n');
    return text;
}

// One call that must be refused. The message need only occur somewhere in standard error, and
// setUp, where given, prepares the scratch folder before the run. The name comes last so that rows
// content with Week3 can leave it out; a row with its own name passes {} for setUp.
struct BadInput {
    const char* what;
    QStringList args;                              // after --name Week3 --folder DIR
    const char* message;                           // in standard error
    std::function<void(const TestFolder&)> setUp = {};  // files already there
    QString name = QStringLiteral("Week3");
};

// The contents are plain text, not a real set: the refusal has to come from the files being there,
// and the bytes serve to show that they were left alone.
void existingSet(const TestFolder& dir)
{
    dir.write(QStringLiteral("ChordQuests/Week3.zav"), "a set of the teacher's");
    dir.write(QStringLiteral("ChordQuests/Week3_01.mid"), "its MIDI");
}

// Uses the name that the rows pass after --progressions, which the test turns into a path inside
// the scratch folder.
void progressionFile(const TestFolder& dir, const QString& text) { dir.write(QStringLiteral("lesson.txt"), text.toUtf8()); }

// The base for rows that change or add one thing, so that a refusal can be laid to that one
// change.
const QStringList kChords{"--key", "C Maj", "--chords", "I,IV,V,ii,vi", "--count", "12", "--seed", "7"};

std::vector<BadInput> badInputs()
{
    auto with = [](QStringList args, const QString& option, const QString& value) {
        const qsizetype at = args.indexOf(option);
        args[at + 1] = value;
        return args;
    };
    auto progressions = [](const QString& text) {
        return [text](const TestFolder& dir) { progressionFile(dir, text); };
    };
    const QStringList fromFile{"--key", "C Maj", "--progressions", "lesson.txt"};
    return {
        {"an unknown chord symbol", with(kChords, "--chords", "I,IV,V,II"), "unknown chord symbol \"II\""},
        {"no questions", with(kChords, "--count", "0"), "--count must be a whole number from 1 to 128, not \"0\""},
        {"more questions than the program asks", with(kChords, "--count", "500"), "from 1 to 128, not \"500\""},
        {"a count that is no number", with(kChords, "--count", "12x"), "--count must be a whole number"},
        {"an unknown key", with(kChords, "--key", "H Maj"), "unknown key \"H Maj\""},
        {"an unknown key in a list", with(kChords, "--key", "C Maj, G mi"), "unknown key \"G mi\""},
        {"an unknown minor key", with(kChords, "--key", "H min"), "unknown key \"H min\""},
        {"major and minor keys at once", with(kChords, "--key", "C Maj, A min"),
         "the keys \"C Maj, A min\" are major and minor; the keys of one set are all major or all minor"},
        {"a name with a path", kChords, "may hold only the letters", {}, "../Week3"},
        {"a name with a folder", kChords, "may hold only the letters", {}, "sets/Week3"},
        {"a name with a blank", kChords, "may hold only the letters", {}, "Week 3"},
        {"a name of non-ASCII letters", kChords, "may hold only the letters", {}, QStringLiteral("Woche\u00e4")},
        {"an empty name", kChords, "the set needs a name", {}, ""},
        {"a name too long for its MIDI files", kChords, "leave room", {}, QString(248, QLatin1Char('a'))},
        {"a course file's name", kChords, "kept for the course's own files", {}, "Questions01"},
        {"a course file's name in other letters", kChords, "kept for the course's own files", {}, "questions77"},
        {"a course MIDI file's name", kChords, "kept for the course's own files", {}, "Q05"},
        {"the name of the program's own set", kChords, "is kept for the set Vorelle writes itself", {}, "WeakSpots"},
        {"that name in other letters", kChords + QStringList{"--force"}, "is kept for the set Vorelle writes itself", {},
         "weakspots"},
        {"an existing set without --force", kChords, "add --force to replace it", existingSet},
        {"fewer progressions than questions", QStringList{"--key", "C Maj", "--chords", "I,V", "--count", "11"},
         "the chords I, V allow 10 different progressions, so at most 10 questions in 1 key; 11 were asked"},
        {"fewer progressions than questions in two keys",
         QStringList{"--key", "C Maj,G Maj", "--chords", "I,V", "--count", "21"}, "at most 20 questions in 2 keys"},
        {"chords without a cadence", QStringList{"--key", "C Maj", "--chords", "I,ii,vi", "--count", "1"},
         "allow no progression"},
        {"a chord no progression can use", QStringList{"--key", "C Maj", "--chords", "I,IV,V,III", "--count", "4"},
         "can use III"},
        {"chords and a progression file at once", kChords + QStringList{"--progressions", "lesson.txt"},
         "give either --chords"},
        {"neither chords nor progressions", QStringList{"--key", "C Maj"}, "give either --chords"},
        {"no key", QStringList{"--chords", "I,V", "--count", "3"}, "give the key with --key"},
        {"an option given twice", kChords + QStringList{"--count", "3"}, "--count is given more than once"},
        {"an unknown option", kChords + QStringList{"--colour", "red"}, "Unknown option 'colour'"},
        {"a stray argument", kChords + QStringList{"extra"}, "unexpected argument \"extra\""},
        {"a tempo the wrong way round", kChords + QStringList{"--tempo", "90-70"}, "the slower tempo comes first"},
        {"a tempo out of range", kChords + QStringList{"--tempo", "10-70"}, "--tempo must be a whole number from 40"},
        {"a seed out of range", with(kChords, "--seed", "4294967296"), "--seed must be a whole number"},
        {"a progression line of seven symbols", fromFile, "lesson.txt: line 3 has 7 chord symbols; a progression has 8",
         progressions(QStringLiteral("# week 3\nI IV V I ii V V I\nI IV V I ii V I\n"))},
        {"a progression line of nine symbols", fromFile, "line 1 has 9 chord symbols",
         progressions(QStringLiteral("I IV V I ii V V I I\n"))},
        {"an unknown symbol in a progression", fromFile, "line 2, chord 3: \"Vii\" is not a chord symbol: ",
         progressions(QStringLiteral("\nI IV Vii I ii V V I\n"))},
        {"an unknown figure in a progression", fromFile,
         "lesson.txt: line 3, chord 4: \"V8\" is not a chord symbol: ",
         progressions(QStringLiteral("# week 5\nI IV V I ii V V I\nI ii V V8 I IV V I\n"))},
        {"a chord applied to the tonic in a progression", fromFile,
         "lesson.txt: line 2, chord 7: \"V7/I\" is not a chord symbol: the dominant of the tonic is V itself",
         progressions(QStringLiteral("I V65 I IV ii V V I\nI V65 I IV ii V V7/I I\n"))},
        {"a seventh on a chord that has none in a progression", fromFile,
         "lesson.txt: line 1, chord 4: \"IV65\" is not a chord symbol: the seventh chords are",
         progressions(QStringLiteral("I V65 I IV65 ii V V I\n"))},
        {"an unknown figure in --chords", with(kChords, "--chords", "I,IV,V8,ii"),
         "unknown chord symbol \"V8\" in --chords: \"8\" is not a figure"},
        {"a figured chord the progressions of --chords have no place for", with(kChords, "--chords", "I,V,V43/V"),
         "\"V43/V\" in --chords has no place in the progressions of a major key; with figures --chords takes I, I6,"},
        {"a minor key's chord in a major key", with(kChords, "--chords", "I,i6,V7"),
         "\"i6\" in --chords has no place in the progressions of a major key"},
        {"a major key's chord in a minor key", QStringList{"--key", "A min", "--chords", "i,I6,V7", "--count", "3"},
         "\"I6\" in --chords has no place in the progressions of a minor key"},
        {"figured chords without a cadence", with(kChords, "--chords", "I,I6,IV6"),
         "the chords I, I6, IV6 allow no progression: every progression starts on I and ends on I after V or V7"},
        {"minor chords without a cadence", QStringList{"--key", "E min", "--chords", "i,iv,iv6", "--count", "1"},
         "every progression starts on i and ends on i after V or V7"},
        {"a figured chord no progression can use", with(kChords, "--chords", "I,V,V7,V42,ii"),
         "no progression of the chords I, V, V7, V42, ii can use V42 under the rules"},
        {"a figured chord every voicing of which breaks a rule", with(kChords, "--chords", "I,IV,V7,ii65"),
         "no progression of the chords I, IV, V7, ii65 can use ii65 with a voicing that keeps the rules of voice "
         "leading (I "},
        {"fewer figured progressions than questions",
         QStringList{"--key", "C Maj", "--chords", "I,IV,V,V7", "--count", "70"},
         "the chords I, IV, V, V7 allow 69 different progressions, so at most 69 questions in 1 key; 70 were asked"},
        {"a progression file without progressions", fromFile, "holds no progression",
         progressions(QStringLiteral("# only a comment\n\n"))},
        {"more progressions than the program asks", fromFile, "line 129: more than 128 progressions",
         progressions(progressionLines(129))},
        {"a progression file too large", fromFile, "larger than 64 KiB",
         progressions(QStringLiteral("#") + QString(70000, QLatin1Char('x')) + QStringLiteral("\n"))},
        {"a missing progression file", QStringList{"--key", "C Maj", "--progressions", "missing.txt"},
         "missing.txt does not exist"},
        {"a MIDI name of the set taken by a folder", kChords + QStringList{"--force"}, "is in the way",
         [](const TestFolder& dir) { QDir().mkpath(dir.path(QStringLiteral("ChordQuests/Week3_02.mid"))); }},
        {"the question file's name taken by a link", kChords + QStringList{"--force"}, "is in the way",
         [](const TestFolder& dir) {
             dir.write(QStringLiteral("elsewhere.zav"), "not the set's");
             QDir().mkpath(dir.path(QStringLiteral("ChordQuests")));
             QFile::link(dir.path(QStringLiteral("elsewhere.zav")), dir.path(QStringLiteral("ChordQuests/Week3.zav")));
         }},
    };
}

// Each row gets a fresh scratch folder, so nothing left by one case can cause or hide the refusal
// of the next. A refusal consists of a positive exit status, the reason on standard error, nothing
// on standard output and an unchanged folder.
TEST(QuestionsCommand, BadInputIsRefusedWithItsReasonAndNothingWritten)
{
    for (const BadInput& c : badInputs()) {
        SCOPED_TRACE(c.what);
        TestFolder dir;
        // The course is there too; none of its files may change.
        dir.write(QStringLiteral("ChordQuests/Questions01.zav"), "the course");
        dir.write(QStringLiteral("ChordQuests/Q01_01.mid"), "the course's MIDI");
        if (c.setUp)
            c.setUp(dir);
        QStringList args = setArgs(dir.path(), c.name, c.args);
        // A relative progression file is the scratch folder's.
        const qsizetype file = args.indexOf(QStringLiteral("--progressions"));
        if (file >= 0)
            args[file + 1] = dir.path(args[file + 1]);
        // Taken after setUp, so the files that a row puts there belong to the state that must be
        // kept.
        const auto before = snapshot(dir.path());

        const CommandRun r = runCommand(args);
        // A crash or a hang gives -1, so asking for more than 0 accepts only a refusal that the
        // command made itself.
        EXPECT_GT(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("vorelle-questions: "))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_EQ(snapshot(dir.path()), before);
    }
}

TEST(QuestionsCommand, AMissingFolderIsRefusedAndNotCreated)
{
    TestFolder dir;
    const CommandRun r = runCommand(setArgs(dir.path(QStringLiteral("typo")), QStringLiteral("Week3"), kChords));
    EXPECT_GT(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains(QStringLiteral("typo does not exist"))) << r.err.toStdString();
    // The scratch folder is still empty, so the command did not make the mistyped folder on its
    // way to the refusal.
    EXPECT_TRUE(snapshot(dir.path()).empty());

    // Something that is there but is no folder is called what it is.
    const CommandRun device = runCommand(setArgs(QStringLiteral("/dev/null"), QStringLiteral("Week3"), kChords));
    EXPECT_GT(device.exitCode, 0);
    EXPECT_TRUE(device.err.contains(QStringLiteral("/dev/null is not a folder"))) << device.err.toStdString();
}

// A line of the help fits 80 columns, or is the folder alone, too long for
// any indent.
bool fitsTheWidth(const QString& line, const QString& folder)
{
    return line.size() <= 80 || (folder.size() > 75 && line == QStringLiteral("    ") + folder);
}

TEST(QuestionsCommand, HelpDescribesEveryOption)
{
    const CommandRun r = runCommand({QStringLiteral("--help")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.isEmpty());
    for (const char* word : {"--name", "--key", "--chords", "--count", "--seed", "--progressions", "--tempo",
                             "--folder", "--force", "\"F# Maj\"", "\"Bb Maj\"", "viio", "File > Open"})
        EXPECT_TRUE(r.out.contains(QLatin1String(word))) << word;
    // The command in the build folder names the Zav_Music beside it, which
    // may be deeper than a line is wide.
    const QString folder = QFileInfo(QStringLiteral(VORELLE_QUESTIONS_COMMAND)).absolutePath() + QStringLiteral("/Zav_Music");
    for (const QString& line : r.out.split(QLatin1Char('\n')))
        EXPECT_TRUE(fitsTheWidth(line, folder)) << line.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Exit status")));
}

// The default folder is one piece on a line of its own, within 80 columns
// wherever an indent lets it be: a path broken at a blank or a slash is no
// longer one to copy.
TEST(QuestionsCommand, HelpKeepsTheDefaultFolderWholeWithinTheWidth)
{
    const QString deep = QStringLiteral("/home/ada/projects/ear-training/vorelle/checkouts/"
                                        "release-candidate/build-relwithdebinfo/bin/Zav_Music");
    const struct {
        QString folder;
        int indent;
    } cases[] = {
        {QStringLiteral("/srv/class"), 22},
        {QStringLiteral("/home/ada/My Sets/Vorelle"), 22},
        {QStringLiteral("/home/ada/projects/vorelle/build-relwithdebinfo/bin/Zav_Music"), 4},
        {deep, 4},
    };
    ASSERT_GT(deep.size(), 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        const QStringList lines = SetOptions::usage(c.folder).split(QLatin1Char('\n'));
        EXPECT_TRUE(lines.contains(QString(c.indent, QLatin1Char(' ')) + c.folder));
        for (const QString& line : lines)
            EXPECT_TRUE(fitsTheWidth(line, c.folder)) << line.toStdString();
    }
}

TEST(QuestionsCommand, HelpNamesTheDefaultFolderAndVersionPrintsTheVersion)
{
    // usage() is called directly, so that folders can be tried which need not exist on the machine
    // running the test.
    for (const QString& folder : {QStringLiteral("/home/ada/.local/share/Vorelle"), QStringLiteral("/srv/class")}) {
        const QString text = SetOptions::usage(folder);
        // The folder may stand at a line's start, after the wrap.
        EXPECT_TRUE(QString(text).replace(QStringLiteral("\n "), QStringLiteral(" ")).simplified().contains(folder))
            << text.toStdString();
    }
    const CommandRun r = runCommand({QStringLiteral("--version")});
    EXPECT_EQ(r.exitCode, 0);
    // VORELLE_VERSION is a string literal joined to its neighbours when the test is compiled, and
    // the comparison allows no output beyond this one line.
    EXPECT_EQ(r.out, QStringLiteral("vorelle-questions " VORELLE_VERSION "\n"));
    EXPECT_TRUE(r.err.isEmpty());
}

// Checks one generated set from end to end: the names and titles of its rows, the rules for each
// progression, the spread over the keys, the files on disk and finally the sound of each bar.
TEST(QuestionsCommand, ASetFromChordsFollowsTheCourseRulesAndSoundsItsChords)
{
    TestFolder dir;
    const CommandRun r = runCommand(setArgs(dir.path(), QStringLiteral("Week3"),
                                            {"--key", "Eb Maj,A Maj", "--chords", "I,ii,IV,V,vi", "--count", "30",
                                             "--seed", "11", "--tempo", "70-80"}));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QDir(dir.path()).filePath(QStringLiteral("ChordQuests/Week3.zav")))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("seed 11"))) << r.out.toStdString();

    const auto set = loadSet(dir.path(), QStringLiteral("Week3"));
    ASSERT_EQ(set.size(), 30u);
    std::set<QString> expectedFiles{QStringLiteral("ChordQuests/Week3.zav")};
    std::set<QString> used;
    std::set<std::pair<QString, QString>> inKey;
    std::map<QString, int> keys;
    for (size_t n = 0; n < set.size(); ++n) {
        const Question& q = set[n];
        // Numbers start at 1 and are padded to two digits, so row 0 names Week3_01.mid and row 29
        // names Week3_30.mid.
        EXPECT_EQ(q.midi, QStringLiteral("Week3_%1.mid").arg(n + 1, 2, 10, QLatin1Char('0')));
        expectedFiles.insert(QStringLiteral("ChordQuests/") + q.midi);
        EXPECT_TRUE(q.title == QStringLiteral("Eb Maj  I, ii, IV, V, vi") || q.title == QStringLiteral("A  Maj  I, ii, IV, V, vi"))
            << q.title.toStdString();
        // The key fills two characters of the title, with a blank after a single letter. That is
        // why the counts below are kept under "Eb" and "A ".
        ++keys[q.title.left(2)];
        const auto& p = q.chords;
        EXPECT_EQ(p.front(), QStringLiteral("I")) << joined(p).toStdString();
        // The last two of the eight chords, at indexes 6 and 7, have to form a cadence.
        EXPECT_TRUE(CourseRules::isCadence(p[6], p[7])) << joined(p).toStdString();
        for (size_t k = 1; k < p.size(); ++k) {
            EXPECT_TRUE(CourseRules::mayFollow(p[k - 1], p[k])) << joined(p).toStdString();
            // From the third chord on there are two before it to compare with: two alike in a row
            // pass this check, three do not.
            if (k >= 2) {
                EXPECT_FALSE(p[k] == p[k - 1] && p[k] == p[k - 2]) << joined(p).toStdString();
            }
        }
        // insert() reports false for a pair it already holds. The key is part of the pair, so the
        // same progression may appear once in Eb and once in A.
        EXPECT_TRUE(inKey.insert({joined(p), q.title.left(2)}).second) << joined(p).toStdString() << " twice in one key";
        used.insert(p.begin(), p.end());
    }
    // No single question has to use all five chords, but the set as a whole must use each chord
    // that was asked for and no other.
    EXPECT_EQ(used, (std::set<QString>{"I", "ii", "IV", "V", "vi"}));
    // Thirty questions shared evenly between two keys make 15 each.
    EXPECT_EQ(keys, (std::map<QString, int>{{"Eb", 15}, {"A ", 15}}));
    // Exactly the set's files, nothing left aside.
    std::set<QString> files;
    for (const auto& [name, bytes] : snapshot(dir.path()))
        files.insert(name);
    // snapshot() lists folders as well as files, so the folder itself has to be among the expected
    // names.
    expectedFiles.insert(QStringLiteral("ChordQuests"));
    EXPECT_EQ(files, expectedFiles);
    expectEveryBarSoundsItsChord(dir.path(), set);
}

TEST(QuestionsCommand, AsManyQuestionsAsTheChordsAllowInEveryKey)
{
    // I and V allow ten progressions: each once in each of three keys.
    TestFolder dir;
    // Confirms the number that the test is built on. Three keys of ten progressions make exactly
    // the 30 questions asked for, so the command has none to spare.
    ASSERT_EQ(CourseRules::allProgressions({"I", "V"}).size(), 10u);
    const CommandRun r = runCommand(setArgs(dir.path(), QStringLiteral("Dominants"),
                                            {"--key", "C Maj,F# Maj,Bb Maj", "--chords", "V,I", "--count", "30"}));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const auto set = loadSet(dir.path(), QStringLiteral("Dominants"));
    ASSERT_EQ(set.size(), 30u);
    std::set<std::pair<QString, QString>> inKey;
    for (const Question& q : set) {
        EXPECT_TRUE(q.title.endsWith(QStringLiteral("Maj  I, V"))) << q.title.toStdString();
        inKey.insert({joined(q.chords), q.title.left(2)});
    }
    // A progression repeated within a key would leave fewer than 30 pairs, and with them a gap
    // among the possible ones.
    EXPECT_EQ(inKey.size(), 30u);
    expectEveryBarSoundsItsChord(dir.path(), set);
}

TEST(QuestionsCommand, AProgressionFileComesBackRowForRow)
{
    TestFolder dir;
    const QStringList lines{"I IV V I ii V V I", "I vi ii V I IV V I", "I i iv V I VI iio V",
                            "I iii vi IV viio I V I"};
    // The text mixes line ends with and without a carriage return, an empty line, an indented
    // comment, a leading tab, trailing blanks and tabs between symbols, and it has no newline at
    // the end. The four progressions must come through all of this unchanged.
    const QString text = QStringLiteral("# Week 3: cadences\r\n\r\n") + lines[0] + QStringLiteral("\r\n") + lines[1]
                       + QStringLiteral("\n   # the borrowed chords\n\t") + lines[2] + QStringLiteral("  \n")
                       + lines[3].split(' ').join(QStringLiteral(" \t "));
    const QString file = dir.write(QStringLiteral("week3.txt"), text.toUtf8());
    const CommandRun r = runCommand(setArgs(dir.path(), QStringLiteral("week-3_cadences"),
                                            {"--key", "G Maj, Ab Maj", "--progressions", file, "--tempo", "66"}));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const auto set = loadSet(dir.path(), QStringLiteral("week-3_cadences"));
    ASSERT_EQ(set.size(), 4u);
    // The title lists each symbol used anywhere in the file, not just those of its own row, so all
    // four rows carry the same eleven.
    const QString chords = QStringLiteral("I, ii, iii, IV, V, vi, viio, i, iio, iv, VI");
    for (size_t n = 0; n < set.size(); ++n) {
        // Row n has to be progression n of the file: the order is the teacher's and is not
        // shuffled.
        EXPECT_EQ(joined(set[n].chords), lines[qsizetype(n)]);
        // The keys in turn.
        EXPECT_EQ(set[n].title, (n % 2 ? QStringLiteral("Ab Maj  ") : QStringLiteral("G  Maj  ")) + chords);
    }
    expectEveryBarSoundsItsChord(dir.path(), set);
}

TEST(QuestionsCommand, TheSameSeedWritesTheSameBytes)
{
    TestFolder a, b;
    const QStringList args{"--key", "D Maj,E Maj", "--chords", "I,IV,V,viio,i,iv", "--count", "25", "--seed", "2024"};
    // Two separate folders get the same arguments, so a path or a time of writing that found its
    // way into a file would make the bytes differ.
    ASSERT_EQ(runCommand(setArgs(a.path(), QStringLiteral("Borrowed"), args)).exitCode, 0);
    ASSERT_EQ(runCommand(setArgs(b.path(), QStringLiteral("Borrowed"), args)).exitCode, 0);
    const auto one = snapshot(a.path());
    // One folder, one question file and 25 MIDI files. Without this count, two empty snapshots
    // would also pass as equal.
    EXPECT_EQ(one.size(), 1u + 1u + 25u);
    EXPECT_EQ(one, snapshot(b.path()));
}

// A plain progression file writes the bytes it wrote before figured symbols
// were looked for: the hash is of the set this file and seed gave then.
TEST(QuestionsCommand, APlainProgressionFileWritesTheBytesItAlwaysWrote)
{
    TestFolder dir;
    const QString file = dir.write(QStringLiteral("week4.txt"),
                                   "# Week 4: cadences\nI IV V I ii V V I\nI vi ii V I IV V I\nI i iv V I VI iio V\n");
    const CommandRun r = runCommand(setArgs(dir.path(), QStringLiteral("Week4"),
                                            {"--key", "F Maj,A Maj", "--progressions", file, "--seed", "11",
                                             "--tempo", "60-66"}));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const auto& [path, bytes] : snapshot(dir.path()))
        if (!path.endsWith(QStringLiteral(".txt"))) {
            hash.addData(path.toUtf8() + '\0');
            hash.addData(bytes);
        }
    EXPECT_EQ(hash.result().toHex().toStdString(), "8831771c72a4f59f31e18f88dac31611e0e3fa13b9af15bed06363f04fb05e1b");
}

// A set of 12 questions is replaced by one of 5, so the files numbered 06 to 12 become stale and
// have to go, while files with similar names stay.
TEST(QuestionsCommand, ForceReplacesTheOldSetAndRemovesOnlyItsStaleFiles)
{
    TestFolder dir;
    ASSERT_EQ(runCommand(setArgs(dir.path(), QStringLiteral("Week3"),
                                 {"--key", "C Maj", "--chords", "I,IV,V", "--count", "12", "--seed", "1"}))
                  .exitCode,
              0);
    // Other sets' files and the course's beside it.
    const std::map<QString, QByteArray> others{{"ChordQuests/Week3_01_01.mid", "set Week3_01"},
                                               {"ChordQuests/Week30.zav", "set Week30"},
                                               {"ChordQuests/Week3_notes.mid", "not a set's"},
                                               {"ChordQuests/Week3_1.mid", "not a set's"},
                                               {"ChordQuests/Questions01.zav", "the course"},
                                               {"ChordQuests/Q01_01.mid", "the course"}};
    // These names come close to the set's own: Week3_01_01.mid and Week30.zav begin like it,
    // Week3_1.mid has one digit where the set uses two, and Week3_notes.mid has no number.
    // Removing files by the prefix "Week3" alone would take them too.
    for (const auto& [name, bytes] : others)
        dir.write(name, bytes);

    const CommandRun r = runCommand(setArgs(dir.path(), QStringLiteral("Week3"),
                                            {"--key", "F Maj", "--chords", "I,IV,V,vi", "--count", "5", "--seed", "2",
                                             "--force"}));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("removed from the old set: Week3_06.mid"))) << r.out.toStdString();

    const auto set = loadSet(dir.path(), QStringLiteral("Week3"));
    ASSERT_EQ(set.size(), 5u);
    // The new key and chords show that the question file was really replaced and not just kept
    // beside fewer MIDI files.
    EXPECT_TRUE(set[0].title.startsWith(QStringLiteral("F  Maj  I, IV, V, vi")));
    expectEveryBarSoundsItsChord(dir.path(), set);
    const auto after = snapshot(dir.path());
    // Numbers 1 to 5 must exist once more and 6 to 12 must be gone.
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(after.count(QStringLiteral("ChordQuests/Week3_%1.mid").arg(n, 2, 10, QLatin1Char('0'))), n <= 5 ? 1u : 0u) << n;
    for (const auto& [name, bytes] : others) {
        // Stops here when a file is missing, since at() would throw and hide which name it was.
        ASSERT_TRUE(after.count(name)) << name.toStdString();
        EXPECT_EQ(after.at(name), bytes) << name.toStdString();
    }
    // The folder, the question file, five MIDI files and the six others make 13 entries, which
    // leaves no room for a temporary file or a backup of the old set.
    EXPECT_EQ(after.size(), 1u + 1u + 5u + others.size());
}

// 128 is the largest count allowed, so this also shows that the limit itself is accepted.
TEST(QuestionsCommand, ASetOfTheMostQuestionsNumbersItsMidiFilesOnward)
{
    TestFolder dir;
    const CommandRun r = runCommand(setArgs(dir.path(), QStringLiteral("Big"),
                                            {"--key", "C Maj,G Maj,D Maj", "--chords", "I,ii,iii,IV,V,vi,viio",
                                             "--count", "128", "--seed", "3"}));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const auto set = loadSet(dir.path(), QStringLiteral("Big"));
    ASSERT_EQ(set.size(), 128u);
    // Two digits are the least, not the most: index 99 is question 100, and its number simply
    // grows to three digits.
    EXPECT_EQ(set[99].midi, QStringLiteral("Big_100.mid"));
    EXPECT_EQ(set[127].midi, QStringLiteral("Big_128.mid"));
    EXPECT_TRUE(QFileInfo::exists(dir.path(QStringLiteral("ChordQuests/Big_128.mid"))));
    // The report names the first and the last file, each with its own number of digits.
    EXPECT_TRUE(r.out.contains(QStringLiteral("Big_01.mid to Big_128.mid"))) << r.out.toStdString();
}

}
