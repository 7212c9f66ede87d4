// The Scores window: its layout, its lines as the working copy of a score
// file, the format it shows and saves, and loading and saving files.

#include "QuizPrinters.h"
#include "quiz/FileAttributes.h"
#include "quiz/RtfReader.h"
#include "quiz/ScoreFile.h"
#include "quiz/TScoreRecord.h"
#include "support/Children.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QScrollBar>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The sample starts with a line of one blank and ends in a comma, so trimmed or dropped text
// between window and file shows up when the lists are compared.
const QStringList kEntry = {QStringLiteral(" "), QStringLiteral("Anna, 3/7/24, 2:05:09 PM,  Vorelle Quiz,")};

TEST(ScoreRecord, WindowLayout)
{
    TScoreRecord window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Scores"));
    EXPECT_EQ(window.size(), QSize(544, 375));  // its frame's place: FramePlacementTest
    EXPECT_EQ(window.font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(window.font().pointSize(), 8);
    ASSERT_NE(window.Memo1, nullptr);
    EXPECT_EQ(window.Memo1->parent(), &window);
    EXPECT_EQ(window.Memo1->geometry(), QRect(8, 8, 516, 329));
    EXPECT_TRUE(window.Memo1->isReadOnly());
    EXPECT_EQ(window.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(window.currentFont(), (FontSetting{QStringLiteral("Microsoft Sans Serif"), QColor(), 8}));
    EXPECT_FALSE(window.isVisible());
}

TEST(ScoreRecord, LinesAreKeptAndShown)
{
    TScoreRecord window;
    window.addLine(kEntry[0]);
    window.addLine(kEntry[1]);
    EXPECT_EQ(window.lines(), kEntry);
    EXPECT_EQ(window.Memo1->toPlainText(), kEntry.join(u'\n'));

    window.addLine(QString());
    EXPECT_EQ(window.lines().size(), 3) << "an empty line is a line";

    window.clearLines();
    EXPECT_TRUE(window.lines().isEmpty());
    EXPECT_TRUE(window.Memo1->toPlainText().isEmpty());
    // A box with one empty line and a box with none both show empty text, so lines() has to keep
    // the difference: one empty string here, an empty list just before.
    window.addLine(QString());
    EXPECT_EQ(window.lines(), QStringList{QString()});

    window.setLines({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(window.lines(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(window.Memo1->toPlainText(), QStringLiteral("a\nb"));
}

TEST(ScoreRecord, FontSettingsApplyToTheBox)
{
    TScoreRecord window;
    window.applyFont(FontSetting::shown());
    EXPECT_EQ(window.currentFont(), FontSetting::shown());
    EXPECT_EQ(window.Memo1->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(window.Memo1->font().pointSize(), 14);
    // The colour group is named because the window is never shown, and a palette's current group
    // need not be Active then.
    EXPECT_EQ(window.Memo1->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));

    // The 9 points differ from the 14 already set, so a size taken over along with the name and
    // colour would be seen.
    const FontSetting red{QStringLiteral("Liberation Serif"), QColor(Qt::red), 9};
    window.applyNameAndColour(red);
    EXPECT_EQ(window.currentFont(), (FontSetting{QStringLiteral("Liberation Serif"), QColor(Qt::red), 14}))
        << "the size stays";
    EXPECT_EQ(window.Memo1->font().pointSize(), 14);
    EXPECT_EQ(window.Memo1->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));

    // The box still has the 14 points set through shown(), so equality with the whole of stored()
    // also needs stored() to be 14 points.
    window.applyNameAndColour(FontSetting::stored());
    EXPECT_EQ(window.currentFont(), FontSetting::stored());
    EXPECT_NE(window.Memo1->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red))
        << "no colour gives the box its own text colour back";
}

TEST(ScoreRecord, SaveWritesTheLinesInTheCurrentFormat)
{
    TestFolder folder;
    const QString path = folder.path("Anna.rtf");
    TScoreRecord window;
    window.setLines(kEntry + QStringList{QString(), QStringLiteral("Answer Mode = Chord Names , Score: 50.00%")});
    window.applyFont(FontSetting::stored());
    window.saveToFile(path);

    const RtfDocument stored = RtfReader::read(folder.read("Anna.rtf"));
    EXPECT_EQ(stored.lines, window.lines());
    EXPECT_EQ(stored.font, FontSetting::stored());

    window.applyFont(FontSetting::shown());
    // The same text is saved over its own earlier copy: only the format may change, and the lines
    // must not appear twice, which the load further down checks.
    window.saveToFile(path);
    EXPECT_EQ(RtfReader::read(folder.read("Anna.rtf")).font, FontSetting::shown());

    // No font was applied to this window, so it still has its starting Microsoft Sans Serif
    // although the file was last saved in Arial.
    TScoreRecord other;
    other.loadFromFile(path);
    EXPECT_EQ(other.lines(), window.lines());
    EXPECT_EQ(other.currentFont().name, QStringLiteral("Microsoft Sans Serif")) << "loading keeps the box's format";
}

TEST(ScoreRecord, SavingAnEmptyTextMakesAFileThatLoadsEmpty)
{
    TestFolder folder;
    TScoreRecord window;
    window.saveToFile(folder.path("Empty.rtf"));
    TScoreRecord other;
    // Text put in first proves that the load empties the window; a new window would have no lines
    // anyway.
    other.setLines({QStringLiteral("old")});
    other.loadFromFile(folder.path("Empty.rtf"));
    EXPECT_TRUE(other.lines().isEmpty());
}

TEST(ScoreRecord, LoadsPlainTextAndHiddenReadOnlyFiles)
{
    TestFolder folder;
    // Without an RTF header the bytes are taken as plain text. The lone 0xFC is ü in the Windows
    // Western code page but not valid UTF-8, and the last line break does not start a fourth line.
    const QString path = folder.write("Old.rtf", "line one\r\n \r\nM\xFCller\r\n");
    ScoreFile::setAttributes(path, true, true);
    TScoreRecord window;
    window.loadFromFile(path);
    EXPECT_EQ(window.lines(), (QStringList{QStringLiteral("line one"), QStringLiteral(" "), QStringLiteral("Müller")}));
    EXPECT_TRUE(FileAttributes::isHidden(path));
    EXPECT_TRUE(FileAttributes::isReadOnly(path));
}

TEST(ScoreRecord, AFailedLoadKeepsTheWorkingCopy)
{
    TestFolder folder;
    TScoreRecord window;
    window.setLines(kEntry);

    // Two groups are opened and none is closed, so the text starts like RTF but ends too early.
    const QString broken = folder.write("Broken.rtf", "{\\rtf1\\ansi {\\b unfinished");
    try {
        window.loadFromFile(broken);
        FAIL() << "loaded a broken file";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Failed to Load Stream from the file \"%1\"").arg(broken));
    }
    // The lines must be as before even though this file could be opened and failed only while
    // being read.
    EXPECT_EQ(window.lines(), kEntry);

    try {
        window.loadFromFile(folder.path("Missing.rtf"));
        FAIL() << "loaded a missing file";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Cannot open file \""))) << e.what();
    }
    EXPECT_EQ(window.lines(), kEntry);
}

TEST(ScoreRecord, AFailedSaveKeepsTheFileAndTheText)
{
    TestFolder folder;
    // The name has 248 + 4 = 252 characters, within the 255 bytes common Linux file systems allow,
    // so the file can exist, but only 3 bytes are left for a longer name beside it. The save is
    // expected to fail here and leave the old bytes in place.
    const QString path = folder.write(QString(248, u'b') + QStringLiteral(".rtf"), "previous");
    TScoreRecord window;
    window.setLines(kEntry);
    EXPECT_THROW(window.saveToFile(path), std::runtime_error);
    EXPECT_EQ(ScoreFile::read(path), QByteArray("previous"));
    EXPECT_EQ(window.lines(), kEntry);
}

} // namespace

namespace {

// Two programs recording for one student at once (two windows, two
// machines on one shared folder): each loaded the file before the other
// wrote, and every line of both is kept, each program's in its order.
TEST(ScoreRecord, TwoProgramsRecordingForOneNameKeepBothLines)
{
    TestFolder folder;
    const QString path = folder.path("Anna.rtf");
    TScoreRecord first;
    first.setLines(kEntry);
    first.saveToFile(path);
    constexpr int kEach = 40;
    const std::vector<int> statuses = runInChildren(2, [&](int child) {
        TScoreRecord window;
        window.loadFromFile(path);
        for (int i = 0; i < kEach; ++i) {
            window.addLine(QStringLiteral("program %1 quiz %2").arg(child).arg(i));
            // The window is not loaded again, so once the other program has saved, the file holds
            // lines this window lacks; saving has to keep those and not just write out its own.
            window.saveToFile(path);
        }
        return 0;
    });
    EXPECT_EQ(statuses, (std::vector<int>{0, 0}));
    TScoreRecord reader;
    reader.loadFromFile(path);
    const QStringList lines = reader.lines();
    EXPECT_EQ(lines.mid(0, kEntry.size()), kEntry);
    // The 2 starting lines and 40 from each program make 82; fewer means a lost line, more a
    // repeated one.
    EXPECT_EQ(lines.size(), kEntry.size() + 2 * kEach);
    for (int child = 0; child < 2; ++child) {
        const QStringList own = lines.filter(QStringLiteral("program %1 ").arg(child));
        // The size is asserted before own[i] is read, as a short list would be indexed past its
        // end.
        ASSERT_EQ(own.size(), kEach) << child;
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(own[i], QStringLiteral("program %1 quiz %2").arg(child).arg(i));
    }
}

}
