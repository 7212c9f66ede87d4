/*
 * Gathers the spoken forms that MusicNames gives for a language and checks them in two ways. The
 * first test looks at their characters, so that no sign, digit or full stop is left for a voice to
 * read out. The second runs espeak-ng once for each form outside English and looks for a switch to
 * another language in the phonemes. Both take their forms from spokenForms, so a new kind of form
 * has to be added there to be checked at all.
 */
#include "naming/MusicNames.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Every spoken form a language's table gives: keys, the chords of every key,
// qualities, numerals and function symbols.
QStringList spokenForms(const MusicNames& names)
{
    QStringList forms;
    for (int k = 0; k < ChordTables::kKeys; ++k) {
        const auto key = ChordTables::Key(k);
        forms << names.spokenKey(key, KeyMode::Major) << names.spokenKey(key, KeyMode::Minor);
        // Chords are asked for by numeral within a key, so the note names come out as that key
        // spells them.
        for (const auto& f : ChordTables::functions())
            forms << names.spokenChordSymbol(key, QLatin1String(f.symbol));
    }
    for (const char* q : {"Maj", "min", "dim"})
        forms << names.spokenQuality(QLatin1String(q));
    for (const auto& f : ChordTables::functions()) {
        forms << names.spokenNumeral(QLatin1String(f.symbol));
        // The function symbols are asked for only where the language has them; the numerals are
        // collected in either case.
        if (names.hasFunctionSymbols())
            forms << names.spokenFunctionSymbol(QLatin1String(f.symbol));
    }
    // Many chords belong to several keys and would repeat. The espeak-ng test starts one process
    // per form, so repeats would cost time and check nothing new.
    forms.removeDuplicates();
    return forms;
}

}

TEST(SpokenNames, SpokenFormsAreWordsOnly)
{
    for (const QString& code : MusicNames::languages()) {
        const MusicNames names = MusicNames::forLanguage(code);
        for (const QString& form : spokenForms(names)) {
            EXPECT_FALSE(form.isEmpty()) << code.toStdString();
            // Marks are allowed because an accent may be stored as a separate combining character.
            // Digits, "#", "°" and full stops fail, so a written short form such as "verm." cannot
            // pass as speech.
            for (const QChar c : form)
                EXPECT_TRUE(c.isLetter() || c.isMark() || c == u' ' || c == u'-' || c == u',')
                    << code.toStdString() << ": \"" << form.toStdString() << "\"";
            // An Italian voice spells a word in capitals letter by letter.
            if (code == QLatin1String("it")) {
                EXPECT_EQ(form, form.toLower()) << form.toStdString();
            }
        }
    }
}

// The voice a screen reader speaks with reads each spoken form in the
// program's language: espeak-ng marks a word it reads in another language
// with that language's code in parentheses, "(en)".
TEST(SpokenNames, EspeakReadsEveryFormInItsLanguage)
{
    const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (espeak.isEmpty()) {
        if (qgetenv("CI") == "true")
            FAIL() << "espeak-ng is not installed (scripts/install-deps.sh installs it)";
        GTEST_SKIP() << "espeak-ng is not installed (scripts/install-deps.sh installs it)";
    }
    static const QRegularExpression otherLanguage(QStringLiteral("\\([a-z]{2,3}(-[a-z0-9]+)?\\)"));
    // Counts the forms that were really read, so that an empty list of languages or forms cannot
    // pass as success.
    int read = 0;
    for (const QString& code : MusicNames::languages()) {
        // English is passed over, so the count at the end stands for the other languages alone.
        if (code == QLatin1String("en"))
            continue;
        for (const QString& form : spokenForms(MusicNames::forLanguage(code))) {
            QProcess p;
            // The language code serves directly as the name of the espeak-ng voice.
            p.start(espeak, {QStringLiteral("-q"), QStringLiteral("-x"), QStringLiteral("-v"), code, form});
            ASSERT_TRUE(p.waitForFinished(30000)) << "espeak-ng did not finish: " << form.toStdString();
            const QString phonemes = QString::fromUtf8(p.readAllStandardOutput());
            // Checked before the phonemes, because a failed run could print nothing and so show no
            // foreign code.
            ASSERT_EQ(p.exitCode(), 0) << code.toStdString() << " \"" << form.toStdString() << "\": "
                                       << p.readAllStandardError().toStdString();
            // Without phonemes the search below would find nothing and pass.
            EXPECT_FALSE(phonemes.trimmed().isEmpty()) << form.toStdString();
            EXPECT_FALSE(otherLanguage.match(phonemes).hasMatch())
                << code.toStdString() << " \"" << form.toStdString() << "\" is read as " << phonemes.toStdString();
            ++read;
        }
    }
    EXPECT_GT(read, 0);
}
