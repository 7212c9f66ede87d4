#include "l10n/UiLanguage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

#include <memory>

namespace {

const QString kLanguageKey = QStringLiteral("language");
const QString kFunctionSymbolsKey = QStringLiteral("functionSymbols");
const QString kSystem = QStringLiteral("system");
const QString kEnglish = QStringLiteral("en");

// The catalogues in place now; the application does not own translators.
std::unique_ptr<QTranslator> programCatalogue;
std::unique_ptr<QTranslator> toolkitCatalogue;

std::unique_ptr<QSettings> openSettings()
{
    return std::make_unique<QSettings>(UiLanguage::settingsPath(), QSettings::IniFormat);
}

// The named file only: QTranslator::load() would fall back to shorter
// names ("qtbase.qm"), which might be another language's.
bool loadExactly(QTranslator& translator, const QString& folder, const QString& name)
{
    const QString path = folder + QLatin1Char('/') + name;
    return QFileInfo(path).isFile() && translator.load(path);
}

bool written(QSettings& settings)
{
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}

const QStringList& UiLanguage::choices()
{
    static const QStringList list{kSystem, kEnglish, QStringLiteral("de"), QStringLiteral("es"),
                                  QStringLiteral("fr"), QStringLiteral("it")};
    return list;
}

const QStringList& UiLanguage::shipped()
{
    static const QStringList list{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                                  QStringLiteral("it")};
    return list;
}

QString UiLanguage::settingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Vorelle/vorelle.conf");
}

QString UiLanguage::choice()
{
    const QString saved = openSettings()->value(kLanguageKey).toString().trimmed().toLower();
    return choices().contains(saved) ? saved : kSystem;
}

bool UiLanguage::setChoice(const QString& choice)
{
    if (!choices().contains(choice))
        return false;
    auto settings = openSettings();
    settings->setValue(kLanguageKey, choice);
    return written(*settings);
}

bool UiLanguage::functionSymbols()
{
    return openSettings()->value(kFunctionSymbolsKey, false).toBool();
}

bool UiLanguage::setFunctionSymbols(bool on)
{
    auto settings = openSettings();
    settings->setValue(kFunctionSymbolsKey, on);
    return written(*settings);
}

QString UiLanguage::resolve(const QString& choice, const QStringList& systemLanguages)
{
    if (choice != kSystem && choices().contains(choice))
        return choice;
    // The first language the desktop names decides: a Portuguese desktop
    // with German second is still a Portuguese one, which Vorelle speaks
    // in English.
    for (const QString& name : systemLanguages) {
        const QString language = name.section(u'-', 0, 0).section(u'_', 0, 0).section(u'.', 0, 0).toLower();
        if (language.isEmpty())
            continue;
        return shipped().contains(language) ? language : kEnglish;
    }
    return kEnglish;
}

namespace {

// As gettext reads the environment: the first of LC_ALL, LC_MESSAGES and
// LANG that is set names the messages' locale, and under C (or POSIX) the
// messages are the program's own, whatever LANGUAGE asks for. The toolkit
// would follow LANGUAGE even there.
bool messagesInTheCLocale()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return value == "C" || value == "POSIX" || value.startsWith("C.");
    }
    return true;
}

}

QString UiLanguage::effective()
{
    const QString saved = choice();
    if (saved == kSystem && messagesInTheCLocale())
        return kEnglish;
    return resolve(saved, QLocale::system().uiLanguages());
}

QString UiLanguage::install(const QString& language, const QString& qtDir, const QString& programDir)
{
    uninstall();
    if (!shipped().contains(language))
        return kEnglish;
    auto program = std::make_unique<QTranslator>();
    if (!loadExactly(*program, programDir.isEmpty() ? QStringLiteral(":/i18n") : programDir,
                     QStringLiteral("vorelle_%1.qm").arg(language)))
        return kEnglish;
    const QString folder = qtDir.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qtDir;
    auto toolkit = std::make_unique<QTranslator>();
    // Without the toolkit's catalogue its buttons stay in English, the
    // program's own source language, rather than the window falling back
    // to English altogether.
    if (loadExactly(*toolkit, folder, QStringLiteral("qtbase_%1.qm").arg(language))) {
        QCoreApplication::installTranslator(toolkit.get());
        toolkitCatalogue = std::move(toolkit);
    }
    QCoreApplication::installTranslator(program.get());
    programCatalogue = std::move(program);
    return language;
}

void UiLanguage::uninstall()
{
    if (programCatalogue)
        QCoreApplication::removeTranslator(programCatalogue.get());
    if (toolkitCatalogue)
        QCoreApplication::removeTranslator(toolkitCatalogue.get());
    programCatalogue.reset();
    toolkitCatalogue.reset();
}

QString UiLanguage::nativeName(const QString& choice)
{
    // Each language by its own name, so that a student who cannot read
    // the current one still finds their own.
    if (choice == QLatin1String("en"))
        return QStringLiteral("English");
    if (choice == QLatin1String("de"))
        return QStringLiteral("Deutsch");
    if (choice == QLatin1String("es"))
        return QString::fromUtf8("Español");
    if (choice == QLatin1String("fr"))
        return QString::fromUtf8("Français");
    if (choice == QLatin1String("it"))
        return QStringLiteral("Italiano");
    return QStringLiteral("System");
}

void UiLanguage::useLocaleOf(const QString& language)
{
    const QLocale system = QLocale::system();
    const QLocale wanted(language == kEnglish ? QLocale::English : QLocale(language).language(), system.territory());
    if (system.language() == QLocale::C || system.language() == wanted.language())
        return;
    QLocale::setDefault(wanted);
}

