// A long practice session through the window: 1,000 questions of the built
// course presented, played to their end on the caller-driven output (no real
// time passes, nothing is heard), answered with the chord buttons, checked
// and scored, a new question file after every pass. Prints the growth of the
// resident memory after a warm-up and the time a question takes.

#include "app/Dialogs.h"
#include "app/TfrmFilePlayer.h"
#include "controls/Gradbtn.h"
#include "controls/QuibBtn1.h"
#include "controls/impgrid.h"
#include "playback/PlaybackEngine.h"
#include "playback/TMediaPlayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

constexpr int kQuestions = 1000;
constexpr int kWarmUp = 100;

// Answers every box as a student going on would: Yes where it is offered
// (on to the next file), else OK; remembers anything unexpected.
class GoOnDialogs : public Dialogs {
public:
    int message(const Message& m) override
    {
        if (!m.text.startsWith(QStringLiteral("Last question.")))
            unexpected << m.text;
        return (m.buttons & Yes) ? Yes : Ok;
    }
    std::optional<QString> input(const Input& in) override
    {
        unexpected << in.prompt;
        return std::nullopt;
    }
    std::optional<QString> openFile(const OpenFile&) override
    {
        unexpected << QStringLiteral("a file dialog");
        return std::nullopt;
    }
    void showModal(QDialog&) override { unexpected << QStringLiteral("a modal window"); }

    QStringList unexpected;
};

double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The current question's solution, entered with the buttons whose captions
// say it in the current answer mode.
bool answer(TfrmFilePlayer& w)
{
    const auto mode = w.answerMode();
    const auto captions = w.chordCaptions();
    for (int c = 0; c < 8; ++c) {
        const QString want = ChordTables::translate(w.QuestAns->Cells(c + 1, w.state.CurrentRow), mode, captions);
        int button = -1;
        for (int b = 0; b < ChordTables::kButtons && button < 0; ++b)
            if (w.chordButtons[size_t(b)]->isVisible() && captions[size_t(b)] == want)
                button = b;
        if (button < 0)
            return false;
        emit w.chordButtons[size_t(button)]->clicked();
    }
    return true;
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // The made-up checks go to a record of their own, never to a real
    // student's (nor the build folder's).
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "soak: no scratch folder: %s\n", qPrintable(scratch.errorString()));
        return 1;
    }
    GoOnDialogs dialogs;
    auto engine = PlaybackEngine::createManual();
    TfrmFilePlayer::Options o;
    o.installFolder = QStringLiteral(VORELLE_INSTALL_DIR);
    o.userFolder = scratch.path();
    o.privateFolder = scratch.path();
    o.dialogs = &dialogs;
    o.engine = engine;
    TfrmFilePlayer w(std::move(o));
    w.show();
    settle();

    double warmRss = 0;
    double peakRss = 0;
    qint64 warmNs = 0;
    std::clock_t warmCpu = 0;
    int unanswered = 0;
    int playedThrough = 0;
    int scoredFull = 0;
    int files = 1;
    QString file = TfrmFilePlayer::boxText(w.FileName);
    QElapsedTimer clock;
    clock.start();
    for (int q = 1; q <= kQuestions; ++q) {
        w.mmPlayer->click(TMediaPlayer::btPlay);
        engine->advanceMs(engine->lengthMs() + 100);  // to the end of the progression
        settle();
        if (engine->lengthMs() > 0 && engine->positionMs() >= engine->lengthMs() && !engine->isPlaying())
            ++playedThrough;
        if (!answer(w))
            ++unanswered;
        w.ShowAns->Click();
        if (TfrmFilePlayer::boxText(w.Score) == QStringLiteral("100.00%"))
            ++scoredFull;
        emit w.NextQuest->clicked();
        settle();
        if (const QString now = TfrmFilePlayer::boxText(w.FileName); now != file) {
            file = now;
            ++files;
        }
        if (q == kWarmUp) {
            warmRss = residentMb();
            warmNs = clock.nsecsElapsed();
            warmCpu = std::clock();
        }
        if (q >= kWarmUp)
            peakRss = std::max(peakRss, residentMb());
    }
    const double endRss = residentMb();
    const double msPerQuestion = double(clock.nsecsElapsed() - warmNs) / 1e6 / (kQuestions - kWarmUp);
    const double cpuMsPerQuestion = double(std::clock() - warmCpu) * 1000.0 / CLOCKS_PER_SEC / (kQuestions - kWarmUp);

    std::printf("soak: %d questions through %d question files (%s at the end): %d played to their end, "
                "%d checked with the score at 100.00%%, %d not answerable, %lld unexpected boxes\n",
                kQuestions, files, qPrintable(file), playedThrough, scoredFull, unanswered,
                static_cast<long long>(dialogs.unexpected.size()));
    for (const QString& text : dialogs.unexpected)
        std::printf("  unexpected: %s\n", qPrintable(text));
    std::printf("resident memory after %d questions: %.1f MB; after %d: %.1f MB (peak %.1f MB)\n", kWarmUp, warmRss,
                kQuestions, endRss, peakRss);
    std::printf("growth after the warm-up: %.2f MB (goal: at most 2 MB)\n", endRss - warmRss);
    std::printf("time per question after the warm-up: %.2f ms (%.2f ms of processor time)\n", msPerQuestion,
                cpuMsPerQuestion);
    const bool asExpected = playedThrough == kQuestions && scoredFull == kQuestions && unanswered == 0
        && dialogs.unexpected.isEmpty();
    return asExpected ? 0 : 1;
}
