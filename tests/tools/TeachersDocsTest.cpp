// The teachers' section of the README and of the help document: the worked
// examples run as written and the help document carries the section.

#include "CommandRun.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString readme()
{
    QFile f(QStringLiteral(VORELLE_SOURCE_DIR "/README.md"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read README.md");
    return QString::fromUtf8(f.readAll());
}

// "a b "c d"" -> a, b, c d: the examples' shell words.
QStringList shellWords(const QString& line)
{
    QStringList out;
    static const QRegularExpression word(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    for (auto it = word.globalMatch(line); it.hasNext();) {
        const auto m = it.next();
        out << (m.capturedLength(1) ? m.captured(1) : m.captured(2));
    }
    return out;
}

// The fenced block that starts with the given line.
QString block(const QString& text, const QString& firstLine)
{
    const qsizetype at = text.indexOf(QStringLiteral("\n") + firstLine + QStringLiteral("\n"));
    if (at < 0)
        return {};
    const qsizetype end = text.indexOf(QStringLiteral("\n```"), at + 1);
    return text.mid(at + 1, end - at);
}

TEST(TeachersDocs, TheReadmesExamplesRunAsWritten)
{
    const QString text = readme();
    const QString lesson = block(text, QStringLiteral("# Week 4: cadences"));
    ASSERT_FALSE(lesson.isEmpty());
    TestFolder dir;
    dir.write(QStringLiteral("week4.txt"), lesson.toUtf8());
    // The lesson with a typing error in its second progression.
    dir.write(QStringLiteral("week4-typo.txt"), QString(lesson).replace(QStringLiteral("I vi ii V I IV V I"),
                                                                        QStringLiteral("I vi ii V I IV V")).toUtf8());

    static const QRegularExpression command(QStringLiteral("^\\$ build/bin/vorelle-questions (.*)$"),
                                            QRegularExpression::MultilineOption);
    int examples = 0;
    for (auto it = command.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        QStringList args = shellWords(m.captured(1));
        for (QString& a : args)
            if (a.endsWith(QStringLiteral(".txt")))
                a = dir.path(a);
        args << QStringLiteral("--folder") << dir.path();
        const CommandRun r = runCommand(args);
        // What the README shows the command answer, with the folder of the
        // example replaced.
        const qsizetype shownAt = m.capturedEnd(0) + 1;
        QString shown = text.mid(shownAt, text.indexOf(QStringLiteral("```"), shownAt) - shownAt);
        static const QRegularExpression installFolder(QStringLiteral("\\S*build/bin/Zav_Music"));
        shown.replace(installFolder, dir.path());
        shown.replace(QStringLiteral("week4-typo.txt"), dir.path(QStringLiteral("week4-typo.txt")));
        QString answer = r.exitCode == 0 ? r.out : r.err;
        if (!args.contains(QStringLiteral("--seed"))) {
            // A seed of its own choosing, different every run.
            static const QRegularExpression seed(QStringLiteral("\\(seed [0-9]+\\)"));
            shown.replace(seed, QStringLiteral("(seed)"));
            answer.replace(seed, QStringLiteral("(seed)"));
        }
        EXPECT_EQ(answer.toStdString(), shown.toStdString()) << m.captured(0).toStdString();
        ++examples;
    }
    EXPECT_EQ(examples, 5);
}

TEST(TeachersDocs, TheHelpDocumentHasTheTeachersSection)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QDir(builtInstallFolder()).filePath(QStringLiteral("Chord Help.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForStarted()) << "pdftotext is missing (Debian package poppler-utils)";
    p.waitForFinished(60000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    for (const char* phrase :
         {"Question sets of your own (for teachers)", "Example 1: twenty questions from the chords of the week",
          "Example 2: the progressions of a lesson",
          // Whole on the page, the long commands over two lines.
          "vorelle-questions --name Week3 --key \"C Maj,G Maj\" \\ --chords I,ii,IV,V,vi --count 20 --seed 3",
          "vorelle-questions --name Week4 --key \"F Maj\" \\ --progressions week4.txt --tempo 60-66", "--force"})
        EXPECT_TRUE(text.contains(QLatin1String(phrase))) << phrase;
}

}
