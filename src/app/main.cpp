#include "app/TfrmFilePlayer.h"
#include "app/ToolkitStart.h"
#include "app/VorelleStyle.h"

#include <QApplication>
#include <QDir>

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

    TfrmFilePlayer::Options options;
    options.installFolder = QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("Zav_Music"));
    TfrmFilePlayer frmFilePlayer(std::move(options));
    frmFilePlayer.showMaximized();
    return app.exec();
}
