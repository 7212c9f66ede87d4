// The set writer on its own: what it does to the folder when a set cannot
// be written whole, and where it creates the folder.

#include "CommandRun.h"
#include "harmony/CourseRandom.h"
#include "sets/SetContent.h"
#include "sets/SetWriter.h"
#include "QuestionsCommand.h"
#include "sets/SetName.h"
#include "questions/GridFile.h"
#include "support/Children.h"
#include "support/ForkedChild.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/stat.h>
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

// What a run of the set killed before its new question file went in
// leaves: the new question file at the top and the old set kept in "old",
// which the next run would put back in place of the set in the folder.
// Here the "old" files are someone else's.
void plantLeftover(const QString& aside, const QString& name)
{
    QDir().mkpath(aside + QStringLiteral("/old"));
    ::chmod(QFile::encodeName(aside).constData(), 0700);
    for (const QString& file : {name + QStringLiteral(".zav"), QStringLiteral("old/") + name + QStringLiteral(".zav"),
                                QStringLiteral("old/") + name + QStringLiteral("_01.mid")}) {
        QFile f(aside + QLatin1Char('/') + file);
        if (!f.open(QIODevice::WriteOnly) || f.write("planted") != 7)
            throw std::runtime_error("cannot plant " + f.fileName().toStdString());
    }
}

bool makeLink(const QString& target, const QString& link)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

// A hidden folder named as a killed run's, that is not the user's own run's:
// the writer neither puts its files in nor removes it, and says so; it
// never follows a link to find one. The set is written beside it.
TEST(SetWriter, AHiddenFolderThatIsNoOwnLeftoverIsLeftAloneWithAWarning)
{
    const QString name = QStringLiteral("Week3");
    const struct {
        const char* what;
        std::function<void(const QString& aside, const QString& elsewhere)> plant;
        const char* reason;
    } cases[] = {
        {"a file of no set in old",
         [&](const QString& aside, const QString&) {
             plantLeftover(aside, name);
             QFile::copy(aside + QStringLiteral("/Week3.zav"), aside + QStringLiteral("/old/notes.txt"));
         },
         "it holds old/notes.txt, which is no file of the set"},
        {"a file of no set beside the new files",
         [&](const QString& aside, const QString&) {
             plantLeftover(aside, name);
             QFile::copy(aside + QStringLiteral("/Week3.zav"), aside + QStringLiteral("/Week3_1.mid"));
         },
         "it holds Week3_1.mid, which is no file of the set"},
        {"a folder others may write to",
         [&](const QString& aside, const QString&) {
             plantLeftover(aside, name);
             ::chmod(QFile::encodeName(aside).constData(), 0777);
         },
         "its mode is 0777, not the 0700 a run gives it"},
        {"a link to such a folder",
         [&](const QString& aside, const QString& elsewhere) {
             plantLeftover(elsewhere, name);
             ASSERT_TRUE(makeLink(elsewhere, aside));
         },
         "it is a symbolic link"},
        {"its old set a link",
         [&](const QString& aside, const QString& elsewhere) {
             plantLeftover(elsewhere, name);
             QDir().mkpath(aside);
             ::chmod(QFile::encodeName(aside).constData(), 0700);
             QFile::copy(elsewhere + QStringLiteral("/Week3.zav"), aside + QStringLiteral("/Week3.zav"));
             ASSERT_TRUE(makeLink(elsewhere + QStringLiteral("/old"), aside + QStringLiteral("/old")));
         },
         "its old is a symbolic link"},
        {"a kept file a link",
         [&](const QString& aside, const QString& elsewhere) {
             plantLeftover(aside, name);
             plantLeftover(elsewhere, name);
             QFile::remove(aside + QStringLiteral("/old/Week3_01.mid"));
             ASSERT_TRUE(makeLink(elsewhere + QStringLiteral("/old/Week3_01.mid"),
                                  aside + QStringLiteral("/old/Week3_01.mid")));
         },
         "its old/Week3_01.mid is a symbolic link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder dir;
        const QString folder = dir.path(QStringLiteral("ChordQuests"));
        QStringList warnings;
        const SetWriter writer(folder, name, [&](const QString& w) { warnings << w; });
        writer.install(content(name, 5), false);
        const QString aside = folder + QStringLiteral("/.Week3-Ab12Cd");
        c.plant(aside, dir.path(QStringLiteral("elsewhere")));
        const auto before = snapshot(dir.path());

        writer.recoverLeftovers();
        EXPECT_EQ(snapshot(dir.path()), before);
        EXPECT_EQ(warnings.size(), 1);
        if (warnings.isEmpty())
            continue;
        EXPECT_TRUE(warnings.front().startsWith(QStringLiteral("left ") + aside + QStringLiteral(" as it is")))
            << warnings.front().toStdString();
        EXPECT_TRUE(warnings.front().endsWith(QLatin1String(c.reason))) << warnings.front().toStdString();

        // The teacher's next set goes in beside it, and it stays.
        const SetContent next = content(name, 3, ChordTables::Key::AFlat);
        writer.install(next, true);
        EXPECT_EQ(writer.existing(), (QStringList{"Week3.zav", "Week3_01.mid", "Week3_02.mid", "Week3_03.mid"}));
        EXPECT_EQ(dir.read(QStringLiteral("ChordQuests/Week3.zav")), GridFile::serialize(next.table));
        auto after = snapshot(dir.path());
        for (const auto& [path, bytes] : before) {
            if (path.contains(QLatin1String(".Week3-")) || path.startsWith(QLatin1String("elsewhere"))) {
                EXPECT_TRUE(after.count(path) && after.at(path) == bytes) << path.toStdString();
            }
        }
    }
}

// A class folder that every student may write to (sticky, as /tmp): a
// student plants a folder that looks like a killed run's. The teacher's
// next runs leave it alone and keep or replace the set as asked; the
// student's files never go in.
TEST(SetWriter, AStudentsFolderInAClassFolderIsNeverTakenForTheTeachersLeftover)
{
    const bool root = ::geteuid() == 0;
    const passwd* nobody = root ? ::getpwnam("nobody") : nullptr;
    if (!nobody) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            FAIL() << "no second account to plant the folder as";
        GTEST_SKIP() << "a second account needs root, and the user \"nobody\"";
    }
    TestFolder dir;
    const QString classFolder = dir.path(QStringLiteral("class"));
    const QString folder = classFolder + QStringLiteral("/ChordQuests");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& f : {dir.path(), classFolder})
        ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
    auto teacher = [&](const char* seed, bool force) {
        QStringList args{"--name", "Class1", "--key", "C Maj", "--chords", "I,IV,V", "--count", "5", "--seed", seed,
                         "--folder", classFolder};
        if (force)
            args << QStringLiteral("--force");
        return runCommand(args);
    };
    ASSERT_EQ(teacher("8", false).exitCode, 0);
    const auto teachersSet = snapshot(folder);

    // One as a run would leave it, one with a file of no set besides.
    const QStringList planted{folder + QStringLiteral("/.Class1-aB3dE6"), folder + QStringLiteral("/.Class1-Zz9Yy8")};
    const std::string result = runInChild([&]() -> std::string {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) != 0 ||
            ::setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) != 0)
            return std::string("cannot become nobody: ") + std::strerror(errno);
        try {
            for (const QString& aside : planted)
                plantLeftover(aside, QStringLiteral("Class1"));
        } catch (const std::exception& e) {
            return e.what();
        }
        QFile notes(planted[1] + QStringLiteral("/old/notes.txt"));
        return notes.open(QIODevice::WriteOnly) && notes.write("mine") == 4 ? "planted" : "cannot plant notes.txt";
    });
    ASSERT_EQ(result, "planted");
    const auto withPlanted = snapshot(folder);

    // Without --force the set stays; the planted folders stay either way.
    const CommandRun kept = teacher("9", false);
    EXPECT_EQ(kept.exitCode, 1);
    EXPECT_TRUE(kept.err.contains(QStringLiteral("a set named Class1 is already in"))) << kept.err.toStdString();
    EXPECT_EQ(snapshot(folder), withPlanted);
    for (const QString& aside : planted)
        EXPECT_TRUE(kept.err.contains(QStringLiteral("left %1 as it is").arg(aside) +
                                      QStringLiteral(": it has the name of what a killed run leaves, but it "
                                                     "belongs to another user")))
            << kept.err.toStdString();

    const CommandRun replaced = teacher("9", true);
    ASSERT_EQ(replaced.exitCode, 0) << replaced.err.toStdString();
    EXPECT_EQ(replaced.err.count(QStringLiteral("belongs to another user")), 2) << replaced.err.toStdString();
    const auto after = snapshot(folder);
    for (const auto& [path, bytes] : withPlanted) {
        const bool plantedHere = path.startsWith(QLatin1String(".Class1-"));
        EXPECT_TRUE(after.count(path) && (after.at(path) == bytes) == plantedHere) << path.toStdString();
    }
    EXPECT_NE(after.at(QStringLiteral("Class1.zav")), teachersSet.at(QStringLiteral("Class1.zav")));
    EXPECT_EQ(after.count(QStringLiteral("notes.txt")), 0u);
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
