// The set writer on its own: what it does to the folder when a set cannot
// be written whole, and where it creates the folder.

#include "CommandRun.h"
#include "harmony/CourseRandom.h"
#include "sets/SetContent.h"
#include "sets/SetWriter.h"
#include "QuestionsCommand.h"
#include "sets/SetName.h"
#include "support/Children.h"
#include "support/TestFiles.h"

#include <QDir>
#include <gtest/gtest.h>
#include <QTextStream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Harmony::Chord;

SetContent content(const QString& name, int questions, ChordTables::Key key = ChordTables::Key::D)
{
    const ChordGrammar::Progression p{Chord::I, Chord::IV, Chord::V, Chord::I, Chord::ii, Chord::V, Chord::V, Chord::I};
    CourseRandom random(9);
    return SetContent::build(name, std::vector<PlannedQuestion>(size_t(questions), PlannedQuestion{p, key}),
                             QStringLiteral("I, ii, IV, V"), 66, 70, random);
}

TEST(SetWriter, ASetThatFailsHalfWayLeavesTheFolderAsItWas)
{
    TestFolder dir;
    const QString folder = dir.path(QStringLiteral("ChordQuests"));
    const SetWriter writer(folder, QStringLiteral("Week3"));
    writer.install(content(QStringLiteral("Week3"), 4), false);
    const auto before = snapshot(dir.path());

    // The fifth MIDI file is not the set's to write: the four before it,
    // other than the old set's, are already written when the writer stops.
    SetContent broken = content(QStringLiteral("Week3"), 6, ChordTables::Key::AFlat);
    broken.midiFiles[4].first = QStringLiteral("Questions01.zav");
    EXPECT_THROW(writer.install(broken, true), std::logic_error);
    EXPECT_EQ(snapshot(dir.path()), before);
}

TEST(SetWriter, CreatesTheQuestionFolderAndReportsWhatItReplaced)
{
    TestFolder dir;
    // The user's data folder may not exist before the first set.
    const QString folder = dir.path(QStringLiteral("data/Vorelle/ChordQuests"));
    const SetWriter writer(folder, QStringLiteral("Scales"));
    EXPECT_TRUE(writer.existing().isEmpty());
    const auto first = writer.install(content(QStringLiteral("Scales"), 3), false);
    EXPECT_EQ(first.written, (QStringList{"Scales_01.mid", "Scales_02.mid", "Scales_03.mid", "Scales.zav"}));
    EXPECT_TRUE(first.removed.isEmpty());
    EXPECT_EQ(writer.existing(), (QStringList{"Scales.zav", "Scales_01.mid", "Scales_02.mid", "Scales_03.mid"}));

    EXPECT_THROW(writer.install(content(QStringLiteral("Scales"), 2), false), std::runtime_error);
    const auto second = writer.install(content(QStringLiteral("Scales"), 2), true);
    EXPECT_EQ(second.removed, QStringList{"Scales_03.mid"});
    EXPECT_EQ(writer.existing(), (QStringList{"Scales.zav", "Scales_01.mid", "Scales_02.mid"}));
    // Nothing left aside.
    EXPECT_EQ(snapshot(folder).size(), 3u);
}

TEST(SetWriter, RefusesANameThatIsNotASets)
{
    TestFolder dir;
    for (const char* name : {"../x", "Q01", ""})
        EXPECT_THROW(SetWriter(dir.path(), QLatin1String(name)), std::invalid_argument) << name;
}

// The folder as a clean install of the set leaves it.
std::map<QString, QByteArray> installed(const SetContent& set)
{
    TestFolder dir;
    SetWriter(dir.path(QStringLiteral("ChordQuests")), QStringLiteral("Week3")).install(set, false);
    return snapshot(dir.path());
}

// Two teachers' runs of one name at once: the set is one run's, whole,
// never one run's question file with the other's MIDI files.
TEST(SetWriter, TwoCommandsOfOneNameAtOnceLeaveOneWholeSet)
{
    auto args = [](const QString& folder, const char* key, const char* seed) {
        return QStringList{"--name", "Week3", "--key", key, "--chords", "I,IV,V,ii,vi", "--count", "20",
                           "--seed", seed, "--folder", folder, "--force"};
    };
    auto run = [](const QStringList& arguments) {
        QString out, err;
        QTextStream o(&out), e(&err);
        return QuestionsCommand::run(arguments, QString(), o, e);
    };
    TestFolder refA, refB;
    ASSERT_EQ(run(args(refA.path(), "D Maj", "1")), 0);
    ASSERT_EQ(run(args(refB.path(), "Ab Maj", "2")), 0);
    const auto a = snapshot(refA.path());
    const auto b = snapshot(refB.path());
    ASSERT_NE(a, b);
    for (int round = 0; round < 10; ++round) {
        TestFolder dir;
        const std::vector<int> statuses = runInChildren(2, [&](int child) {
            return run(child == 0 ? args(dir.path(), "D Maj", "1") : args(dir.path(), "Ab Maj", "2"));
        });
        EXPECT_EQ(statuses, (std::vector<int>{0, 0})) << "round " << round;
        const auto after = snapshot(dir.path());
        ASSERT_TRUE(after == a || after == b) << "a mixed set in round " << round;
    }
}

// A run killed before any one of its changes to the question folder: the
// question file there never names another run's MIDI file, and the next run
// finds the old set or the new one whole, with nothing left aside.
TEST(SetWriter, ARunKilledAtAnyChangeLeavesNoMixedSetAndTheNextRunMendsIt)
{
    const SetContent oldSet = content(QStringLiteral("Week3"), 6);
    const SetContent newSet = content(QStringLiteral("Week3"), 4, ChordTables::Key::AFlat);
    const auto before = installed(oldSet);
    const auto after = installed(newSet);
    bool finished = false;
    for (int change = 1; !finished && change < 100; ++change) {
        TestFolder dir;
        const QString folder = dir.path(QStringLiteral("ChordQuests"));
        const SetWriter writer(folder, QStringLiteral("Week3"));
        writer.install(oldSet, false);
        const pid_t child = ::fork();
        if (child == 0) {
            SetWriter::killBeforeChange(change);
            writer.install(newSet, true);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        finished = WIFEXITED(status);

        // Whatever question file is there is one run's, with that run's files.
        const auto now = snapshot(dir.path());
        const QString questionFile = QStringLiteral("ChordQuests/Week3.zav");
        if (now.count(questionFile)) {
            const auto& whole = now.at(questionFile) == before.at(questionFile) ? before : after;
            ASSERT_EQ(now.at(questionFile), whole.at(questionFile)) << "change " << change;
            for (const auto& [name, bytes] : whole) {
                if (!name.contains(QLatin1String("/."))) {
                    EXPECT_TRUE(now.count(name) && now.at(name) == bytes) << name.toStdString() << ", change " << change;
                }
            }
        }
        writer.recoverLeftovers();
        const auto mended = snapshot(dir.path());
        EXPECT_TRUE(mended == before || mended == after) << "change " << change;
        if (!finished) {
            EXPECT_TRUE(mended == (now.count(questionFile) && now.at(questionFile) == after.at(questionFile) ? after : before))
                << "change " << change;
        }
    }
    EXPECT_TRUE(finished) << "the run never got to its end";
}

// The longest name the check lets through: its last MIDI file and the new
// file written beside it fit the folder.
TEST(SetWriter, TheLongestNameInstallsItsLargestSet)
{
    TestFolder dir;
    const QString name(SetName::kMaxLength, QLatin1Char('w'));
    const SetWriter writer(dir.path(QStringLiteral("ChordQuests")), name);
    const auto result = writer.install(content(name, 100), false);
    EXPECT_EQ(result.written.size(), 101);
    EXPECT_EQ(writer.existing().size(), 101);
}

}
