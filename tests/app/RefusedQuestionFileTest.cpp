// A question file refused near its end: the file and question shown before
// stay whole, and the question is still checked against its own chords.
#include "WindowFixture.h"

#include "controls/impgrid.h"

#include <QLineEdit>
#include <QTextEdit>

namespace {

QStringList tableOf(const Timpgrid& grid)
{
    QStringList cells;
    for (int c = 0; c <= 10; ++c)
        for (int r = 0; r <= 4; ++r)
            cells << grid.Cells(c, r);
    return cells;
}

}

TEST_F(WindowTest, AQuestionFileRefusedAtItsLastTitleLeavesTheQuestionTableWhole)
{
    writeFiles(3);
    TfrmFilePlayer& w = start();
    const QStringList before = tableOf(*w.QuestAns);
    const QString title = w.txtFilename->text();
    const QStringList order = w.state.QuestionOrder;

    // Four questions of other chords, the last title too long to show: the
    // refusal comes after the counts and every chord were read.
    QList<FixtureCourse::Question> questions =
        FixtureCourse::simpleQuestions(QStringLiteral("Late"), 4, {"I", "V", "V", "vi", "vi", "V", "V", "I"});
    questions[3].title = QString(300, u'x');
    FixtureCourse::writeQuestionFile(folder(), QStringLiteral("Late"), questions, true);
    const QString path = folder(QStringLiteral("ChordQuests/Late.zav"));
    dialogs.choose(path).press(Dialogs::Ok);
    w.Open1->trigger();
    processEvents();
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("The file \"%1\" has a cell of 300 characters in row 3, column 9; at most 200 fit there.")
                  .arg(path));

    EXPECT_EQ(w.QuestAns->RowCount(), 3);
    EXPECT_EQ(w.QuestAns->ColCount(), 10);
    EXPECT_EQ(tableOf(*w.QuestAns), before);
    EXPECT_EQ(w.txtFilename->text(), title);
    EXPECT_EQ(w.state.QuestionOrder, order);
    EXPECT_EQ(box(w.FileName), "Questions01");

    // The shown question's own chords, I V I V I V IV I, are all right.
    for (int button : {0, 4, 0, 4, 0, 4, 3, 0})
        pressChord(button);
    check();
    EXPECT_EQ(box(w.Score), "100.00%");
}
