// Prints the interface language the program would start in, from the saved
// choice and the environment it is run in (LANGUAGE, LC_ALL, LANG).
#include "l10n/UiLanguage.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString language = UiLanguage::effective();
    std::fputs(language.toUtf8().constData(), stdout);
    // --date: the date the window's default locale writes, as the program
    // sets it up at start.
    if (argc > 1 && QByteArray(argv[1]) == "--date") {
        UiLanguage::useLocaleOf(language);
        std::fputs((QStringLiteral(" ") + QLocale().toString(QDate(2027, 3, 1), QStringLiteral("d MMMM yyyy")))
                       .toUtf8()
                       .constData(),
                   stdout);
    }
    return 0;
}
