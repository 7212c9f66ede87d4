#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// One QApplication for every test of an executable, on the offscreen
// platform unless the environment names another (the end-to-end run).
int main(int argc, char** argv)
{
    // Dates and times in score lines follow the system locale: the tests
    // pin it to C (UTF-8, so child programs still speak UTF-8), whose formats
    // they spell out.
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    // The toolkit takes the interface language from LANGUAGE even under the
    // C locale: every test reads the program's English.
    qunsetenv("LANGUAGE");
    // The user's data folder (the progress record, the weak-spot set) is a
    // scratch one: no test writes into a real account's files.
    QTemporaryDir userData;
    if (userData.isValid())
        qputenv("XDG_DATA_HOME", QFile::encodeName(userData.path()));
    // Settings (the interface language) likewise.
    QTemporaryDir userConfig;
    if (userConfig.isValid())
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(userConfig.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorelle"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vorelle"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
