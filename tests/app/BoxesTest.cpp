// The real message boxes where closing them matters, and the order of the
// boxes at start-up.
#include "WindowFixture.h"

#include "app/QtDialogs.h"
#include "playback/PlaybackEngine.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

// Acts on the next modal box once it is up, from inside its own event loop.
// If the action leaves the box open, the box is ended with `fallback` so
// that the test goes on, and `stayedOpen` tells.
struct BoxCloser {
    BoxCloser(std::function<void(QMessageBox&)> act, QMessageBox::StandardButton fallbackButton)
        : action(std::move(act)), fallback(fallbackButton)
    {
    }

    std::function<void(QMessageBox&)> action;
    QMessageBox::StandardButton fallback;
    bool seen = false;
    bool stayedOpen = false;
    QString text;

    void arm(int triesLeft = 100)
    {
        QTimer::singleShot(0, [this, triesLeft] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                if (triesLeft > 0)
                    arm(triesLeft - 1);
                return;
            }
            seen = true;
            text = box->text();
            QPointer<QMessageBox> guard(box);
            action(*box);
            QApplication::processEvents();
            if (guard && guard->isVisible()) {
                stayedOpen = true;
                guard->button(fallback)->click();
            }
        });
    }
};

}  // namespace

TEST_F(WindowTest, ClosingEitherEndOfPassBoxGoesOnToTheNextFile)
{
    struct Case {
        const char* name;
        double score;
        QMessageBox::StandardButton fallback;
        std::function<void(QMessageBox&)> close;
    };
    const auto escape = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); };
    const auto closeButton = [](QMessageBox& box) { box.close(); };
    const Case cases[] = {
        {"above 90 percent, Escape", 95, QMessageBox::Retry, escape},
        {"above 90 percent, close button", 95, QMessageBox::Retry, closeButton},
        {"90 percent or less, Escape", 90, QMessageBox::Retry, escape},
        {"90 percent or less, close button", 50, QMessageBox::Retry, closeButton},
    };
    writeFiles(1, 2, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmFilePlayer::Options o;
        o.installFolder = folder();
        o.engine = PlaybackEngine::createManual();  // real boxes, no sound
        window = std::make_unique<TfrmFilePlayer>(std::move(o));
        window->show();
        QApplication::setActiveWindow(window.get());
        processEvents();
        ASSERT_EQ(box(window->FileName), "Questions01");
        window->state.ScorePercent = c.score;

        BoxCloser closer{c.close, c.fallback};
        closer.arm();
        next();  // the only question is the last
        ASSERT_TRUE(closer.seen);
        EXPECT_TRUE(closer.text.startsWith(c.score > 90 ? "Last question. Your score > 90%" : "Last Question. Your score < 90%"))
            << closer.text.toStdString();
        EXPECT_FALSE(closer.stayedOpen) << "the box could not be closed";
        EXPECT_EQ(box(window->FileName), "Questions02");
        window->close();
        window.reset();
        processEvents();
    }
}

TEST(QtDialogsTest, ClosingABoxWithoutAnEscapeButtonAnswersNoButton)
{
    QtDialogs dialogs(nullptr);
    for (const bool byEscape : {true, false}) {
        BoxCloser closer{[byEscape](QMessageBox& box) {
                             if (byEscape)
                                 QTest::keyClick(&box, Qt::Key_Escape);
                             else
                                 box.close();
                         },
                         QMessageBox::Yes};
        closer.arm();
        const int answer = dialogs.message({Dialogs::Kind::Information, {}, QStringLiteral("Go on?"),
                                            Dialogs::Yes | Dialogs::Retry, std::nullopt});
        EXPECT_FALSE(closer.stayedOpen) << (byEscape ? "Escape" : "close button");
        EXPECT_EQ(answer, Dialogs::NoButton) << (byEscape ? "Escape" : "close button");
    }
    // A box whose button stands for closing still answers with it.
    BoxCloser closer{[](QMessageBox& box) { box.close(); }, QMessageBox::Ok};
    closer.arm();
    EXPECT_EQ(dialogs.message({Dialogs::Kind::Plain, {}, QStringLiteral("Done."), Dialogs::Ok, std::nullopt}),
              Dialogs::Ok);
}

namespace {

// Scripted answers, given only after a pause in which the box's event loop
// turns, as a real modal box's does; records whether the main window stood
// when each box came.
class ModalDialogs : public ScriptedDialogs {
public:
    std::function<void()> whileOpen;
    std::function<bool()> windowStands;
    std::vector<bool> windowStood;

    int message(const Message& m) override
    {
        windowStood.push_back(windowStands && windowStands());
        if (whileOpen)
            whileOpen();
        return ScriptedDialogs::message(m);
    }
};

}  // namespace

TEST_F(WindowTest, TheNoSoundNoteWaitsUntilAFailedStartUpHasShownItsWindow)
{
    // No question folder, and a sound device that cannot be opened.
    PlaybackEngine::Options silent;
    silent.synth = PlaybackEngine::Synth::None;
    silent.drivers = {QStringLiteral("vorelle-test-no-such-driver")};
    const auto deviceless = PlaybackEngine::create(silent);

    ModalDialogs modal;
    modal.press(Dialogs::Ok).press(Dialogs::Ok);
    modal.whileOpen = [&] {
        // The engine looks for its device while the first box is up.
        deviceless->waitUntilReady();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    TfrmFilePlayer::Options o;
    o.installFolder = folder();
    o.dialogs = &modal;
    o.engine = deviceless;
    window = std::make_unique<TfrmFilePlayer>(std::move(o));
    modal.windowStands = [this] { return window && window->isVisible(); };
    processEvents();
    ASSERT_EQ(modal.messageTexts(), QStringList{"File not found."}) << "a second box came before the window";

    window->show();
    processEvents();
    const QStringList texts = modal.messageTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[1], deviceless->audioUnavailableMessage());
    EXPECT_EQ(modal.windowStood, (std::vector<bool>{false, true}));

    // Once per run.
    window->hide();
    window->show();
    processEvents();
    EXPECT_EQ(modal.messageTexts().size(), 2);
    window->close();
    window.reset();
}
