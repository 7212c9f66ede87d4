// Runs the generator itself: the same course every time, byte for byte,
// and clear failures for bad arguments.

#include "course/FiguredLevelTable.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <map>

namespace {

// Starts the course generator as a separate process and judges it by its exit code, its output and
// the files it leaves behind. runGenerator() gathers the first two into a GeneratorRun, and
// contents() reads a folder tree into a map from relative path to bytes, so that two runs and the
// build's installation folder can be compared file by file. The failure tests tell exit code 2,
// for a call without --out, from 1, for a run that fails on the arguments it was given. An exit
// code of -1 marks a run that did not end normally.
struct GeneratorRun {
    int exitCode = -1;
    QString out;
    QString err;
};

GeneratorRun runGenerator(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt's offscreen platform needs no display, so the tests can run on a machine without one.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VORELLE_COURSEGEN), args);
    // waitForFinished() also returns false when the program could not be started. A missing
    // generator and one still running after two minutes both give the default result: exit code -1
    // and no output.
    if (!p.waitForFinished(120000))
        return {};
    // QProcess::exitCode() means something only after a normal exit, so a crash is turned into -1
    // here.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// Every file below a folder, by relative path.
std::map<QString, QByteArray> contents(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // A file that cannot be opened gets no entry, so it turns up in a comparison as a missing
        // name or a wrong count.
        if (f.open(QIODevice::ReadOnly))
            files[QDir(folder).relativeFilePath(path)] = f.readAll();
    }
    return files;
}

TEST(CourseGenerator, TwoRunsWriteTheSameBytesAsTheBuild)
{
    TestFolder a, b;
    const QStringList help{QStringLiteral("--help-source"), QStringLiteral(VORELLE_HELP_SOURCE)};
    const GeneratorRun first = runGenerator(QStringList{QStringLiteral("--out"), a.path()} << help);
    const GeneratorRun second = runGenerator(QStringList{QStringLiteral("--out"), b.path()} << help);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();

    const auto one = contents(a.path());
    const auto two = contents(b.path());
    // The first course's 77 question files and the second course's, 20
    // MIDI files each, the help document.
    const size_t files = 77u + size_t(FiguredLevelTable::fileCount());
    // With 47 figured files this makes 77 + 47 = 124 question files, 124 * 20 = 2480 MIDI files
    // and one help document, 2605 in all.
    EXPECT_EQ(one.size(), files + files * 20u + 1u);
    // With equal sizes, finding each name of the first run in the second proves that both hold the
    // same names, so one loop in one direction is enough.
    ASSERT_EQ(one.size(), two.size());
    for (const auto& [name, bytes] : one) {
        ASSERT_TRUE(two.count(name)) << name.toStdString();
        EXPECT_TRUE(two.at(name) == bytes) << name.toStdString() << " differs between runs";
    }
    // The build's installation folder holds exactly this course.
    const auto built = contents(builtInstallFolder());
    // Only the fresh course's names are looked up, because the installation folder also holds the
    // translated manuals, which these runs do not write.
    for (const auto& [name, bytes] : one) {
        ASSERT_TRUE(built.count(name)) << name.toStdString() << " missing from the build";
        EXPECT_TRUE(built.at(name) == bytes) << name.toStdString() << " in the build is stale";
    }
}

TEST(CourseGenerator, RefusesToRunWithoutAnInstallationFolder)
{
    const GeneratorRun r = runGenerator({});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("--out"))) << r.err.toStdString();
}

TEST(CourseGenerator, ReportsAFolderItCannotCreate)
{
    TestFolder scratch;
    // A file stands where a folder would have to go: no one, not even root,
    // can create the folder.
    scratch.write(QStringLiteral("occupied"), "x");
    const QString target = scratch.path(QStringLiteral("occupied/Zav_Music"));
    const GeneratorRun r = runGenerator({QStringLiteral("--out"), target});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(target)) << r.err.toStdString();
}

TEST(CourseGenerator, ReportsAMissingHelpSource)
{
    TestFolder out;
    const QString missing = out.path(QStringLiteral("no such file.html"));
    const GeneratorRun r = runGenerator({QStringLiteral("--out"), out.path(), QStringLiteral("--help-source"), missing});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(missing)) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(out.path(QStringLiteral("Chord Help.pdf"))));
}

TEST(CourseGenerator, WritesEachLanguagesHelpBesideTheEnglishOne)
{
    TestFolder out, sources;
    QFile english(QStringLiteral(VORELLE_HELP_SOURCE));
    ASSERT_TRUE(english.open(QIODevice::ReadOnly));
    const QByteArray html = english.readAll();
    // A translation is found by its name alone; the English source serves.
    const QString german = sources.write(QStringLiteral("ChordHelp.de.html"), html);
    // The option is repeated, once for each source. The language code in the source's name goes
    // into the PDF's: ChordHelp.de.html becomes Chord Help.de.pdf.
    const GeneratorRun r = runGenerator({QStringLiteral("--out"), out.path(), QStringLiteral("--help-source"),
                                         QStringLiteral(VORELLE_HELP_SOURCE), QStringLiteral("--help-source"), german});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(out.path(QStringLiteral("Chord Help.pdf"))));
    EXPECT_TRUE(QFile::exists(out.path(QStringLiteral("Chord Help.de.pdf"))));
    EXPECT_TRUE(r.out.contains(QStringLiteral("Chord Help.de.pdf"))) << r.out.toStdString();
}

TEST(CourseGenerator, RefusesHelpSourcesItCannotTellApartBeforeWritingAnything)
{
    TestFolder sources;
    const QString german = sources.write(QStringLiteral("ChordHelp.de.html"), "<html></html>");
    const QString otherGerman = sources.write(QStringLiteral("Manual.de.html"), "<html></html>");
    const QString misnamed = sources.write(QStringLiteral("ChordHelp.German.html"), "<html></html>");
    const struct {
        QStringList sources;
        QString reason;
    } cases[] = {
        {{german, otherGerman}, QStringLiteral("Two help sources for the language de")},
        {{misnamed}, misnamed},
    };
    for (const auto& c : cases) {
        // Each case gets its own folder, so the check for emptiness sees this run's files alone.
        TestFolder out;
        QStringList args{QStringLiteral("--out"), out.path()};
        for (const QString& source : c.sources)
            args << QStringLiteral("--help-source") << source;
        const GeneratorRun r = runGenerator(args);
        EXPECT_EQ(r.exitCode, 1) << c.reason.toStdString();
        EXPECT_TRUE(r.err.contains(c.reason)) << r.err.toStdString();
        EXPECT_TRUE(QDir(out.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot)) << c.reason.toStdString();
    }
}

}
