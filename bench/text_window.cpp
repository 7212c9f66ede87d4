// The second yardstick for the start-up benchmark: the empty window plus the
// text the real window cannot open without. A menu bar with the real one's
// titles, and one line in each font the opening window's controls use, each
// measured before the window is shown (as the real controls measure theirs
// as they are made), with fontconfig's set-up read ahead by the program's
// own FontWarmup. What this costs beyond the empty window is
// what the toolkit spends finding, opening and shaping those fonts.
#include "app/FontWarmup.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    FontWarmup fonts;
    QApplication app(argc, argv);
    fonts.finish();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Text Window"));
    for (const char* title : {"&File", "Function/Chord/Quality", "Levels", "Listen", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title));
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);

    struct Line {
        const char* family;
        int pixels;
        bool bold;
        const char* text;
    };
    // The window's faces and sizes: labels, answer cells and chord buttons,
    // the score, the file name, the counts.
    const Line lines[] = {
        {"Sans Serif", 12, false, "Functions:"}, {"Arial", 11, false, "Question Num."},
        {"Courier New", 16, true, "IV"},         {"Arial", 19, true, "0"},
        {"Arial", 13, true, "Level1"},           {"Arial", 16, true, "1"},
    };
    int top = 8;
    for (const Line& l : lines) {
        auto* label = new QLabel(QString::fromLatin1(l.text), client);
        QFont font(QString::fromLatin1(l.family));
        font.setPixelSize(l.pixels);
        font.setBold(l.bold);
        label->setFont(font);
        label->setGeometry(8, top, label->sizeHint().width(), 24);
        top += 28;
    }
    window.resize(643, 440);
    window.showMaximized();
    return app.exec();
}
