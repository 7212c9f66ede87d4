#include "app/InstallLayout.h"
#include "app/TfrmFilePlayer.h"
#include "app/ToolkitStart.h"
#include "app/VorelleStyle.h"

#include <QApplication>

int main(int, char** argv)
{
    // The toolkit sees neither the command line nor scaling settings: the
    // window scales itself with its size.
    ToolkitStart::neutraliseScaling();
    ToolkitStart toolkit(argv[0]);
    QApplication app(toolkit.argc(), toolkit.argv());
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
