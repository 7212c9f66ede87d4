// A teacher's set, written by the command into a scratch installation
// folder, practised in the window as the student does: File > Open, play,
// answer, check.

#include "CommandRun.h"
#include "WindowFixture.h"
#include "controls/impgrid.h"
#include "playback/TMediaPlayer.h"
#include "questions/GridFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTextEdit>

namespace {

TEST_F(WindowTest, ATeachersSetOpensWithFileOpenAndScoresARightAnswer)
{
    writeFiles();
    const CommandRun r = runCommand({"--name", "Week3", "--folder", folder(), "--key", "Bb Maj,E Maj", "--chords",
                                     "I,IV,V,vi,ii", "--count", "16", "--seed", "42"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    TfrmFilePlayer& w = start();
    dialogs.choose(folder(QStringLiteral("ChordQuests/Week3.zav")));
    w.Open1->trigger();
    EXPECT_EQ(box(w.FileName), QStringLiteral("Week3"));
    EXPECT_EQ(w.QuestAns->RowCount(), 16);
    EXPECT_EQ(w.state.QuestionOrder.size(), 16);
    EXPECT_EQ(box(w.Items), QStringLiteral("1"));
    const int row = w.state.CurrentRow;
    EXPECT_EQ(w.txtFilename->text(), w.QuestAns->Cells(9, row));
    EXPECT_TRUE(w.txtFilename->text().endsWith(QStringLiteral("Maj  I, ii, IV, V, vi"))) << w.txtFilename->text().toStdString();
    // Its MIDI file is found where the program looks for it.
    EXPECT_EQ(w.mmPlayer->FileName(), folder(QStringLiteral("ChordQuests/")) + w.QuestAns->Cells(0, row));
    EXPECT_TRUE(w.mmPlayer->isOpen());
    EXPECT_GT(w.mmPlayer->Length(), 0);

    play();
    answerCurrent();
    check();
    EXPECT_EQ(w.state.CheckedCount, 1);
    EXPECT_EQ(w.state.CorrectChords, 7);
    EXPECT_EQ(box(w.Score), QStringLiteral("100.00%"));
}

}

namespace {

// The README's "Give a set to a class", tried as written: its commands run
// in a shell with the class folder and the home folder in a scratch area,
// then the set opened in the window both ways it names.
class GiveASetToAClass : public WindowTest {
protected:
    QStringList commands()
    {
        QFile f(QStringLiteral(VORELLE_SOURCE_DIR "/README.md"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QString text = QString::fromUtf8(f.readAll());
        const qsizetype start = text.indexOf(QStringLiteral("### Give a set to a class"));
        const qsizetype end = text.indexOf(QStringLiteral("\n## "), start);
        QStringList out;
        bool inBlock = false;
        for (const QString& line : text.mid(start, end - start).split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("```")))
                inBlock = !inBlock;
            else if (inBlock)
                out << line;
        }
        return out;
    }

    // Runs one line in a shell as the teacher or the student would, with
    // /srv/class standing for the class folder.
    int shell(const QString& line, const QString& home)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("PATH"),
                   QFileInfo(QStringLiteral(VORELLE_QUESTIONS_COMMAND)).absolutePath() + QLatin1Char(':') +
                       env.value(QStringLiteral("PATH")));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                       QString(line).replace(QStringLiteral("/srv/class"), folder(QStringLiteral("class")))});
        p.waitForFinished(120000);
        output += QString::fromLocal8Bit(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    QString output;
};

TEST_F(GiveASetToAClass, TheReadmesStepsRunAsWrittenAndTheSetPlaysBothWays)
{
    writeFiles();
    userFolder = folder(QStringLiteral("home/.local/share/Vorelle"));
    const QStringList lines = commands();
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    ASSERT_TRUE(QDir().mkpath(folder(QStringLiteral("class"))));

    // The teacher writes the set into the class folder.
    ASSERT_EQ(shell(lines[0], folder(QStringLiteral("home"))), 0) << output.toStdString();
    const QString shared = folder(QStringLiteral("class/ChordQuests/"));
    ASSERT_TRUE(QFileInfo(shared + QStringLiteral("Class1.zav")).isFile()) << output.toStdString();
    ASSERT_TRUE(QFileInfo(shared + QStringLiteral("Class1_10.mid")).isFile());

    // A student opens it there with File > Open: it plays from beside it.
    TfrmFilePlayer& w = start();
    dialogs.choose(shared + QStringLiteral("Class1.zav"));
    w.Open1->trigger();
    processEvents();
    EXPECT_EQ(box(w.FileName), QStringLiteral("Class1"));
    EXPECT_TRUE(w.mmPlayer->FileName().startsWith(shared)) << w.mmPlayer->FileName().toStdString();
    EXPECT_TRUE(w.mmPlayer->isOpen());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();

    // Or the set is copied into the student's own sets, where File > Open
    // then starts.
    ASSERT_EQ(shell(lines[1], folder(QStringLiteral("home"))), 0) << output.toStdString();
    ASSERT_EQ(shell(lines[2], folder(QStringLiteral("home"))), 0) << output.toStdString();
    const QString own = userFolder + QStringLiteral("/ChordQuests/");
    EXPECT_EQ(QDir(own).entryList(QDir::Files).size(), 11);
    QDir(folder(QStringLiteral("class"))).removeRecursively();
    dialogs.choose(own + QStringLiteral("Class1.zav"));
    w.Open1->trigger();
    processEvents();
    EXPECT_EQ(dialogs.shown().back().open.initialFolder + QLatin1Char('/'), own);
    EXPECT_TRUE(w.mmPlayer->FileName().startsWith(own)) << w.mmPlayer->FileName().toStdString();
    EXPECT_TRUE(w.mmPlayer->isOpen());
}

}
