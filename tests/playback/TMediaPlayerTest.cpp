/*
 * Drives TMediaPlayer through its public calls and its buttons, on an engine whose clock moves
 * only when a test advances it, so positions can be compared to the millisecond. Most tests open a
 * generated progression with two seconds to a bar, perform an action, advance the clock and read
 * Position. The last two build their own engines to check what the player reports when there is no
 * sound device or no SoundFont.
 */
#include "SmfBuilder.h"

#include "playback/TMediaPlayer.h"
#include "support/TestFiles.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A player over an engine whose clock the test moves; no SoundFont.
struct ManualPlayer {
    // Has to stay above player: members are initialised in the order they are declared, and the
    // player's initialiser uses the engine.
    std::shared_ptr<PlaybackEngine> engine = PlaybackEngine::createManual();
    TMediaPlayer player{nullptr, engine};
    TestFolder dir;

    // Opens a file of `bars` two-second bars.
    void open(int bars = 2)
    {
        // The name has to be set before Open, which reads the file it points to.
        player.setFileName(dir.write(QStringLiteral("q.mid"), pianoProgression(bars)));
        player.Open();
        player.setTimeFormatMilliseconds();
    }
};

// Runs f and returns the message of the EMCIDeviceError it throws. If nothing is thrown, the
// marker returned at the end matches no expected message, so the comparison fails visibly. Other
// exception types are not caught and fail the test themselves.
QString errorText(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EMCIDeviceError& e) {
        return QString::fromStdString(e.what());
    }
    return QStringLiteral("<no EMCIDeviceError>");
}

} // namespace

TEST(TMediaPlayer, StartsAsTheFormHasIt)
{
    ManualPlayer p;
    EXPECT_EQ(p.player.FileName(), QStringLiteral("*.mid"));
    EXPECT_FALSE(p.player.isOpen());
    EXPECT_EQ(p.player.sizeHint(), QSize(85, 30));
    const auto buttons = p.player.findChildren<QToolButton*>();
    // Fatal on purpose, since the lines below index the list. They also fix the order of the
    // buttons as Play, Stop, Prev, on which the later button tests rely.
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0]->toolTip(), QStringLiteral("Play"));
    EXPECT_EQ(buttons[1]->toolTip(), QStringLiteral("Stop"));
    EXPECT_EQ(buttons[2]->toolTip(), QStringLiteral("Prev"));
}

TEST(TMediaPlayer, EverythingButPositionAndCloseNeedsAnOpenFile)
{
    ManualPlayer p;
    const QString none = QStringLiteral("No MCI device open");
    EXPECT_EQ(errorText([&] { p.player.Length(); }), none);
    EXPECT_EQ(errorText([&] { p.player.setPosition(10); }), none);
    EXPECT_EQ(errorText([&] { p.player.Stop(); }), none);
    EXPECT_EQ(errorText([&] { p.player.performAction(TMediaPlayer::btPlay); }), none);
    EXPECT_EQ(errorText([&] { p.player.performAction(TMediaPlayer::btStop); }), none);
    EXPECT_EQ(errorText([&] { p.player.performAction(TMediaPlayer::btPrev); }), none);
    EXPECT_EQ(p.player.Position(), 0);
    EXPECT_NO_THROW(p.player.setTimeFormatMilliseconds());
    EXPECT_NO_THROW(p.player.Close());

    // The same after a file was open and closed again.
    p.open();
    // Close must bring back the state from before the first Open: Length throws again, while
    // Position answers 0.
    p.player.Close();
    EXPECT_EQ(errorText([&] { p.player.Length(); }), none);
    EXPECT_EQ(p.player.Position(), 0);
}

TEST(TMediaPlayer, OpenReportsLengthAndStandsAtTheStart)
{
    ManualPlayer p;
    p.open(3);
    EXPECT_TRUE(p.player.isOpen());
    EXPECT_EQ(p.player.Length(), 6000);
    EXPECT_EQ(p.player.Position(), 0);
    p.engine->advanceMs(500);
    EXPECT_EQ(p.player.Position(), 0) << "a newly opened file is stopped";
}

TEST(TMediaPlayer, OpenErrorsNameTheFileAndLeaveNothingOpen)
{
    ManualPlayer p;
    // Opens a good file first, so that the failing Open has something it must close.
    p.open();
    const QString missing = p.dir.path(QStringLiteral("missing.mid"));
    p.player.setFileName(missing);
    EXPECT_EQ(errorText([&] { p.player.Open(); }),
              QStringLiteral("Cannot open \"%1\": the file does not exist").arg(missing));
    EXPECT_FALSE(p.player.isOpen()) << "Open closes the previous file first";

    // A complete 14-byte header whose format field is 2, so the refusal is about the format and
    // not about a truncated file. The length is passed because the literal contains zero bytes.
    const QString bad = p.dir.write(QStringLiteral("bad.mid"), QByteArray("MThd\0\0\0\x06\0\x02\0\x01\0\x60", 14));
    p.player.setFileName(bad);
    EXPECT_EQ(errorText([&] { p.player.Open(); }),
              QStringLiteral("\"%1\" is not a valid MIDI file: format 2 (independent sequences) is not supported").arg(bad));
    EXPECT_FALSE(p.player.isOpen());
    EXPECT_EQ(p.player.Position(), 0);
}

TEST(TMediaPlayer, PlayStopAndPlayAgainContinueFromThePosition)
{
    ManualPlayer p;
    p.open(2);
    p.player.performAction(TMediaPlayer::btPlay);
    p.engine->advanceMs(1500);
    EXPECT_EQ(p.player.Position(), 1500);
    p.player.Stop();
    // Time passing while stopped must not count: after 1500 ms of playing, the 700 ms here are
    // left out and the next 300 ms lead to 1800.
    p.engine->advanceMs(700);
    EXPECT_EQ(p.player.Position(), 1500);
    p.player.performAction(TMediaPlayer::btPlay);
    p.engine->advanceMs(300);
    EXPECT_EQ(p.player.Position(), 1800);
    p.player.performAction(TMediaPlayer::btStop);
    p.engine->advanceMs(300);
    EXPECT_EQ(p.player.Position(), 1800);
}

TEST(TMediaPlayer, SeekKeepsPlayingOrStoppedAsItWas)
{
    ManualPlayer p;
    p.open(2);
    p.player.setPosition(2500);
    EXPECT_EQ(p.player.Position(), 2500) << "a seek shows at once";
    p.engine->advanceMs(400);
    EXPECT_EQ(p.player.Position(), 2500) << "a seek starts nothing";

    p.player.performAction(TMediaPlayer::btPlay);
    p.engine->advanceMs(100);
    p.player.setPosition(1000);
    EXPECT_EQ(p.player.Position(), 1000);
    p.engine->advanceMs(250);
    EXPECT_EQ(p.player.Position(), 1250) << "a seek stops nothing";

    // Tries values on both sides of each end of the 4000 ms file: -5 must become 0 and 99999 must
    // become 4000.
    for (qint64 ms : {qint64(-5), qint64(0), qint64(1), qint64(3999), qint64(4000), qint64(99999)}) {
        // The player is still playing when the loop begins. Without this Stop, the 10 ms advanced
        // below would be added to the position.
        p.player.Stop();
        p.player.setPosition(ms);
        p.engine->advanceMs(10);
        EXPECT_EQ(p.player.Position(), std::clamp<qint64>(ms, 0, 4000)) << ms;
    }
}

TEST(TMediaPlayer, TheEndRestsAtLengthAndPlayStartsAgain)
{
    ManualPlayer p;
    p.open(1);
    p.player.performAction(TMediaPlayer::btPlay);
    // Goes 500 ms past the end of a 2000 ms file; the position must stop at the length and the
    // engine must stop playing by itself.
    p.engine->advanceMs(2500);
    EXPECT_EQ(p.player.Position(), 2000);
    EXPECT_FALSE(p.engine->isPlaying());
    p.engine->advanceMs(100);
    EXPECT_EQ(p.player.Position(), 2000);

    // A seek after the end does not start it again; Play at the end does,
    // from the beginning.
    p.player.performAction(TMediaPlayer::btPlay);
    // Read before the clock moves again, so it shows that Play itself went back to the start.
    EXPECT_EQ(p.player.Position(), 0);
    p.engine->advanceMs(600);
    EXPECT_EQ(p.player.Position(), 600);
    EXPECT_TRUE(p.engine->isPlaying());
}

TEST(TMediaPlayer, PrevRewindsToTheStart)
{
    ManualPlayer p;
    p.open(2);
    p.player.performAction(TMediaPlayer::btPlay);
    p.engine->advanceMs(1200);
    // Pressed while playing, Prev changes the position only. The second press below comes after
    // Stop, and there the clock must not move the position.
    p.player.performAction(TMediaPlayer::btPrev);
    EXPECT_EQ(p.player.Position(), 0);
    p.engine->advanceMs(100);
    EXPECT_EQ(p.player.Position(), 100) << "playing goes on from the start";
    p.player.Stop();
    p.player.performAction(TMediaPlayer::btPrev);
    p.engine->advanceMs(100);
    EXPECT_EQ(p.player.Position(), 0);
}

TEST(TMediaPlayer, OpeningAnotherFileStopsAndResets)
{
    ManualPlayer p;
    p.open(2);
    p.player.performAction(TMediaPlayer::btPlay);
    p.engine->advanceMs(1000);
    p.player.setFileName(p.dir.write(QStringLiteral("other.mid"), pianoProgression(4)));
    // The first file is still playing and neither Stop nor Close is called, so Open alone has to
    // end the playback and reset the position.
    p.player.Open();
    EXPECT_EQ(p.player.Length(), 8000);
    EXPECT_EQ(p.player.Position(), 0);
    p.engine->advanceMs(500);
    EXPECT_EQ(p.player.Position(), 0);
    EXPECT_FALSE(p.engine->isPlaying());
}

TEST(TMediaPlayer, APressEmitsTheEventAndLeavesTheActionToTheWindow)
{
    ManualPlayer p;
    p.open(2);
    p.player.show();
    QSignalSpy spy(&p.player, &TMediaPlayer::buttonPressed);
    const auto buttons = p.player.findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 3);

    QTest::mouseClick(buttons[0], Qt::LeftButton);
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    // Key events go to the button itself, which gets the focus first so that the space bar presses
    // it as it would for a user.
    buttons[2]->setFocus();
    QTest::keyClick(buttons[2], Qt::Key_Space);
    p.player.click(TMediaPlayer::btPlay);

    // Two mouse clicks, one key press and one call of click must each give exactly one signal, in
    // that order.
    ASSERT_EQ(spy.count(), 4);
    EXPECT_EQ(spy[0][0].value<TMediaPlayer::Button>(), TMediaPlayer::btPlay);
    EXPECT_EQ(spy[1][0].value<TMediaPlayer::Button>(), TMediaPlayer::btStop);
    EXPECT_EQ(spy[2][0].value<TMediaPlayer::Button>(), TMediaPlayer::btPrev);
    EXPECT_EQ(spy[3][0].value<TMediaPlayer::Button>(), TMediaPlayer::btPlay);
    p.engine->advanceMs(500);
    EXPECT_EQ(p.player.Position(), 0) << "the player itself did not play";
    EXPECT_FALSE(p.engine->isPlaying());

    // The window's way: the event, then the action.
    QStringList order;
    // The handler runs directly inside the emitting call, so both entries are in the list when
    // mouseClick returns. The first must show the engine still at rest, the second must show it
    // playing.
    QObject::connect(&p.player, &TMediaPlayer::buttonPressed, [&](TMediaPlayer::Button b) {
        order << QStringLiteral("event playing=%1").arg(p.engine->isPlaying());
        p.player.performAction(b);
        order << QStringLiteral("action playing=%1").arg(p.engine->isPlaying());
    });
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_EQ(order, (QStringList{QStringLiteral("event playing=0"), QStringLiteral("action playing=1")}));
}

TEST(TMediaPlayer, ADisabledPlayerIgnoresInput)
{
    ManualPlayer p;
    p.player.show();
    p.player.setEnabled(false);
    QSignalSpy spy(&p.player, &TMediaPlayer::buttonPressed);
    for (QToolButton* b : p.player.findChildren<QToolButton*>()) {
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::keyClick(b, Qt::Key_Space);
    }
    EXPECT_EQ(spy.count(), 0);
    // The same click must work once the player is enabled again; this shows that the zero above
    // came from the disabled state and not from a click that missed.
    p.player.setEnabled(true);
    QTest::mouseClick(p.player.findChildren<QToolButton*>().at(0), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
}

TEST(TMediaPlayer, NoSoundDeviceIsReportedOncePerRun)
{
    // Drivers that cannot open: the silent output takes over.
    PlaybackEngine::Options o;
    // The notice is given once per run, not once per engine or player, so this test relies on no
    // earlier test in the same process having caused it.
    o.synth = PlaybackEngine::Synth::None;
    o.drivers = {QStringLiteral("no-such-driver")};
    auto first = PlaybackEngine::create(o);
    TMediaPlayer a(nullptr, first);
    QSignalSpy spyA(&a, &TMediaPlayer::audioUnavailable);
    // The player and the spy exist before this wait, so a notice sent during start-up is not
    // missed. Events are then processed so that queued signals arrive before the count is read.
    first->waitUntilReady();
    EXPECT_EQ(first->outputName(), QStringLiteral("silent"));
    QCoreApplication::processEvents();
    ASSERT_EQ(spyA.count(), 1);
    EXPECT_TRUE(spyA[0][0].toString().startsWith(QStringLiteral("No sound device could be opened")));

    auto second = PlaybackEngine::create(o);
    TMediaPlayer b(nullptr, second);
    QSignalSpy spyB(&b, &TMediaPlayer::audioUnavailable);
    second->waitUntilReady();
    QCoreApplication::processEvents();
    // The second engine fails in the same way as the first, yet its player must stay silent.
    EXPECT_EQ(spyB.count(), 0);
}

TEST(TMediaPlayer, PlayWithoutASoundFontSaysWhatToInstall)
{
    PlaybackEngine::Options o;
    o.output = PlaybackEngine::Output::Manual;
    // Neither path exists. Both have to appear in the message, in this order.
    o.soundFonts = {QStringLiteral("/nonexistent/a.sf2"), QStringLiteral("/nonexistent/b.sf2")};
    auto engine = PlaybackEngine::create(o);
    TMediaPlayer player(nullptr, engine);
    TestFolder dir;
    player.setFileName(dir.write(QStringLiteral("q.mid"), pianoProgression(1)));
    EXPECT_NO_THROW(player.Open()) << "opening needs no synthesizer";
    EXPECT_EQ(player.Length(), 2000);
    // Only Play depends on the SoundFont: Open and Length have worked just before, and Stop must
    // not throw afterwards.
    EXPECT_EQ(errorText([&] { player.performAction(TMediaPlayer::btPlay); }),
              QStringLiteral("No General MIDI SoundFont is installed (looked for /nonexistent/a.sf2 and "
                             "/nonexistent/b.sf2); install the package fluid-soundfont-gm"));
    EXPECT_FALSE(engine->isPlaying());
    EXPECT_NO_THROW(player.performAction(TMediaPlayer::btStop));
}
