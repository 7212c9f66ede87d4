/*
 * Gives the sound tests a known song, a way to wait, a way to repeat disturbed passes and the
 * place to click in the program's window. Both songs come from build and can differ only in the
 * third bar. playButton uses waitFor to let the window settle before it measures a screenshot.
 */
#include "SoundFixture.h"

#include "SmfBuilder.h"

#include <QCoreApplication>
#include <QImage>
#include <cmath>
#include <iostream>
#include <thread>

namespace SoundFixture {

namespace {

constexpr int Chords[4][4] = {{48, 64, 67, 72}, {53, 65, 69, 72}, {55, 62, 67, 71}, {45, 64, 69, 72}};

QByteArray build(const int (&third)[4], int delayTicks)
{
    SmfTrack t;
    t.tempo(0, 500000).program(0, 0, 0);
    for (int bar = 0; bar < 4; ++bar) {
        const int* c = bar == 2 ? third : Chords[bar];
        const int delay = bar == 2 ? delayTicks : 0;
        // Event times count from the previous event, so the first voice alone carries the delay
        // and the other three start with it. A delay of 120 ticks is followed by a release 840
        // later, which keeps the bar at 960 ticks, one second at this tempo. delayTicks must stay
        // within 0 to 960.
        for (int v = 0; v < 4; ++v)
            t.noteOn(v == 0 ? std::uint32_t(delay) : 0, 0, c[v], 80);
        t.noteOff(std::uint32_t(960 - delay), 0, c[0]);
        for (int v = 1; v < 4; ++v)
            t.noteOff(0, 0, c[v]);
    }
    t.end(0);
    return smfFile(0, 480, {t});
}

} // namespace

QByteArray progression()
{
    return build(Chords[2], 0);
}

QByteArray progressionWithThirdChord(const int (&keys)[4], int delayTicks)
{
    return build(keys, delayTicks);
}

QString serverFolder(const QString& name)
{
    return QStringLiteral(VORELLE_SOUND_OUT "/") + name;
}

bool inCi()
{
    return qEnvironmentVariable("CI") == QLatin1String("true");
}

bool waitFor(const std::function<bool()>& done, std::chrono::steady_clock::duration within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!done()) {
        // The time is looked at only after the condition failed, so it is tried at least once even
        // when no time is allowed.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

QStringList checkedPass(const std::function<QStringList()>& pass, const std::function<int()>& underflows,
                        int* passes)
{
    constexpr int Most = 3;
    QStringList problems;
    for (int n = 1; n <= Most; ++n) {
        const int before = underflows();
        problems = pass();
        if (passes)
            *passes = n;
        // An unchanged count means the output kept up, so these faults stand and are returned
        // without another pass.
        if (problems.isEmpty() || underflows() == before)
            break;
        if (n < Most)
            std::cout << "pass " << n << ": the output ran dry (" << problems.join(QStringLiteral("; ")).toStdString()
                      << "); playing it again\n";
    }
    return problems;
}

bool isMainWindowTitle(const QString& t)
{
    const QString title = QStringLiteral("Zav Chord Function & Names Identification");
    return t == title || t.startsWith(title + QStringLiteral(" \u2014 "));
}

QPoint playButton(XSession& x, XSession::WindowId w)
{
    constexpr QSize designClient{643, 419};
    constexpr QPoint designPlay{150, 135};
    constexpr QRgb silver = 0xffc0c0c0;
    // A slow start may still be laying the window out at its full size:
    // read it once its size has held for a moment.
    QRect settled = x.geometry(w);
    waitFor([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const QRect now = x.geometry(w);
        const bool same = now == settled;
        settled = now;
        return same;
    }, std::chrono::seconds(10));
    const QImage picture = x.grab(w);
    int menuBar = picture.height();
    // Climbs the column at x = 2 from the bottom while it is silver; the height left over is the
    // menu bar's.
    while (menuBar > 0 && picture.pixel(2, menuBar - 1) == silver)
        --menuBar;
    const QSize client(picture.width(), picture.height() - menuBar);
    // For a client area of 1286 by 838, twice the design size, this gives 300, 270 below the menu
    // bar.
    const QPoint inWindow(int(std::lround(double(designPlay.x()) * client.width() / designClient.width())),
                          menuBar + int(std::lround(double(designPlay.y()) * client.height() / designClient.height())));
    return x.geometry(w).topLeft() + inWindow;
}

} // namespace SoundFixture
