// The listening aids heard through a real sound server (PulseAudio with a
// null sink, started by scripts/start-pulse.sh): the main window plays
// through the program's own engine on the server, a bar is double-clicked
// and the question played slower, and the sink's monitor is recorded and
// compared with what the question's file plays.

#include "MonitorRecorder.h"
#include "SoundCheck.h"
#include "SoundFixture.h"
#include "SoundServer.h"

#include "course/QuestionMidi.h"

#include "app/ListeningAids.h"
#include "app/TfrmFilePlayer.h"
#include "controls/QuibBtn1.h"
#include "controls/impgrid.h"
#include "playback/PlaybackEngine.h"
#include "support/FixtureCourse.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>

namespace {

using namespace std::chrono_literals;
using SoundFixture::Audible;
using SoundFixture::waitFor;

// I IV V I in C at 180 bpm, as the course voices it: bars of 1333 ms, the
// last chord held two bars.
constexpr int kBpm = 180;
const std::vector<Harmony::Chord> kChords{Harmony::Chord::I, Harmony::Chord::IV, Harmony::Chord::V, Harmony::Chord::I};

double rmsDbfs(const AudioBuffer& a, std::int64_t begin, std::int64_t end)
{
    double sum = 0;
    std::int64_t n = 0;
    for (std::int64_t f = std::max<std::int64_t>(0, begin); f < std::min(end, a.frames()); ++f, ++n)
        sum += 0.5 * (double(a.left[size_t(f)]) * a.left[size_t(f)] + double(a.right[size_t(f)]) * a.right[size_t(f)]);
    return n ? 10 * std::log10(sum / double(n) + 1e-20) : -200;
}

class ListeningSound : public ::testing::Test {
protected:
    void SetUp() override
    {
        VORELLE_START_SOUND_SERVER(server_);
        qputenv("PULSE_SERVER", server_.address().toUtf8());
        voiced_ = Voicer().voice(kChords, ChordTables::Key::C, 72);
        const QByteArray midi = QuestionMidi::build(voiced_, ChordTables::Key::C, kBpm, "question");
        const auto questions = FixtureCourse::simpleQuestions(QStringLiteral("Questions01"), 2,
                                                              {"I", "IV", "V", "I", "I", "I", "I", "I"});
        FixtureCourse::writeQuestionFile(dir_.path(), QStringLiteral("Questions01"), questions, true);
        for (const auto& q : questions) {
            QFile f(dir_.path(QStringLiteral("ChordQuests/") + q.midi));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(midi) == midi.size());
        }
        PlaybackEngine::Options o;
        o.drivers = {QStringLiteral("pulseaudio")};
        engine_ = PlaybackEngine::create(o);
        engine_->waitUntilReady();
        ASSERT_EQ(engine_->outputName(), QStringLiteral("pulseaudio"));

        TfrmFilePlayer::Options w;
        w.installFolder = dir_.path();
        w.privateFolder = dir_.path();
        w.dialogs = &dialogs_;
        w.engine = engine_;
        w.openDocument = [](const QString&) { return true; };
        window_ = std::make_unique<TfrmFilePlayer>(std::move(w));
        window_->show();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        window_.reset();
        QApplication::processEvents();
    }

    // Waits for the player to finish and the sound to die away.
    void waitForTheEnd()
    {
        ASSERT_TRUE(waitFor([&] { return !engine_->isPlaying(); }, 30s)) << "the song did not end";
        EXPECT_TRUE(waitFor([&] { return engine_->isOutputResting(); }, 10s)) << "the sound never died away";
    }

    SoundServer server_{SoundServer::Kind::PulseAudio, SoundFixture::serverFolder(QStringLiteral("listening"))};
    TestFolder dir_;
    ScriptedDialogs dialogs_;
    std::shared_ptr<PlaybackEngine> engine_;
    std::unique_ptr<TfrmFilePlayer> window_;
    std::vector<Voicing> voiced_;
};

} // namespace

TEST_F(ListeningSound, ADoubleClickedBarSoundsItsChordForItsLength)
{
    TfrmFilePlayer& w = *window_;
    w.ShowAns->Click();  // checked: the solution row shows
    QApplication::processEvents();
    ASSERT_FALSE(w.DisplayAns->isHidden());

    MonitorRecorder recorder(server_.address());
    const std::int64_t from = recorder.frames();
    QTest::mouseDClick(w.DisplayAns, Qt::LeftButton, {}, w.DisplayAns->CellRect(2, 0).center());
    ASSERT_TRUE(waitFor([&] { return recorder.soundAt(from, Audible).has_value(); }, 10s)) << "nothing was heard";
    waitForTheEnd();
    const AudioBuffer heard = recorder.recording();
    heard.writeWav(QStringLiteral(VORELLE_SOUND_OUT "/listening-bar.wav"));

    const int rate = heard.sampleRate;
    const std::int64_t bar = std::int64_t(rate) * 4 * 60 / kBpm;
    const std::int64_t onset = heard.firstFrameAbove(Audible, from);
    ASSERT_GE(onset, 0);
    // Bar 3 is V: G B D, heard through its bar.
    const std::vector<int> top = SoundCheck::strongestPitchClasses(heard, onset + bar / 4, onset + 3 * bar / 4, 3);
    EXPECT_EQ(QSet<int>(top.begin(), top.end()), (QSet<int>{7, 11, 2}));
    // It sounds to the bar's end and then dies away: no next chord follows.
    const double lastTenth = rmsDbfs(heard, onset + bar - bar / 10, onset + bar);
    const double afterwards = rmsDbfs(heard, onset + bar + rate / 4, onset + bar + rate / 2);
    const double whole = rmsDbfs(heard, onset, onset + bar);
    std::cout << "bar: " << whole << " dBFS over the bar, " << lastTenth << " in its last tenth, " << afterwards
              << " a quarter second after its end\n";
    EXPECT_GT(lastTenth, whole - 15) << "the bar stopped early";
    EXPECT_LT(afterwards, lastTenth - 10) << "the sound went on after the bar";
    const std::int64_t after = heard.firstFrameAbove(Audible, onset + bar + rate);
    EXPECT_LT(after, 0) << "sound a second after the bar, at frame " << after - onset;
}

TEST_F(ListeningSound, TheSlowerPlaysBarsAreFourThirdsAsLong)
{
    MonitorRecorder recorder(server_.address());
    // The same notes at three quarters of the tempo: 135 bpm, each chord
    // within 2 % of its bar's length, with its own pitch classes.
    const MidiFile slower = MidiFile::parse(QuestionMidi::build(voiced_, ChordTables::Key::C, kBpm * 3 / 4, "slower"),
                                            QStringLiteral("slower.mid"));
    int passes = 0;
    const QStringList problems = SoundFixture::checkedPass(
        [&] {
            const std::int64_t from = recorder.frames();
            window_->Listening->PlaySlower->trigger();
            if (!waitFor([&] { return recorder.soundAt(from, Audible).has_value(); }, 10s))
                return QStringList{QStringLiteral("nothing was heard")};
            waitForTheEnd();
            const AudioBuffer heard = recorder.recording();
            heard.writeWav(QStringLiteral(VORELLE_SOUND_OUT "/listening-slower.wav"));
            return SoundCheck::compare(heard, slower, from, 0.02);
        },
        [&] { return engine_->outputUnderflows(); }, &passes);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("; ")).toStdString();
    // Each pass is a hearing of the question.
    EXPECT_EQ(window_->state.QuestionHearings, passes);
}
