// A real word processor agrees with our RTF: LibreOffice reads the score
// files we write with the same lines, and we read what it writes.

#include "quiz/RtfReader.h"
#include "quiz/RtfWriter.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class LibreOffice : public ::testing::Test {
protected:
    void SetUp() override
    {
        soffice_ = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice_.isEmpty())
            GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    }

    // Runs soffice headless with a profile of its own, so that tests running
    // side by side do not share one.
    QByteArray run(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::SeparateChannels);
        const QString profile = QUrl::fromLocalFile(folder_.path(QStringLiteral("profile"))).toString();
        process.start(soffice_, QStringList{QStringLiteral("-env:UserInstallation=") + profile,
                                            QStringLiteral("--headless")}
                                    + arguments);
        if (!process.waitForFinished(180000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "soffice did not finish";
            return {};
        }
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
        return process.readAllStandardOutput();
    }

    QString soffice_;
    TestFolder folder_;
};

TEST_F(LibreOffice, ReadsOurScoreFileWithTheSameLines)
{
    const QStringList lines = {
        QStringLiteral(" "),
        QStringLiteral("Anna Müller, 3/7/24, 2:05:09 PM,  Vorelle Quiz,"),
        QString(),
        QStringLiteral("   "),
        QStringLiteral("Answer Mode =  Functions , File = 05, major,  Number of Questions = 20, "
                       "Average Hearings = 1.40, Score: 85.71%"),
        QStringLiteral("  leading and trailing blanks  "),
        QStringLiteral("{braces} \\back\\slash\\ \\par"),
        QStringLiteral("Ελληνικά Русский 日本語 한국어 😀 “€” \uFFFD"),
        QStringLiteral("last"),
    };
    const QString path = folder_.write(QStringLiteral("Anna.rtf"), RtfWriter::write(lines, FontSetting::stored()));

    QByteArray out = run({QStringLiteral("--cat"), path});
    if (out.startsWith("\xEF\xBB\xBF"))
        out.remove(0, 3);
    QStringList paragraphs = QString::fromUtf8(out).split(u'\n');
    ASSERT_EQ(paragraphs.last(), QString()) << "every paragraph ends with a line end";
    paragraphs.removeLast();
    // The word processor keeps an empty paragraph after the last mark.
    if (paragraphs.size() == lines.size() + 1 && paragraphs.last().isEmpty())
        paragraphs.removeLast();
    EXPECT_EQ(paragraphs, lines);
}

TEST_F(LibreOffice, ItsRtfReadsWithTheRightLines)
{
    // The committed fixture was made this way; doing it again checks the
    // reader against the LibreOffice installed here.
    const QString source = QStringLiteral(VORELLE_TEST_DATA "/rtf/wordprocessor.fodt");
    run({QStringLiteral("--convert-to"), QStringLiteral("rtf"), QStringLiteral("--outdir"), folder_.path(), source});
    const QByteArray rtf = folder_.read(QStringLiteral("wordprocessor.rtf"));
    ASSERT_TRUE(RtfReader::isRtf(rtf));

    QFile expectedFile(QStringLiteral(VORELLE_TEST_DATA "/rtf/wordprocessor.expected.txt"));
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly));
    QStringList expected = QString::fromUtf8(expectedFile.readAll()).split(u'\n');
    expected.removeLast();
    EXPECT_EQ(RtfReader::readLines(rtf), expected);
}

} // namespace
