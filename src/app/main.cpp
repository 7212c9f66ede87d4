#include "app/InstallLayout.h"
#include "app/TfrmFilePlayer.h"
#include "app/VorelleStyle.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The window scales itself with its size; the toolkit's own scaling for
    // the screen's pixel density stays off.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setStyle(new VorelleStyle);
    QApplication::setApplicationName(QStringLiteral("Vorelle"));
    QApplication::setApplicationVersion(QStringLiteral(VORELLE_VERSION));
    // Lets the desktop match the window to the installed menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("vorelle"));

    // Beside the executable in the build folder; the course under share/ and
    // the student's files in the user's data folder when installed.
    const InstallLayout layout = InstallLayout::current();
    TfrmFilePlayer::Options options;
    options.installFolder = layout.dataFolder;
    options.userFolder = layout.userFolder;
    TfrmFilePlayer frmFilePlayer(std::move(options));
    frmFilePlayer.showMaximized();
    return app.exec();
}
