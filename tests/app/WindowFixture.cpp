/*
 * Runs the main window for the tests on files in a scratch folder. A test writes its files first,
 * then start() builds the window over them with the fixture's dialogs, engine and clock, which the
 * test can still reach afterwards. The helpers then act through the window's own widgets and let
 * pending events run before they return, so a test can look at the result at once. TearDown() ends
 * the window and checks the scripted dialogs.
 */
#include "WindowFixture.h"

#include "controls/Gradbtn.h"
#include "controls/QuibBtn1.h"
#include "controls/impgrid.h"
#include "playback/PlaybackEngine.h"

#include <QApplication>
#include <QTextEdit>

void WindowTest::TearDown()
{
    if (window) {
        window->close();
        window.reset();
    }
    processEvents();
    // Checked after the close, so that an answer used while the window closes still counts as
    // used.
    EXPECT_TRUE(dialogs.allAnswersUsed()) << "answers left for dialogs that never came";
}

void WindowTest::writeFiles(int firstFileQuestions, int lastFile, int perFile)
{
    FixtureCourse::writeQuestionFile(folder(), QStringLiteral("Questions01"),
                                     FixtureCourse::simpleQuestions(QStringLiteral("Questions01"), firstFileQuestions));
    for (int f = 2; f <= lastFile; ++f) {
        // Padded to two digits: 2 gives "Questions02".
        const QString base = QStringLiteral("Questions%1").arg(f, 2, 10, QLatin1Char('0'));
        FixtureCourse::writeQuestionFile(folder(), base, FixtureCourse::simpleQuestions(base, perFile));
    }
}

TfrmFilePlayer& WindowTest::start()
{
    TfrmFilePlayer::Options o;
    o.installFolder = folder();
    o.userFolder = userFolder;
    // The record in the test's folder unless a test keeps it apart.
    o.privateFolder = privateFolder.isEmpty() ? folder() : privateFolder;
    o.dialogs = &dialogs;
    engine = PlaybackEngine::createManual();
    o.engine = engine;
    // Both lambdas read the fixture when called, so a test can change clock or documentOpens after
    // start().
    o.now = [this] { return clock; };
    o.openDocument = [this](const QString& path) {
        openedDocuments << path;
        return documentOpens;
    };
    o.defaultPrinter = printerLookup;
    o.naming = naming;
    window = std::make_unique<TfrmFilePlayer>(std::move(o));
    window->show();
    QApplication::setActiveWindow(window.get());
    processEvents();
    return *window;
}

void WindowTest::processEvents()
{
    // A handler run in one pass may post further events; the later passes pick those up.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void WindowTest::pressChord(int button)
{
    emit window->chordButtons[size_t(button)]->clicked();
    processEvents();
}

void WindowTest::play()
{
    window->mmPlayer->click(TMediaPlayer::btPlay);
    processEvents();
}

void WindowTest::check()
{
    window->ShowAns->Click();
    processEvents();
}

void WindowTest::next()
{
    emit window->NextQuest->clicked();
    processEvents();
}

void WindowTest::answerCurrent(int wrongChords)
{
    // The solution in the current vocabulary, entered with the buttons whose
    // captions match it.
    const auto mode = window->answerMode();
    const auto captions = window->chordCaptions();
    const int row = window->state.CurrentRow;
    for (int c = 0; c < 8; ++c) {
        const QString want =
            ChordTables::translate(window->QuestAns->Cells(c + 1, row), mode, captions);
        int button = -1;
        for (int b = 0; b < ChordTables::kButtons; ++b)
            if (window->chordButtons[size_t(b)]->isVisible() && captions[size_t(b)] == want) {
                button = b;
                break;
            }
        // A failure here returns from this function only: the remaining chords are not entered and
        // the calling test goes on.
        ASSERT_GE(button, 0) << "no button says " << want.toStdString();
        // The wrong chords come last: with wrongChords 2, c = 6 and 7 are wrong and 0 to 5 stay
        // right.
        if (c >= 8 - wrongChords) {
            // Any visible button with another caption makes the chord wrong.
            for (int b = 0; b < ChordTables::kButtons; ++b)
                if (window->chordButtons[size_t(b)]->isVisible() && captions[size_t(b)] != want) {
                    button = b;
                    break;
                }
        }
        pressChord(button);
    }
}

QString WindowTest::box(QTextEdit* e) const { return TfrmFilePlayer::boxText(e); }

QStringList WindowTest::answerRow() const
{
    QStringList row;
    for (int c = 0; c < 8; ++c)
        row << window->ShowRes->Cells(c, 0);
    return row;
}
