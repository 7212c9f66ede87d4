// Prints the interface language the program would start in, from the saved
// choice and the environment it is run in (LANGUAGE, LC_ALL, LANG).
#include "l10n/UiLanguage.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::fputs(UiLanguage::effective().toUtf8().constData(), stdout);
    return 0;
}
