// Keys held down: a held key is one press where a repeat would do harm.
#include "WindowFixture.h"

#include "controls/QuibBtn1.h"
#include "controls/impgrid.h"
#include "progress/ProgressLink.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

class HeldKeysTest : public WindowTest {
protected:
    // A key held down as the keyboard sends it: one press, `repeats`
    // auto-repeated presses, one release, to whichever control has the focus.
    void hold(int key, int repeats)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString();
        for (int i = 0; i <= repeats; ++i) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, i > 0);
            QApplication::sendEvent(QApplication::focusWidget(), &press);
            processEvents();
        }
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
        processEvents();
    }

    // Checks in the progress record, and how many of them scored.
    std::pair<int, int> recordedChecks()
    {
        // However long the record takes (a loaded machine, the sanitizers).
        window->progress().recorderWaitMs = -1;
        if (!window->progress().flush()) {
            ADD_FAILURE() << "the checks were not stored";
            return {-1, -1};
        }
        int all = -1;
        int scoring = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("held"));
            db.setDatabaseName(folder(QStringLiteral("statistics.sqlite")));
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("SELECT COUNT(*), SUM(first_check) FROM checks")) && q.next()) {
                    all = q.value(0).toInt();
                    scoring = q.value(1).toInt();
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("held"));
        return {all, scoring};
    }
};

}

TEST_F(HeldKeysTest, AHeldEnterChecksOnceAndTheRecordHasOneScoringCheck)
{
    writeFiles();
    TfrmFilePlayer& w = start();
    play();
    answerCurrent(2);
    w.ShowRes->setFocus();
    processEvents();

    hold(Qt::Key_Return, 25);
    EXPECT_EQ(w.ShowAns->Caption(), QStringLiteral("Hide Answer"));
    EXPECT_FALSE(w.DisplayAns->isHidden());
    EXPECT_EQ(w.state.CheckedCount, 1);
    EXPECT_EQ(w.state.ComparedChords, 7);
    EXPECT_EQ(recordedChecks(), std::make_pair(1, 1));

    // The next press is a press: it hides, and the one after checks again,
    // which the record keeps as a later check that does not score.
    hold(Qt::Key_Return, 0);
    EXPECT_EQ(w.ShowAns->Caption(), TfrmFilePlayer::kCheckAnswer);
    hold(Qt::Key_Return, 3);
    EXPECT_EQ(w.ShowAns->Caption(), QStringLiteral("Hide Answer"));
    EXPECT_EQ(w.state.ComparedChords, 7);
    EXPECT_EQ(recordedChecks(), std::make_pair(2, 1));
}

// Page Down and Page Up on the track bar with no file open: each press
// fails its seek and says so once, a held key included, as a press in the
// channel does.
TEST_F(HeldKeysTest, AFailedSeekFromTheKeyboardIsReportedOncePerPress)
{
    writeFiles(3, 2, 3);
    TfrmFilePlayer& w = start();
    QFile::remove(folder("ChordQuests/" + w.QuestAns->Cells(0, w.state.QuestionOrder[1].toInt())));
    dialogs.press(Dialogs::Ok);
    next();
    ASSERT_FALSE(w.mmPlayer->isOpen());
    // In the middle of the bar, a page from either end.
    ASSERT_EQ(w.trkProgress->maximum(), 2 * w.trkProgress->pageStep());
    {
        const QSignalBlocker quiet(w.trkProgress);
        w.trkProgress->setValue(w.trkProgress->pageStep());
    }
    w.trkProgress->setFocus();
    processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w.trkProgress);

    const qsizetype before = dialogs.messageTexts().size();
    for (int i = 0; i < 12; ++i)
        dialogs.press(Dialogs::Ok);
    hold(Qt::Key_PageUp, 0);
    // Its repeats would page on to the start and fail there again.
    hold(Qt::Key_PageDown, 4);
    hold(Qt::Key_PageUp, 0);
    const QStringList shown = dialogs.messageTexts().mid(before);
    EXPECT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.count(QStringLiteral("No MCI device open.")), shown.size());
    dialogs.clear();  // the answers queued for boxes that must not come
}
