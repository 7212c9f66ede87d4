#include "app/CommandLine.h"
#include "app/FontWarmup.h"
#include "app/InstallLayout.h"
#include "app/TfrmFilePlayer.h"
#include "app/ToolkitStart.h"
#include "app/VorelleStyle.h"
#include "l10n/UiLanguage.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    // The command line is read before any window exists: --help and
    // --version need no display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = CommandLine::parse(arguments);
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(CommandLine::usage().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(CommandLine::version().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "vorelle: %s\n%s", line.error.toLocal8Bit().constData(),
                     CommandLine::usage().toLocal8Bit().constData());
        return CommandLine::kUsageExitCode;
    case CommandLine::Action::Run:
        break;
    }
    const QString file = line.file.isEmpty() ? QString() : QFileInfo(line.file).absoluteFilePath();

    // The toolkit sees neither the command line nor scaling settings: the
    // window scales itself with its size.
    ToolkitStart::neutraliseScaling();
    ToolkitStart toolkit(argv[0]);
    // The font configuration loads while the toolkit starts; the window's
    // text needs it. After the environment's last change above, since
    // fontconfig reads the environment as it loads.
    FontWarmup fonts;
    QApplication app(toolkit.argc(), toolkit.argv());
    QApplication::setStyle(new VorelleStyle);
    QApplication::setApplicationName(QStringLiteral("Vorelle"));
    QApplication::setApplicationVersion(QStringLiteral(VORELLE_VERSION));
    // Lets the desktop match the window to the installed menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VORELLE_DESKTOP_ID));
    // The catalogues before the first widget: every text is read through
    // them as it is made.
    const QString language = UiLanguage::install(UiLanguage::effective());
    UiLanguage::useLocaleOf(language);

    // Beside the executable in the build folder; the course under share/ and
    // the student's files in the user's data folder when installed.
    const InstallLayout layout = InstallLayout::current();
    fonts.finish();
    TfrmFilePlayer::Options options;
    options.installFolder = layout.dataFolder;
    options.userFolder = layout.userFolder;
    options.privateFolder = layout.privateFolder;
    TfrmFilePlayer frmFilePlayer(std::move(options));
    // The help document in the window's language.
    frmFilePlayer.setHelpLanguage(language);
    frmFilePlayer.showMaximized();
    // The file named on the command line, once the window is up, so that an
    // error box about it stands over the window.
    if (!file.isEmpty())
        QTimer::singleShot(0, &frmFilePlayer, [&frmFilePlayer, file] {
            frmFilePlayer.runCommand([&frmFilePlayer, file] { frmFilePlayer.openQuestionFile(file); });
        });
    return app.exec();
}
