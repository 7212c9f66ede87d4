#include "app/TfrmFilePlayer.h"
#include "app/VorelleStyle.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    // The window scales itself with its size; the toolkit's own scaling for
    // the screen's pixel density stays off.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setStyle(new VorelleStyle);
    QApplication::setApplicationName(QStringLiteral("Vorelle"));
    QApplication::setApplicationVersion(QStringLiteral(VORELLE_VERSION));

    TfrmFilePlayer::Options options;
    options.installFolder = QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("Zav_Music"));
    TfrmFilePlayer frmFilePlayer(std::move(options));
    frmFilePlayer.showMaximized();
    return app.exec();
}
