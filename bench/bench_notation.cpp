// The score's figures, on a question of the built course (the last file's
// first question, whose level uses every chord):
//  - the first score: the MIDI file read into the model, laid out and
//    painted at 1920x1080 (a maximized window), the music font loaded;
//  - the median of many layouts, and of many paints at that size (goal: at
//    most 10 ms a paint on a 2-core machine), and of the widget's own
//    repaint of the same score;
//  - Show the Music after Check Answer, through the main window on the
//    built course: the item chosen to the score window painted (goal: at
//    most 50 ms).
//   build/bin/bench_notation [paints]

#include "AnswerAll.h"

#include "app/MusicAid.h"
#include "app/TfrmFilePlayer.h"
#include "controls/QuibBtn1.h"
#include "notation/MusicFont.h"
#include "notation/ScoreBarView.h"
#include "notation/ScoreWindow.h"
#include "notation/ScoreBuilder.h"
#include "notation/ScoreLayout.h"
#include "notation/ScorePainter.h"
#include "notation/ScoreView.h"
#include "playback/MidiFile.h"
#include "playback/PlaybackEngine.h"
#include "questions/CellTable.h"
#include "questions/GridFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QAction>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <vector>

namespace {

constexpr QSize kMaximized(1920, 1080);

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::vector<double> timed(int runs, const std::function<void()>& f)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return ms;
}

void report(const char* what, const std::vector<double>& ms, double goal)
{
    const double m = median(ms);
    std::printf("%-44s median %8.3f ms  min %8.3f ms  (%zu runs)", what, m, *std::min_element(ms.begin(), ms.end()),
                ms.size());
    if (goal > 0)
        std::printf("  goal %5.1f ms  ratio %.2f", goal, m / goal);
    std::printf("\n");
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int paints = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    try {
        const QDir quests(QStringLiteral(VORELLE_INSTALL_DIR "/ChordQuests"));
        CellTable table;
        GridFile::load(quests.filePath(QStringLiteral("Questions77.zav")), table);
        QStringList solution;
        for (int c = 1; c <= 8; ++c)
            solution << table.cell(c, 0);
        const QString midiPath = quests.filePath(table.cell(0, 0));
        const QString title = table.cell(9, 0);

        QImage target(kMaximized, QImage::Format_ARGB32_Premultiplied);
        QElapsedTimer first;
        first.start();
        const Score::Model model = ScoreBuilder::build(MidiFile::load(midiPath), title, solution, {2, 5});
        const Score::Layout layout = Score::ScoreLayout::lay(model, MusicFont::instance().metadata());
        {
            target.fill(Qt::white);
            QPainter p(&target);
            ScorePainter::paint(p, layout, QRectF(QPointF(0, 0), QSizeF(kMaximized)));
        }
        const double firstMs = double(first.nsecsElapsed()) / 1e6;
        std::printf("question %s: %s\n", qPrintable(table.cell(0, 0)), qPrintable(title));
        std::printf("%-44s %8.3f ms  (the font loaded, the file read)\n", "first score, read, laid out, painted", firstMs);

        report("layout of one score", timed(paints, [&] {
                   const Score::Layout l = Score::ScoreLayout::lay(model, MusicFont::instance().metadata());
                   if (l.notes.empty())
                       std::abort();
               }), 0);
        report("paint at 1920x1080", timed(paints, [&] {
                   target.fill(Qt::white);
                   QPainter p(&target);
                   ScorePainter::paint(p, layout, QRectF(QPointF(0, 0), QSizeF(kMaximized)));
               }), 10.0);
        ScoreView view;
        view.setModel(model);
        view.setOptions({true, true, false});
        view.resize(kMaximized);
        report("widget repaint at 1920x1080, outer voices", timed(paints, [&] { view.render(&target); }), 10.0);

        // From the check: the first question of the course, checked; each
        // run hides the answer, checks again and shows the music.
        AnswerAll dialogs;
        QTemporaryDir scratch;  // the check's record, never a real student's
        TfrmFilePlayer::Options o;
        o.installFolder = QStringLiteral(VORELLE_INSTALL_DIR);
        o.privateFolder = scratch.path();
        o.dialogs = &dialogs;
        o.engine = PlaybackEngine::createManual();
        o.openDocument = [](const QString&) { return true; };
        TfrmFilePlayer window(std::move(o));
        window.show();
        QApplication::processEvents();
        window.ShowAns->Click();
        QApplication::processEvents();
        const auto open = [&] {
            window.Music->ShowMusic->trigger();
            QApplication::processEvents();
            window.Music->scoreWindow()->view()->repaint();
        };
        QElapsedTimer firstOpen;
        firstOpen.start();
        open();
        std::printf("%-44s %8.3f ms  (the window made)\n", "Show the Music after the check, first",
                    double(firstOpen.nsecsElapsed()) / 1e6);
        const int opens = std::max(1, paints / 10);
        std::vector<double> ms;
        for (int i = 0; i < opens; ++i) {
            window.ShowAns->Click();  // Hide Answer: the score goes too
            window.ShowAns->Click();
            QApplication::processEvents();
            if (window.Music->scoreWindow()->isVisible())
                std::abort();
            QElapsedTimer t;
            t.start();
            open();
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        report("Show the Music after the check", ms, 50.0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_notation: %s\n", e.what());
        return 1;
    }
    return 0;
}
