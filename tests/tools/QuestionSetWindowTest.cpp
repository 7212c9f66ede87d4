// A teacher's set, written by the command into a scratch installation
// folder, practised in the window as the student does: File > Open, play,
// answer, check.

#include "CommandRun.h"
#include "WindowFixture.h"
#include "controls/impgrid.h"
#include "playback/TMediaPlayer.h"
#include "questions/GridFile.h"

#include <QLineEdit>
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
