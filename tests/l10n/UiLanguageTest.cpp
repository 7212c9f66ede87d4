// The interface language: the choice saved between runs, the desktop's
// languages, and the fallback to English for a language not shipped.
#include "l10n/UiLanguage.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ResolveCase {
    const char* choice;
    QStringList system;
    const char* expected;
};

}

TEST(UiLanguage, ResolvesTheChoiceOrTheDesktopsFirstLanguage)
{
    const ResolveCase cases[] = {
        // The desktop's language, in each form the toolkit gives it.
        {"system", {QStringLiteral("de-DE"), QStringLiteral("de")}, "de"},
        {"system", {QStringLiteral("de_AT")}, "de"},
        {"system", {QStringLiteral("fr-CA")}, "fr"},
        {"system", {QStringLiteral("es")}, "es"},
        {"system", {QStringLiteral("it-IT")}, "it"},
        {"system", {QStringLiteral("en-GB"), QStringLiteral("en")}, "en"},
        // Not shipped: English, even with a shipped language further down.
        {"system", {QStringLiteral("pt-BR"), QStringLiteral("de")}, "en"},
        {"system", {QStringLiteral("C")}, "en"},
        {"system", {}, "en"},
        {"system", {QString(), QStringLiteral("it")}, "it"},
        // A choice wins over the desktop.
        {"it", {QStringLiteral("de-DE")}, "it"},
        {"en", {QStringLiteral("de-DE")}, "en"},
        {"fr", {QStringLiteral("pt")}, "fr"},
        // An unknown choice counts as none.
        {"pt", {QStringLiteral("es")}, "es"},
        {"", {QStringLiteral("es")}, "es"},
    };
    for (const ResolveCase& c : cases) {
        SCOPED_TRACE(std::string(c.choice) + " / " + c.system.join(u',').toStdString());
        EXPECT_EQ(UiLanguage::resolve(QString::fromLatin1(c.choice), c.system), QLatin1String(c.expected));
    }
}

class UiLanguageSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", saved); }

    QString file() const { return config.path() + QStringLiteral("/Vorelle/vorelle.conf"); }

    QTemporaryDir config;
    QByteArray saved;
};

TEST_F(UiLanguageSettings, TheChoiceIsKeptInTheProgramsOwnFile)
{
    EXPECT_EQ(UiLanguage::settingsPath(), file());
    EXPECT_EQ(UiLanguage::choice(), QLatin1String("system"));
    EXPECT_FALSE(UiLanguage::functionSymbols());

    ASSERT_TRUE(UiLanguage::setChoice(QStringLiteral("fr")));
    ASSERT_TRUE(UiLanguage::setFunctionSymbols(true));
    EXPECT_EQ(UiLanguage::choice(), QLatin1String("fr"));
    EXPECT_TRUE(UiLanguage::functionSymbols());
    QSettings read(file(), QSettings::IniFormat);
    EXPECT_EQ(read.value(QStringLiteral("language")).toString(), QLatin1String("fr"));
    EXPECT_TRUE(read.value(QStringLiteral("functionSymbols")).toBool());

    // A language Vorelle does not ship is refused and nothing changes.
    EXPECT_FALSE(UiLanguage::setChoice(QStringLiteral("pt")));
    EXPECT_EQ(UiLanguage::choice(), QLatin1String("fr"));
}

TEST_F(UiLanguageSettings, AFileEditedByHandCountsOnlyForAKnownChoice)
{
    ASSERT_TRUE(QDir().mkpath(config.path() + QStringLiteral("/Vorelle")));
    for (const auto& [written, read] : {std::pair{"language=IT\n", "it"}, std::pair{"language=klingon\n", "system"},
                                        std::pair{"language=\n", "system"}, std::pair{"\x01\x02garbage", "system"}}) {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[General]\n") + written);
        f.close();
        EXPECT_EQ(UiLanguage::choice(), QLatin1String(read)) << written;
    }
}

TEST_F(UiLanguageSettings, AChoiceThatCannotBeSavedSaysSo)
{
    // "Vorelle" a file where the folder would be: nothing can be written.
    QFile blocker(config.path() + QStringLiteral("/Vorelle"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(UiLanguage::setChoice(QStringLiteral("de")));
    EXPECT_FALSE(UiLanguage::setFunctionSymbols(true));
    EXPECT_EQ(UiLanguage::choice(), QLatin1String("system"));
}

// What l10n_effective prints when started under LANGUAGE (null: unset),
// LC_ALL and LANG both `locale`, and a saved choice (null: none); the
// failure in words when it could not run.
namespace {

QString startingIn(const char* language, const char* locale, const char* saved, const QStringList& arguments)
{
    QTemporaryDir config;
    if (!config.isValid())
        return QStringLiteral("no scratch folder");
    if (saved) {
        QSettings s(config.path() + QStringLiteral("/Vorelle/vorelle.conf"), QSettings::IniFormat);
        s.setValue(QStringLiteral("language"), QString::fromLatin1(saved));
        s.sync();
        if (s.status() != QSettings::NoError)
            return QStringLiteral("the choice could not be saved");
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_MESSAGES", "LC_TIME"})
        env.remove(QString::fromLatin1(name));
    if (language)
        env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(language));
    env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
    env.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VORELLE_BIN_DIR "/l10n_effective"), arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("l10n_effective failed: ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

}

// The desktop's language as the program reads it at start: LANGUAGE first,
// then LC_ALL and LANG; under the C locale the program's own English, as
// gettext has it, though the toolkit alone would obey LANGUAGE there.
TEST(UiLanguage, TheStartingLanguageFollowsTheEnvironment)
{
    struct Case {
        const char* language;  // null: unset
        const char* lcAll;
        const char* saved;     // the choice in the settings file; null: none
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, "C", nullptr, "en"},
        {nullptr, "de_DE.UTF-8", nullptr, "de"},
        {"de", "C", nullptr, "en"},
        {"de", "C.UTF-8", nullptr, "en"},
        {"es_ES", "POSIX", nullptr, "en"},
        {"es_ES", "en_US.UTF-8", nullptr, "es"},
        {"fr:de", "de_DE.UTF-8", nullptr, "fr"},
        {"pt", "C", nullptr, "en"},
        {"pt_BR:pt", "de_DE.UTF-8", nullptr, "en"},
        {"en_GB", "C", nullptr, "en"},
        {"en_GB", "de_DE.UTF-8", nullptr, "en"},
        {"de", "C", "it", "it"},
        {"de", "C", "en", "en"},
        {"pt", "C", "system", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language ? c.language : "(unset)") + " " + c.lcAll + " "
                     + (c.saved ? c.saved : "(no choice)"));
        EXPECT_EQ(startingIn(c.language, c.lcAll, c.saved, {}), QLatin1String(c.expected));
    }
}

// Months in the window's language, whatever the desktop's locale: the
// program sets the toolkit's default locale at start.
TEST(UiLanguage, DatesAreWrittenInTheWindowsLanguage)
{
    struct Case {
        const char* language;  // LANGUAGE; null: unset
        const char* lang;      // LANG (and LC_ALL)
        const char* saved;     // the saved choice; null: none
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, "C", nullptr, "en 1 March 2027"},
        {nullptr, "pt_BR.UTF-8", nullptr, "en 1 March 2027"},
        {nullptr, "de_DE.UTF-8", "en", "en 1 March 2027"},
        {"de", "de_DE.UTF-8", nullptr, "de 1 M\xc3\xa4rz 2027"},
        {nullptr, "pt_BR.UTF-8", "fr", "fr 1 mars 2027"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + (c.saved ? c.saved : "(no choice)"));
        EXPECT_EQ(startingIn(c.language, c.lang, c.saved, {QStringLiteral("--date")}), QString::fromUtf8(c.expected));
    }
}
