// The real program in German heard through a real screen reader with a
// German voice, as a German student works it: the program follows a German
// desktop (LANGUAGE=de, and LANG=de_DE.UTF-8 where that locale exists), Orca
// speaks through speech-dispatcher in German (scripts/start-orca.sh with
// VORELLE_ORCA_VOICE_LANGUAGE=de), and the chords entered from the keyboard
// must reach the voice as the German naming table says them, in words the
// voice reads (no accidental or degree signs, which speech-dispatcher would
// read out as their names), to a German voice. What Orca said is kept in
// orca-transcript-german.txt beside the test. Run by CTest under xvfb-run;
// see CMakeLists.txt beside this file.

#include "ChildProcess.h"
#include "Keysyms.h"
#include "OrcaLog.h"
#include "XSession.h"

#include "answering/SpokenChords.h"
#include "naming/MusicNames.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <iostream>
#include <locale.h>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const QString kEnglishTitle = QStringLiteral("Zav Chord Function & Names Identification");
const QString kLanguage = QStringLiteral("de");

QString outputFile(const QString& name) { return QStringLiteral(VORELLE_ORCA_OUT "/") + name; }

// Why this cannot run here, or an empty text when it can.
std::string orcaUnavailable()
{
    const QString reason = qEnvironmentVariable("VORELLE_ORCA_UNAVAILABLE");
    if (reason.isEmpty() && !qEnvironmentVariableIsEmpty("VORELLE_ORCA_LOG"))
        return {};
    return reason.isEmpty() ? "run this test under scripts/start-orca.sh" : reason.toStdString();
}

bool localeExists(const char* name)
{
    const locale_t l = newlocale(LC_ALL_MASK, name, locale_t(nullptr));
    if (l == locale_t(nullptr))
        return false;
    freelocale(l);
    return true;
}

// Waits until Orca says something matching since the mark; prints all it
// said meanwhile, and returns it one utterance a line.
QString heard(OrcaLog& orca, const char* step, const QRegularExpression& expected, bool* found)
{
    *found = !orca.waitFor(expected, Clock::now() + 10s).isEmpty();
    // A short while more, so that what Orca adds is in the excerpt.
    std::this_thread::sleep_for(300ms);
    const QStringList all = orca.sinceMark();
    std::cout << "[" << step << "] Orca said: " << all.join(QStringLiteral(" | ")).toStdString() << "\n";
    return all.join(QLatin1Char('\n'));
}

// Signs that are symbols, not words: speech-dispatcher says "Kreuz",
// "Erniedrigungszeichen" or "Grad" for them.
const QRegularExpression kSigns(QStringLiteral("[♭♯#°]"));

}  // namespace

TEST(OrcaGerman, SpeaksTheChordsEnteredInGermanWithAGermanVoice)
{
    if (const std::string why = orcaUnavailable(); !why.empty()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            FAIL() << "Orca must run in CI: " << why;
        GTEST_SKIP() << why;
    }
    const QString program = qEnvironmentVariableIsEmpty("VORELLE_ORCA_PROGRAM")
                                ? QStringLiteral(VORELLE_BIN_DIR "/vorelle")
                                : qEnvironmentVariable("VORELLE_ORCA_PROGRAM");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << "build the program first: " << program.toStdString();

    // What the German table says for the chords the keys enter: 5 the
    // dominant, Shift+1 the minor tonic, 7 the diminished leading-tone
    // chord (the one whose symbol carries a degree sign).
    const MusicNames german = MusicNames::forLanguage(kLanguage);
    struct Step {
        const char* name;
        std::uint32_t keysym;
        bool shift;
        QString symbol;
    };
    const std::vector<Step> steps = {{"5", Keysym::digit(5), false, QStringLiteral("V")},
                                     {"Shift+1", Keysym::digit(1), true, QStringLiteral("i")},
                                     {"7", Keysym::digit(7), false, QStringLiteral("viio")}};
    for (const Step& s : steps) {
        const QString said = german.spokenNumeral(s.symbol);
        ASSERT_FALSE(said.isEmpty()) << "the German table says nothing for " << s.symbol.toStdString();
        // Otherwise the test could not tell German from English.
        ASSERT_NE(said, SpokenChords::chord(s.symbol)) << s.symbol.toStdString();
    }

    // Only what Orca says from here on: the log holds what it said before.
    OrcaLog orca(qEnvironmentVariable("VORELLE_ORCA_LOG"));
    orca.mark();
    struct Keep {
        OrcaLog& orca;
        ~Keep()
        {
            QFile out(outputFile(QStringLiteral("orca-transcript-german.txt")));
            if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                out.write(orca.transcript().toUtf8() + '\n');
        }
    } keep{orca};

    // A German desktop, and a settings folder of its own so that no saved
    // choice of language stands in its way.
    TestFolder config;
    const bool germanLocale = localeExists("de_DE.UTF-8");
    if (!germanLocale) {
        // Under the C locale LANGUAGE is not heeded: the saved choice says it.
        std::cout << "no de_DE.UTF-8 locale here (locale -a): German is the saved choice of language\n";
        QDir().mkpath(config.path() + QStringLiteral("/Vorelle"));
        QFile conf(config.path() + QStringLiteral("/Vorelle/vorelle.conf"));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        ASSERT_EQ(conf.write("[General]\nlanguage=de\n"), 21);
        conf.close();
    }
    XSession x;
    x.watchMaps();
    ChildProcess proc(program, {}, outputFile(QStringLiteral("vorelle-orca-german.log")),
                      {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                       {QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1")},
                       {QStringLiteral("XDG_CONFIG_HOME"), config.path()},
                       {QStringLiteral("LANGUAGE"), kLanguage},
                       {QStringLiteral("LANG"), germanLocale ? QStringLiteral("de_DE.UTF-8") : QStringLiteral("C.UTF-8")},
                       {QStringLiteral("LC_ALL"), QString()},
                       {QStringLiteral("LC_MESSAGES"), QString()}});
    auto report = [&proc] {
        proc.running();
        return ("program " + proc.describeEnd() + "; its output ends:\n" + proc.logTail()).toStdString();
    };

    // The window, whatever its German title; a box in front of it (no
    // sound device, say) closed.
    const auto w = x.waitForMap([](const QString& t) { return t.startsWith(QLatin1String("Zav")); }, Clock::now() + 60s);
    ASSERT_TRUE(w.has_value()) << "the window never came up\n" << report();
    const auto boxesBy = Clock::now() + 3s;
    while (Clock::now() < boxesBy) {
        for (const XSession::TopLevel& t : x.topLevels())
            if (t.viewable && !t.title.startsWith(QLatin1String("Zav")))
                x.requestClose(t.id);
        std::this_thread::sleep_for(100ms);
    }
    for (const XSession::TopLevel& t : x.topLevels()) {
        if (t.id == *w) {
            EXPECT_FALSE(t.title.startsWith(kEnglishTitle)) << "the window is in English: " << t.title.toStdString();
        }
    }
    x.focus(*w);
    bool found = false;
    QString said = heard(orca, "window", QRegularExpression(QStringLiteral("Zav")), &found);
    ASSERT_TRUE(found) << "Orca never read the window\n" << report();

    for (int bar = 1; bar <= int(steps.size()); ++bar) {
        const Step& s = steps[std::size_t(bar - 1)];
        const QString chord = german.spokenNumeral(s.symbol);
        const QRegularExpression expected(QStringLiteral("\\b%1, %2(?!\\w)")
                                              .arg(bar)
                                              .arg(QRegularExpression::escape(chord)),
                                          QRegularExpression::UseUnicodePropertiesOption);
        orca.mark();
        x.typeKey(s.keysym, s.shift);
        said = heard(orca, s.name, expected, &found);
        EXPECT_TRUE(found) << "bar " << bar << " not said as \"" << chord.toStdString() << "\":\n"
                           << said.toStdString() << "\n" << report();
        EXPECT_FALSE(said.contains(kSigns)) << "signs, not words, said:\n" << said.toStdString();
        const QRegularExpression english(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(SpokenChords::chord(s.symbol))));
        EXPECT_FALSE(said.contains(english)) << "the English name said:\n" << said.toStdString();
        // The same words handed to speech-dispatcher, in a German voice.
        const QRegularExpression handed(QRegularExpression::escape(chord));
        EXPECT_EQ(orca.orcaLanguageOf(handed).toStdString(), kLanguage.toStdString())
            << "the language Orca gave speech-dispatcher for \"" << chord.toStdString() << "\"";
        const QString voice = orca.serverLanguageOf(handed);
        EXPECT_TRUE(voice == kLanguage || voice.startsWith(kLanguage + QLatin1Char('-')))
            << "speech-dispatcher spoke \"" << chord.toStdString() << "\" in \"" << voice.toStdString() << "\"";
    }
    proc.kill();
}
