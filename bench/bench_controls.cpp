// Painting figures of the custom controls: a chord button's ordinary
// repaint (the gradient picture copied) beside a repaint that must refill
// the picture's 256 bands, and one repaint of the eight-cell answer row.

#include "controls/Gradbtn.h"
#include "controls/impgrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <functional>

namespace {

// Microseconds per call, best of three runs of n calls.
double perCall(int n, const std::function<void(int)>& f)
{
    // Larger than any real timing, so the first run always replaces it.
    double best = 1e300;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < n; ++i)
            f(i);
        // Nanoseconds over 1000 and over n give microseconds per call: 40,000,000 ns for 2000
        // calls is 20 us. The smallest of the runs is the one least disturbed by other work on the
        // machine.
        best = std::min(best, double(t.nsecsElapsed()) / 1000.0 / n);
    }
    return best;
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = 2000;

    TGradButton chord;
    chord.resize(52, 75);
    chord.setGradColor(Qt::white);
    chord.setCaption(QStringLiteral("viio"));
    QImage target(52, 75, QImage::Format_RGB32);
    chord.gradientPicture();  // made on first use; the copies below only copy it

    const int fillsBefore = chord.gradientFillCount();
    const double copied = perCall(n, [&](int) { chord.render(&target); });
    const int fillsCopied = chord.gradientFillCount() - fillsBefore;

    const double refilled = perCall(n, [&](int i) {
        chord.setFaceColor(i & 1 ? QColor(0, 0, 0) : QColor(1, 1, 1));  // a new colour refills the picture
        chord.render(&target);
    });

    Timpgrid row;
    row.setColCount(8);
    row.setRowCount(1);
    row.setFixedCols(0);
    row.setFixedRows(0);
    row.setDefaultColWidth(53);
    row.setDefaultRowHeight(30);
    row.setOptions(StringGrid::goVertLine | StringGrid::goTabs);
    row.setScrollBars(StringGrid::ScrollStyle::None);
    row.setLightColor(Qt::white);
    row.setDarkColor(Qt::white);
    row.resize(441, 30);
    QFont f(QStringLiteral("Courier New"));
    f.setPixelSize(16);
    f.setBold(true);
    row.setFont(f);
    const char* chords[] = {"I", "IV", "V", "vi", "ii", "V", "viio", "I"};
    for (int c = 0; c < 8; ++c)
        row.setCells(c, 0, QString::fromLatin1(chords[c]));
    QImage rowTarget(441, 30, QImage::Format_RGB32);
    const double rowPaint = perCall(n, [&](int) { row.render(&rowTarget); });

    std::printf("chord button 52x75, ordinary repaint:      %8.2f us  (band fills during it: %d)\n", copied, fillsCopied);
    std::printf("chord button 52x75, repaint with refill:   %8.2f us\n", refilled);
    std::printf("ratio refill / ordinary:                   %8.2f\n", refilled / copied);
    std::printf("answer row 441x30, 8 cells, full repaint:  %8.2f us\n", rowPaint);
    return fillsCopied == 0 ? 0 : 1;
}
