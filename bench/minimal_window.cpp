// The yardstick for the start-up benchmark: a Qt Widgets program that does
// nothing but show one empty window, maximized like the real program's.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Window"));
    window.resize(651, 465);
    window.showMaximized();
    return app.exec();
}
