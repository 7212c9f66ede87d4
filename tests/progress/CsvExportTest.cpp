/*
 * Checks the CSV export of the progress record against a real database in a temporary folder. The
 * fixture stores three checks of eight chords, so a full export is 24 answers under one header
 * line, and the expected counts and row numbers in the tests rest on that layout. Tests either
 * compare the exported bytes or split them back into cells through the fixture. The remaining
 * tests cover the suggested save path, and that a cancelled or failed export leaves the folder
 * unchanged.
 */
#include "ProgressFixture.h"
#include "files/CheckedFile.h"
#include "progress/CsvExport.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The three checks are stamped at fixed offsets from this moment (0, 5 and 60 seconds), so their
// order in time does not depend on the clock or time zone of the machine.
const QDateTime kExportedAt(QDate(2026, 3, 7), QTime(9, 30), Qt::UTC);
const QString kExportPlayed = QStringLiteral("I IV V I vi ii V I");

// A record of a practice check (its first chord answered wrong), a later
// check of the same question, and a quiz check.
struct ExportFixture : ::testing::Test {
    void SetUp() override
    {
        store = std::make_unique<ProgressStore>(ProgressFixture::storeAt(dir.path(QStringLiteral("statistics.sqlite"))));
        // The sixth chord is wrong as well (IV for ii). Since bar 1 never scores, that is the one
        // mistake that lowers the count of right answers.
        CheckRecord practice = ProgressFixture::check(kExportedAt, kExportPlayed, QStringLiteral("V IV V I vi IV V I"));
        CheckRecord later = ProgressFixture::check(kExportedAt.addSecs(5), kExportPlayed, kExportPlayed, QStringLiteral("Questions01"), 0, false);
        CheckRecord quiz = ProgressFixture::check(kExportedAt.addSecs(60), kExportPlayed, kExportPlayed, QStringLiteral("Questions02"));
        quiz.session = CheckRecord::Session::Quiz;
        quiz.student = QStringLiteral("Ann Lee");
        ASSERT_EQ(store->write({practice, later, quiz}), QString());
    }
    CsvExport::Options options(const QString& name = QStringLiteral("answers.csv"))
    {
        CsvExport::Options o;
        o.target = dir.path(name);
        o.owner = QStringLiteral("ann");
        return o;
    }
    // Splits at every comma and knows nothing of quoting, so it suits only records whose fields
    // hold no commas or line breaks. Skipping empty parts drops the piece after a closing line
    // break, which would otherwise count as a row.
    QList<QStringList> rows(const QString& name = QStringLiteral("answers.csv"))
    {
        QList<QStringList> out;
        for (const QString& line : QString::fromUtf8(dir.read(name)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            out << line.split(u',');
        return out;
    }
    TestFolder dir;
    // Declared after the folder so that it is destroyed first, while the folder object still
    // exists.
    std::unique_ptr<ProgressStore> store;
};

}

// Read in batches of three rows or all at once, every answer comes once.
TEST_F(ExportFixture, BatchesGiveEveryAnswerOnceInOrder)
{
    CsvExport::Options small = options(QStringLiteral("small.csv"));
    // Three does not divide a check's eight answers, so batches cross from one check to the next:
    // the third holds answers 7 to 9. An answer lost or repeated at such a seam would make the two
    // files differ.
    small.batchRows = 3;
    std::vector<int> seen;
    small.progress = [&](int permille) { seen.push_back(permille); };
    const CsvExport::Outcome a = CsvExport::write(store->database(), small);
    const CsvExport::Outcome b = CsvExport::write(store->database(), options());
    EXPECT_TRUE(a.written);
    EXPECT_EQ(a.answers, 24);
    EXPECT_EQ(b.answers, 24);
    EXPECT_EQ(dir.read(QStringLiteral("small.csv")), dir.read(QStringLiteral("answers.csv")));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 1000);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

// The student of practice is the record's owner; the scored column marks
// what the window counts, so that a spreadsheet's average is the window's.
TEST_F(ExportFixture, EveryRowSaysItsStudentAndWhetherItScored)
{
    ASSERT_TRUE(CsvExport::write(store->database(), options()).written);
    const QList<QStringList> r = rows();
    ASSERT_EQ(r.size(), 25);
    const QStringList header = r[0];
    EXPECT_EQ(header, CsvExport::columns());
    const int student = int(header.indexOf(QStringLiteral("student")));
    const int scored = int(header.indexOf(QStringLiteral("scored")));
    const int correct = int(header.indexOf(QStringLiteral("correct")));
    const int session = int(header.indexOf(QStringLiteral("session_id")));
    ASSERT_GE(scored, 0);
    ASSERT_GE(session, 0);
    int right = 0, counted = 0;
    for (int i = 1; i < r.size(); ++i) {
        // Row 0 is the header, so the two practice checks fill rows 1 to 16 and the quiz rows 17
        // to 24.
        const bool practice = i <= 16;
        EXPECT_EQ(r[i][student], practice ? QStringLiteral("ann") : QStringLiteral("Ann Lee")) << i;
        EXPECT_EQ(r[i][session], practice ? QStringLiteral("1") : QStringLiteral("2")) << i;
        // Bar 1 and the later check never score.
        const bool expectScored = (i - 1) % 8 != 0 && (i <= 8 || i > 16);
        // First bars are rows 1, 9 and 17, and the later check is rows 9 to 16. That leaves rows 2
        // to 8 and 18 to 24 as scored, seven each.
        EXPECT_EQ(r[i][scored], expectScored ? QStringLiteral("1") : QStringLiteral("0")) << i;
        if (r[i][scored] == u"1") {
            ++counted;
            right += r[i][correct].toInt();
        }
    }
    // As Where I am and Chord by chord count them: 6 of 7, then 7 of 7.
    EXPECT_EQ(counted, 14);
    EXPECT_EQ(right, 13);
}

TEST(CsvExport, TheSaveDialogStartsInTheDocumentsFolderWhenThereIsOne)
{
    TestFolder dir;
    ASSERT_TRUE(QDir().mkpath(dir.path(QStringLiteral("Documents"))));
    const QString home = dir.path();
    EXPECT_EQ(CsvExport::startPath(dir.path(QStringLiteral("Documents")), home),
              dir.path(QStringLiteral("Documents/vorelle-answers.csv")));
    // A folder that is named but not on disk is treated like an empty name: the path falls back to
    // home.
    EXPECT_EQ(CsvExport::startPath(dir.path(QStringLiteral("Missing")), home), dir.path(QStringLiteral("vorelle-answers.csv")));
    EXPECT_EQ(CsvExport::startPath(QString(), home), dir.path(QStringLiteral("vorelle-answers.csv")));
}

// Cancelled or failed at any point, the file of that name is as it was and
// nothing half-written lies beside it.
TEST_F(ExportFixture, CancelledOrFailedLeavesTheTargetAsItWas)
{
    struct Case {
        const char* what;
        bool cancelAtStart;
        bool cancelAfterFirstBatch;
        int failingStep;  // of the checked writer: 1 create, 2 permissions, 3 the first write
    };
    const Case cases[] = {
        {"cancelled before it starts", true, false, 0},
        {"cancelled after a batch", false, true, 0},
        {"the file cannot be created", false, false, 1},
        {"a write fails (disk full)", false, false, 3},
        {"the sync fails", false, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written afresh for each case, so damage done by one cannot carry over into the next.
        const QString target = dir.write(QStringLiteral("answers.csv"), "the old export\r\n");
        std::atomic<bool> cancel{c.cancelAtStart};
        CsvExport::Options o = options();
        // The 24 answers need five batches, so a cancel after the first still has work to stop.
        o.batchRows = 5;
        o.cancel = &cancel;
        if (c.cancelAfterFirstBatch)
            o.progress = [&](int) { cancel = true; };
        CheckedFile::injectFault(CheckedFile::Fault::failing(c.failingStep, ENOSPC, target));
        // A failure must arrive as an exception, while a cancel returns normally with nothing
        // written.
        if (c.failingStep > 0) {
            EXPECT_THROW(CsvExport::write(store->database(), o), std::runtime_error);
        } else {
            EXPECT_FALSE(CsvExport::write(store->database(), o).written);
        }
        CheckedFile::injectFault({});
        EXPECT_EQ(dir.read(QStringLiteral("answers.csv")), QByteArray("the old export\r\n"));
        // Hidden files are listed too, so a temporary file with a leading dot would also be
        // noticed.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({QStringLiteral("answers.csv"), QStringLiteral("statistics.sqlite")}));
    }
}
