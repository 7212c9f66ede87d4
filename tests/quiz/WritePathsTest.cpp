// Every kind of file the program writes, failing at each step of its write in
// turn, and a score file's whole update killed between any two steps.

#include "playback/AudioBuffer.h"
#include "playback/MidiWriter.h"
#include "questions/CellTable.h"
#include "questions/GridFile.h"
#include "files/CheckedFile.h"
#include "quiz/FileAttributes.h"
#include "quiz/ScoreFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Fault = CheckedFile::Fault;

struct WritePath {
    const char* what;
    QString file;                                        // the file the write replaces
    QByteArray before;                                   // its bytes beforehand
    std::function<bool(const TestFolder&)> write;        // false: the failure was reported as such
};

// True means the write finished; a std::runtime_error becomes false, which fits the bool that
// WritePath::write returns. An exception of another type passes through.
bool throws(const std::function<void()>& write)
{
    try {
        write();
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

// setHidden reports failure by its own result; the writers that throw go through throws(). Each
// row's old bytes must differ from what its write produces, or the check that the file changed
// stops the test.
const WritePath kPaths[] = {
    {"a score file", "Anna.rtf", "{\\rtf1 old}",
     [](const TestFolder& d) { return throws([&] { ScoreFile::writeAtomically(d.path("Anna.rtf"), "{\\rtf1 new}"); }); }},
    {"the hidden listing, a name added", ".hidden", "Bob.rtf\n",
     [](const TestFolder& d) { return FileAttributes::setHidden(d.path("Anna.rtf"), true); }},
    {"the hidden listing, a name taken out", ".hidden", "Bob.rtf\nAnna.rtf\nnotes.txt\n",
     [](const TestFolder& d) { return FileAttributes::setHidden(d.path("Anna.rtf"), false); }},
    {"a question file", "Questions01.zav", "old grid",
     [](const TestFolder& d) {
         CellTable table;
         table.setColCount(2);
         table.setRowCount(1);
         table.setCell(0, 0, QStringLiteral("Q1-1.mid"));
         return throws([&] { GridFile::save(d.path("Questions01.zav"), table); });
     }},
    {"a MIDI file", "song.mid", "old midi",
     [](const TestFolder& d) {
         MidiWriter midi;
         midi.addTrack();
         return throws([&] { midi.save(d.path("song.mid")); });
     }},
    {"a WAV file", "take.wav", "old wav",
     [](const TestFolder& d) {
         AudioBuffer audio;
         audio.left = {0.5f, -0.5f};
         audio.right = {0.25f, 0.0f};
         return throws([&] { audio.writeWav(d.path("take.wav")); });
     }},
};

// A folder with the file the write replaces and the score file it is about.
void prepare(const TestFolder& dir, const WritePath& path)
{
    dir.write("Anna.rtf", "{\\rtf1 old}");
    dir.write(path.file, path.before);
}

// The folder's files but the lock files, which stay once made.
QStringList entries(const TestFolder& dir)
{
    // QDir::Hidden brings in dot files, so .hidden itself and a leftover temporary file with such
    // a name are listed too. The list comes sorted by name, so two calls can be compared directly.
    QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    files.removeIf([](const QString& name) { return name.endsWith(QStringLiteral(".lock")); });
    return files;
}

class WritePathsTest : public ::testing::Test {
protected:
    // The fault is static state that outlives a test; clearing it here also covers a test that an
    // ASSERT ended early.
    void TearDown() override { CheckedFile::injectFault({}); }
};

TEST_F(WritePathsTest, EveryWriteFailingAtEveryStepKeepsTheOldFileAndSaysSo)
{
    for (const WritePath& path : kPaths) {
        int steps = 0;
        {
            TestFolder dir;
            prepare(dir, path);
            CheckedFile::injectFault({});
            ASSERT_TRUE(path.write(dir)) << path.what;
            // The loop below takes its range from this faultless run: if it counts 6 steps, steps
            // 1 to 5 are made to fail.
            steps = CheckedFile::stepsTaken();
            ASSERT_NE(dir.read(path.file), path.before) << path.what << ": the write changes the file";
        }
        // Every step up to the rename; the folder's sync after it is the last.
        for (int step = 1; step < steps; ++step) {
            TestFolder dir;
            prepare(dir, path);
            // Taken after prepare, so a temporary file that a failed write left behind shows up as
            // a difference.
            const QStringList before = entries(dir);
            CheckedFile::injectFault(Fault::failing(step, ENOSPC));
            EXPECT_FALSE(path.write(dir)) << path.what << ", step " << step;
            EXPECT_EQ(dir.read(path.file), path.before) << path.what << ", step " << step;
            EXPECT_EQ(entries(dir), before) << path.what << ", step " << step;
        }
    }
}

// The lines of a hidden listing that may stand after any crash: the other
// names in their order, and Anna's at most once.
bool consistentListing(const QByteArray& listing)
{
    // A text that ends in a newline splits into its lines and an empty last piece. A listing cut
    // off in the middle of "notes.txt" has "not" or the like as its last piece and is refused; an
    // empty listing fails the final comparison.
    QList<QByteArray> lines = listing.split('\n');
    if (lines.isEmpty() || !lines.takeLast().isEmpty())
        return false;  // every line whole
    if (lines.count("Anna.rtf") > 1)
        return false;
    lines.removeAll("Anna.rtf");
    return lines == QList<QByteArray>{"Bob.rtf", "notes.txt"};
}

TEST_F(WritePathsTest, AScoreFileUpdateKilledBetweenAnyTwoStepsLeavesOneWholeFile)
{
    const QByteArray oldFile = "{\\rtf1 old contents}";
    const QByteArray newFile = "{\\rtf1 new contents, a longer one}";
    const auto setUp = [&](const TestFolder& dir) {
        const QString path = dir.write("Anna.rtf", oldFile);
        dir.write(".hidden", "Bob.rtf\nnotes.txt\n");
        ScoreFile::setAttributes(path, true, true);
        return path;
    };
    // What the program does to store a score file.
    const auto update = [&](const QString& path) {
        // Between this call and the last one Anna.rtf may be missing from the listing, which is
        // why consistentListing accepts it there once or not at all.
        ScoreFile::setAttributes(path, false, false);
        ScoreFile::writeAtomically(path, newFile);
        ScoreFile::setAttributes(path, true, true);
    };
    int steps = 0;
    {
        TestFolder dir;
        const QString path = setUp(dir);
        CheckedFile::injectFault({});
        update(path);
        steps = CheckedFile::stepsTaken();
        ASSERT_EQ(dir.read("Anna.rtf"), newFile);
    }
    // Three writes of at least six steps each make 18; a smaller count would mean the kills below
    // miss part of the update.
    ASSERT_GE(steps, 3 * 6) << "two listing writes and the file's own";

    int sawOld = 0;
    int sawNew = 0;
    // The round past the last step is not killed: with 18 steps, rounds 1 to 18 must end in
    // SIGKILL and round 19 must exit with 0, which shows that the count covered the whole update.
    for (int step = 1; step <= steps + 1; ++step) {
        TestFolder dir;
        const QString path = setUp(dir);
        // The kill must hit a process other than the test's own. The child shares the folder on
        // disk, but its fault stays in its own memory, so the next setUp runs without one.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CheckedFile::injectFault(Fault::killing(step));
            // An exception gives exit status 2, which neither check below accepts. _exit skips
            // destructors and exit handlers, so the child doesn't tear down objects the parent
            // still uses, such as the folder.
            try {
                update(path);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (step <= steps)
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "step " << step;
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "step " << step;

        const QByteArray file = dir.read("Anna.rtf");
        EXPECT_TRUE(file == oldFile || file == newFile) << "step " << step << ": " << file.toStdString();
        sawOld += file == oldFile;
        sawNew += file == newFile;
        EXPECT_TRUE(consistentListing(dir.read(".hidden"))) << "step " << step << ": " << dir.read(".hidden").toStdString();
    }
    // Both outcomes must turn up, or the kills would all have fallen on one side of the file's
    // replacement.
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
}

}
