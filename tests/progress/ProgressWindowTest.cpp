#include "ProgressFixture.h"
#include "app/WindowFixture.h"
#include "app/FigureRow.h"
#include "controls/Gradbtn.h"
#include "support/FixtureCourse.h"
#include "controls/impgrid.h"
#include "progress/AccuracyPlot.h"
#include "progress/ProgressQueries.h"
#include "progress/ConfusionHeatmap.h"
#include "progress/CsvExport.h"
#include "progress/ProgressLink.h"
#include "progress/ProgressWindow.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTextEdit>
#include <ctime>
#include <future>

namespace {

// Reads the record as a second program would.
struct Record {
    // The connection has a fixed name of its own, which keeps it apart from the one the program
    // uses. Adding a second connection under the same name would replace the first, so at most one
    // Record may exist at a time.
    explicit Record(const QString& path) : db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check")))
    {
        db.setDatabaseName(path);
        db.open();
    }
    // The order matters: the member still holds a reference to the connection, so it is replaced
    // by an empty handle before removeDatabase. Qt warns that the connection is still in use when
    // a handle survives that call.
    ~Record()
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
    }
    QVariant value(const QString& sql) { return ProgressFixture::value(db, sql); }
    QSqlDatabase db;
};

// Weights the three channels by how bright they look to the eye and gives 0 for black and 1 for
// white. The channel values are not linearised first, which is enough for telling which of two
// shades is lighter.
double luminance(const QColor& c) { return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF(); }

// The rows of a CSV file as Python's csv module reads them.
QJsonArray readCsv(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f))))\n"),
                  path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

// A cell without an item reads as an empty string, so a missing cell fails a comparison instead of
// crashing the test.
QString text(QTableWidget* t, int row, int col) { return t->item(row, col) ? t->item(row, col)->text() : QString(); }

}

class ProgressWindowTest : public WindowTest {
protected:
    QString recordPath() const { return folder(QStringLiteral("statistics.sqlite")); }
    ProgressWindow* openProgress()
    {
        window->MyProgress->trigger();
        processEvents();
        return window->progress().window();
    }
    // Waits for the record however long it takes (a loaded machine, the
    // sanitizers); true when every check is stored.
    bool flushRecord()
    {
        window->progress().recorderWaitMs = -1;
        return window->progress().flush();
    }
    // Plays the question, answers it with `wrong` chords wrong, checks it
    // and waits until the record has it.
    void answerAndCheck(int wrong = 0)
    {
        play();
        answerCurrent(wrong);
        check();
        ASSERT_TRUE(flushRecord());
    }
    // Export CSV to answers.csv in the test's folder, through the window's
    // button, its confirmation answered; returns the file's path.
    QString exportAnswers(ProgressWindow* w)
    {
        const QString csv = folder(QStringLiteral("answers.csv"));
        window->progress().askExportPath = [csv] { return std::optional<QString>(csv); };
        dialogs.press(Dialogs::Ok);
        w->exportButton->click();
        window->progress().finishExport();
        processEvents();
        return csv;
    }
    // Each check stored by a store of its own, so each is a session of its own.
    void store(const CheckRecord& check)
    {
        ProgressStore s(ProgressFixture::storeAt(recordPath()));
        ASSERT_EQ(s.write({check}), QString());
    }
};

TEST_F(ProgressWindowTest, ACheckRecordsItsEightChordsAndALaterOneCountsForNothing)
{
    writeFiles(3, 2, 3);
    start();
    EXPECT_FALSE(QFile::exists(recordPath())) << "nothing of the record is opened at start-up";
    play();
    answerCurrent(2);
    check();
    EXPECT_EQ(box(window->Score).trimmed(), QStringLiteral("71.42%"));
    check();  // Hide Answer
    check();  // and check again
    ASSERT_TRUE(flushRecord());

    Record db(recordPath());
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM checks")).toInt(), 2);
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM chord_answers")).toInt(), 16);
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM checks WHERE first_check = 1")).toInt(), 1);
    EXPECT_EQ(db.value(QStringLiteral("SELECT question_file || ' ' || level || ' ' || music_key || ' ' || answer_mode"
                                      " || ' ' || right_chords || ' ' || hearings FROM checks WHERE id = 1"))
                  .toString(),
              QStringLiteral("Questions01 1 C Functions 5 1"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT kind FROM sessions")).toString(), QStringLiteral("practice"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT checked_at FROM checks WHERE id = 1")).toString(),
              clock.toUTC().toString(Qt::ISODate));
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM chord_answers WHERE check_id = 1 AND correct = 0")).toInt(), 2);
    EXPECT_EQ(db.value(QStringLiteral("SELECT played_roman FROM chord_answers WHERE check_id = 1 AND position = 7"))
                  .toString(),
              QStringLiteral("IV"));
}

// Chord-symbol answers are kept as typed and as functions, so they pool
// with the others.
TEST_F(ProgressWindowTest, ChordSymbolAnswersPoolWithFunctions)
{
    writeFiles(3, 1, 3);
    start();
    window->Chords1->trigger();
    processEvents();
    answerAndCheck();
    Record db(recordPath());
    // In the key of C the symbol G is the fifth degree, so the row holds both "G" as typed and "V"
    // as its function.
    EXPECT_EQ(db.value(QStringLiteral("SELECT answered || ' ' || answered_roman FROM chord_answers WHERE position = 2"))
                  .toString(),
              QStringLiteral("G V"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT answer_mode FROM checks")).toString(), QStringLiteral("Chord Symbols"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM chord_answers WHERE answered_roman = played_roman")).toInt(), 8);
}

TEST_F(ProgressWindowTest, AQuizCheckIsRecordedUnderTheStudentsName)
{
    writeFiles(3, 1, 3);
    start();
    // The answers are queued in the order in which the dialogs ask for them: two typed texts, then
    // Yes, then Ok. All four must be in place before the action is triggered.
    dialogs.type(QStringLiteral("Ann Lee")).type(QStringLiteral("2")).press(Dialogs::Yes).press(Dialogs::Ok);
    window->PrepareQuiz->trigger();
    processEvents();
    answerAndCheck();
    Record db(recordPath());
    EXPECT_EQ(db.value(QStringLiteral("SELECT kind || ':' || student FROM sessions")).toString(),
              QStringLiteral("quiz:Ann Lee"));
}

// A record that cannot be written: the check scores as ever, the note
// comes once, and nothing waits for a box.
TEST_F(ProgressWindowTest, ARecordThatCannotBeWrittenIsToldOnceAndTheCheckGoesOn)
{
    writeFiles(3, 1, 3);
    ASSERT_TRUE(QDir().mkpath(recordPath()));  // a folder where the file should be
    start();
    for (int i = 0; i < 2; ++i) {
        play();
        answerCurrent(0);
        check();
        EXPECT_EQ(box(window->Score).trimmed(), QStringLiteral("100.00%"));
        next();
    }
    ASSERT_FALSE(flushRecord()) << "no check can be stored";
    processEvents();
    const QStringList notes = window->progress().notes();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(recordPath())) << notes[0].toStdString();
    EXPECT_TRUE(notes[0].contains(QStringLiteral("kept"))) << notes[0].toStdString();
}

// The views over a fixture, with the clock at Saturday 7 March 2026, 14:05
// (local time): checks on the edges of today, of the last seven days and of
// the week.
TEST_F(ProgressWindowTest, TheViewsCountByDayAndWeek)
{
    writeFiles(3, 2, 3);
    auto at = [](int month, int day, int h, int m, int s) { return QDateTime(QDate(2026, month, day), QTime(h, m, s)); };
    const QString played = QStringLiteral("I V I V I V IV I");
    CheckRecord d = ProgressFixture::check(at(2, 28, 23, 59, 59), played, QStringLiteral("I IV I IV I IV IV I"),
                                           QStringLiteral("Questions02"));
    store(d);  // seven days ago: all time only; week of 23 February
    store(ProgressFixture::check(at(3, 1, 23, 59, 59), played, QStringLiteral("I V I IV I V IV I")));  // last 7 days
    store(ProgressFixture::check(at(3, 2, 0, 0, 0), played, played));  // Monday: a new week
    store(ProgressFixture::check(at(3, 6, 23, 59, 59), played, QStringLiteral("I IV I IV I IV IV I")));  // yesterday
    store(ProgressFixture::check(at(3, 7, 0, 0, 0), played, QStringLiteral("I V I V I V V I")));  // today
    store(ProgressFixture::check(at(3, 7, 9, 0, 0), played, QStringLiteral("I I I I I I I I"), QStringLiteral("Questions01"),
                                 0, false));  // a later check: never counted
    start();
    ProgressWindow* w = openProgress();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());

    // Where I am: the file practised last first; its last and best scores.
    ASSERT_EQ(w->files->rowCount(), 2);
    EXPECT_EQ(text(w->files, 0, 0), QStringLiteral("Questions01"));
    EXPECT_EQ(text(w->files, 0, 2), QStringLiteral("86%"));
    EXPECT_EQ(text(w->files, 0, 3), QStringLiteral("100%"));
    EXPECT_EQ(text(w->files, 0, 5), QStringLiteral("4"));
    EXPECT_EQ(text(w->files, 1, 0), QStringLiteral("Questions02"));
    EXPECT_EQ(text(w->files, 1, 2), QStringLiteral("57%"));
    // Levels by their chords, as the Levels menu names them.
    EXPECT_EQ(text(w->files, 0, 1), QStringLiteral("I, V"));
    ASSERT_EQ(w->plotLevel->count(), 2);
    EXPECT_EQ(w->plotLevel->itemText(0), QStringLiteral("All levels"));
    EXPECT_EQ(w->plotLevel->itemText(1), QStringLiteral("I, V"));

    // Chord by chord: V (row 4) this session, today, 7 days, all time.
    EXPECT_EQ(text(w->chords, 4, 0), QStringLiteral("V"));
    EXPECT_EQ(text(w->chords, 4, 1), QStringLiteral("-"));
    EXPECT_EQ(text(w->chords, 4, 2), QStringLiteral("100% of 3"));
    EXPECT_EQ(text(w->chords, 4, 3), QStringLiteral("67% of 12"));
    EXPECT_EQ(text(w->chords, 4, 4), QStringLiteral("53% of 15"));
    EXPECT_EQ(text(w->chords, 3, 2), QStringLiteral("0% of 1"));
    // No figures in the record: no column for inversions.
    EXPECT_EQ(w->chords->columnCount(), 5);

    // Confusions, all time: counts and shares in the cells, spoken texts.
    ConfusionHeatmap* h = w->heatmap;
    EXPECT_EQ(h->item(4, 3)->text(), QStringLiteral("7\n47%"));
    EXPECT_EQ(h->item(4, 4)->text(), QStringLiteral("8\n53%"));
    EXPECT_EQ(h->item(4, 3)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("V answered as IV, 7 of 15"));
    // A cell nothing was answered as is blank and says so; so is a chord never played.
    EXPECT_EQ(h->item(4, 0)->text(), QString());
    EXPECT_EQ(h->item(4, 0)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("V answered as I, none of 15"));
    EXPECT_EQ(h->item(4, 12)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("V answered as no single chord, none of 15"));
    EXPECT_EQ(h->item(5, 5)->text(), QString());
    EXPECT_EQ(h->item(5, 5)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("vi never played"));
    EXPECT_EQ(w->largest->text(),
              QStringLiteral("Largest confusions:\nV answered as IV: 7 of 15 over all time\nIV answered as V: 1 of 5 over all time"));
    // Shades ordered by share; a row of fewer than five answers greyed.
    const auto shade = [&](int r, int c) { return h->item(r, c)->data(Qt::BackgroundRole).value<QColor>(); };
    EXPECT_GT(luminance(shade(4, 4)), luminance(shade(4, 3)));
    EXPECT_EQ(shade(4, 0), h->empty());
    EXPECT_NE(shade(3, 0), ConfusionHeatmap::greyed());
    w->confusionPeriod->setCurrentIndex(2);  // the last 7 days
    EXPECT_EQ(h->item(4, 3)->text(), QStringLiteral("4\n33%"));
    EXPECT_EQ(shade(3, 0), ConfusionHeatmap::greyed());  // IV: four answers
    EXPECT_TRUE(w->largest->text().contains(QStringLiteral("V answered as IV: 4 of 12 in the last 7 days")));

    // Over time: two weeks from Monday; the later check left out.
    const auto& points = w->plot->points();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].monday, QDate(2026, 2, 23));
    EXPECT_EQ(points[0].right, 10);
    EXPECT_EQ(points[0].scored, 14);
    EXPECT_EQ(points[1].monday, QDate(2026, 3, 2));
    EXPECT_EQ(points[1].right, 17);
    EXPECT_EQ(points[1].scored, 21);
    EXPECT_EQ(w->plot->accessibleDescription(),
              QStringLiteral("Week of 23 Feb 2026: 71% of 14 chords, highest level I, V; Week of 2 Mar 2026: 81% of 21 chords"));
}

TEST_F(ProgressWindowTest, AWrongInversionIsCountedApartFromAWrongChord)
{
    writeFiles(3, 1, 3);
    // V: V65 as V6 and V7 as V name the chord in another inversion; V as IV
    // is a wrong chord; so is IV as ii. iiø65 is iio65 written otherwise, judged right.
    CheckRecord c = ProgressFixture::check(clock, QStringLiteral("I V65 V I IV V7 V iio65"),
                                           QString::fromUtf8("I V6 IV I ii V V ii\u00F865"));
    c.chords[7].correct = true;
    store(c);
    start();
    ProgressWindow* w = openProgress();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->chords->columnCount(), 6);
    EXPECT_EQ(w->chords->horizontalHeaderItem(5)->text(), QStringLiteral("Wrong inversion, all time"));
    EXPECT_EQ(text(w->chords, 4, 4), QStringLiteral("25% of 4"));
    EXPECT_EQ(text(w->chords, 4, 5), QStringLiteral("2"));
    EXPECT_EQ(text(w->chords, 3, 5), QStringLiteral("0"));
    EXPECT_EQ(text(w->chords, 0, 5), QStringLiteral("0"));
    EXPECT_EQ(text(w->chords, 8, 0), QStringLiteral("iio"));
    EXPECT_EQ(text(w->chords, 8, 4), QStringLiteral("100% of 1"));
    EXPECT_EQ(text(w->chords, 8, 5), QStringLiteral("0"));
    EXPECT_EQ(text(w->chords, 5, 5), QStringLiteral("-"));  // vi: never played
    // Read over the accessibility bus as the other cells are.
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(w->chords)->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 6);
    EXPECT_EQ(table->cellAt(4, 5)->text(QAccessible::Name), QStringLiteral("2"));
    EXPECT_EQ(table->columnDescription(5), QStringLiteral("Wrong inversion, all time"));
}

TEST_F(ProgressWindowTest, ThisSessionCountsTheChecksOfThisRun)
{
    writeFiles(3, 1, 3);
    // This check belongs to an earlier session and has all three V chords wrong. The run then adds
    // three right ones, so the session shows 3 of 3 while all time shows 3 of 6.
    store(ProgressFixture::check(clock, QStringLiteral("I V I V I V IV I"), QStringLiteral("I IV I IV I IV IV I")));
    start();
    answerAndCheck();
    ProgressWindow* w = openProgress();
    EXPECT_EQ(text(w->chords, 4, 1), QStringLiteral("100% of 3"));
    EXPECT_EQ(text(w->chords, 4, 4), QStringLiteral("50% of 6"));
}

TEST_F(ProgressWindowTest, ContinueOpensTheFileLastPractisedButNotInAQuiz)
{
    writeFiles(3, 3, 3);
    store(ProgressFixture::check(clock, QStringLiteral("I V I V I V IV I"), QStringLiteral("I V I V I V IV I"),
                                 QStringLiteral("Questions03")));
    start();
    ProgressWindow* w = openProgress();
    w->continueButton->click();
    processEvents();
    EXPECT_EQ(box(window->FileName), QStringLiteral("Questions03"));

    // The name is changed first so that the quiz runs on another file than the one the button
    // would open.
    window->FileName->setPlainText(QStringLiteral("Questions01"));
    dialogs.type(QStringLiteral("Ann")).type(QStringLiteral("2")).press(Dialogs::Yes).press(Dialogs::Ok);
    window->PrepareQuiz->trigger();
    processEvents();
    // This Ok closes the message box that the button brings up during a quiz, so it has to be
    // queued before the click.
    dialogs.press(Dialogs::Ok);
    w->continueButton->click();
    processEvents();
    EXPECT_TRUE(dialogs.lastMessage().text.contains(QStringLiteral("quiz is in progress")));
}

TEST_F(ProgressWindowTest, PractiseWeakSpotsWritesTheSetAndOpensIt)
{
    writeFiles(20, 3, 20);
    // In each of the six checks the first two V chords are answered as IV and the third is right,
    // which makes 6 x 2 = 12 confusions. The right answers never come three in a row, so V still
    // counts as weak.
    const QString played = QStringLiteral("I V I V I V IV I");
    for (int i = 0; i < 6; ++i)
        store(ProgressFixture::check(clock, played, QStringLiteral("I IV I IV I V IV I"), QStringLiteral("Questions02"), i));
    start();
    ProgressWindow* w = openProgress();
    // A fixed seed makes the choice of questions repeatable. It must be set before the click,
    // which is when the set is made.
    window->progress().seed = [] { return 42u; };
    w->practise->click();
    processEvents();
    const QString set = folder(QStringLiteral("ChordQuests/WeakSpots.zav"));
    ASSERT_TRUE(QFile::exists(set));
    EXPECT_EQ(box(window->FileName), QStringLiteral("WeakSpots"));
    EXPECT_EQ(window->QuestAns->RowCount(), 16);
    EXPECT_TRUE(w->reasons->isVisible());
    EXPECT_TRUE(w->reasons->text().contains(QStringLiteral("has V and IV, which you confused 12 times")))
        << w->reasons->text().toStdString();
    EXPECT_TRUE(window->txtFilename->text().startsWith(QStringLiteral("C  Maj  ")));
    // Every question plays a MIDI file of the set's own.
    for (int row = 0; row < 16; ++row)
        EXPECT_EQ(window->QuestAns->Cells(0, row), QStringLiteral("WeakSpots_%1.mid").arg(row + 1, 2, 10, QLatin1Char('0')));

    // The next set replaces it.
    window->progress().seed = [] { return 43u; };
    w->practise->click();
    processEvents();
    // One .zav file and sixteen MIDI files make 17. Files left behind by the first set under other
    // names would raise the count.
    EXPECT_EQ(QDir(folder(QStringLiteral("ChordQuests"))).entryList({QStringLiteral("WeakSpots*")}).size(), 17);
}

// The export, read back by Python's csv module, equals the rows; the save
// is confirmed.
TEST_F(ProgressWindowTest, TheExportReadsBackAsTheRows)
{
    writeFiles(3, 1, 3);
    CheckRecord quiz = ProgressFixture::check(clock, QStringLiteral("I V I V I V IV I"), QStringLiteral("I IV I V I V IV I"));
    quiz.session = CheckRecord::Session::Quiz;
    quiz.student = QStringLiteral("Zoë \"Z\", Line\r\ntwo");
    store(quiz);
    CheckRecord formula = ProgressFixture::check(clock, QStringLiteral("I V I V I V IV I"), QStringLiteral("I V I V I V IV I"));
    formula.session = CheckRecord::Session::Quiz;
    formula.student = QStringLiteral("=HYPERLINK(\"x\")");
    store(formula);
    store(ProgressFixture::check(clock, QStringLiteral("I V I V I V IV I"), QStringLiteral("I V I V I V IV I")));
    start();
    const QString csv = exportAnswers(openProgress());
    ASSERT_TRUE(QFile::exists(csv));
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("24 chord answers were exported to %1.").arg(csv));

    const QJsonArray rows = readCsv(csv);
    ASSERT_EQ(rows.size(), 25);
    EXPECT_EQ(rows[0].toArray()[0].toString(), QStringLiteral("checked_at"));
    ASSERT_EQ(rows[0].toArray().size(), 19);

    Record db(recordPath());
    QSqlQuery q(db.db);
    ASSERT_TRUE(q.exec(QStringLiteral(
        "SELECT c.checked_at, s.kind, s.student, c.question_file, c.file_hash, c.question_row, c.level, c.music_key,"
        " c.answer_mode, c.hearings, c.first_check, a.position, a.played, a.played_roman, a.answered,"
        " a.answered_roman, a.correct, a.counted, c.session_id FROM chord_answers a JOIN checks c ON c.id = a.check_id"
        " JOIN sessions s ON s.id = c.session_id ORDER BY a.id")));
    int r = 1;
    for (; q.next(); ++r) {
        const QJsonArray row = rows[r].toArray();
        for (int c = 0; c < 19; ++c) {
            QString stored = q.value(c).isNull() ? QString() : q.value(c).toString();
            if (stored.startsWith(u'='))
                stored.prepend(u'\'');
            // Practice keeps no student: it is the account's owner's.
            if (c == 2 && stored.isEmpty())
                stored = CsvExport::accountOwner();
            EXPECT_EQ(row[c].toString(), stored) << "row " << r << " column " << c;
        }
    }
    EXPECT_EQ(r, 25);
    EXPECT_EQ(rows[1].toArray()[2].toString(), quiz.student);
    EXPECT_EQ(rows[9].toArray()[2].toString(), QStringLiteral("'=HYPERLINK(\"x\")"));
    EXPECT_FALSE(rows[17].toArray()[2].toString().isEmpty());
}

// Cancel, while the export runs on its thread: the window is told and the
// earlier file stays.
TEST_F(ProgressWindowTest, ACancelledExportLeavesTheEarlierFile)
{
    writeFiles(3, 1, 3);
    store(ProgressFixture::check(clock, QStringLiteral("I V I V I V IV I"), QStringLiteral("I V I V I V IV I")));
    start();
    ProgressWindow* w = openProgress();
    const QString csv = folder(QStringLiteral("answers.csv"));
    dir.write(QStringLiteral("answers.csv"), "earlier\r\n");
    window->progress().askExportPath = [&] { return std::optional<QString>(csv); };
    // The export's thread waits until Cancel is pressed.
    std::promise<void> pressed;
    std::shared_future<void> cancelPressed = pressed.get_future().share();
    window->progress().exportStarted = [cancelPressed] { cancelPressed.wait(); };
    dialogs.press(Dialogs::Ok);
    w->exportButton->click();
    auto* progressBar = w->findChild<QProgressDialog*>(QStringLiteral("CsvExportProgress"));
    ASSERT_NE(progressBar, nullptr);
    QPushButton* cancel = progressBar->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    pressed.set_value();
    window->progress().finishExport();
    processEvents();
    EXPECT_EQ(dir.read(QStringLiteral("answers.csv")), QByteArray("earlier\r\n"));
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("The export was cancelled; %1 was left as it was.").arg(csv));
    EXPECT_EQ(w->findChild<QProgressDialog*>(QStringLiteral("CsvExportProgress")), nullptr);
}

// Every page, with the reasons of a weak-spot set shown, fits a 1024 x 768
// screen with a title bar and a panel: the buttons stay on it.
TEST_F(ProgressWindowTest, TheWindowFitsA1024By768Screen)
{
    writeFiles(20, 3, 20);
    for (int i = 0; i < 6; ++i)
        store(ProgressFixture::check(clock, QStringLiteral("I V I V I V IV I"), QStringLiteral("I IV I IV I V IV I"),
                                     QStringLiteral("Questions02"), i));
    start();
    ProgressWindow* w = openProgress();
    window->progress().seed = [] { return 42u; };
    w->practise->click();
    processEvents();
    ASSERT_TRUE(w->reasons->isVisible());
    for (int page = 0; page < w->tabs->count(); ++page) {
        SCOPED_TRACE(page);
        w->tabs->setCurrentIndex(page);
        processEvents();
        const QSize least = w->minimumSizeHint();
        EXPECT_LE(least.width(), 1024 - 16);
        EXPECT_LE(least.height(), 768 - 60);
        EXPECT_LE(w->height(), 768 - 60);
        for (QPushButton* b : {w->practise, w->exportButton, w->continueButton}) {
            if (b->isVisible()) {
                EXPECT_LE(b->mapTo(w, QPoint(0, b->height())).y(), w->height());
            }
        }
    }
}

// On the heatmap's scale a confusion of one answer in a hundred stands out
// from none, and the small ones (under a tenth of the row) differ from each
// other as much as the large ones.
TEST_F(ProgressWindowTest, SmallConfusionsStandOutFromNoneAndFromEachOther)
{
    ConfusionTable t;
    const int v = 4;
    t.counts[v][4] = 83;  // V right
    t.counts[v][3] = 9;   // as IV
    t.counts[v][5] = 5;   // as vi
    t.counts[v][1] = 2;   // as ii
    t.counts[v][0] = 1;   // as I
    t.right[v] = 83;
    ConfusionHeatmap h;
    h.setTable(t);
    const auto shade = [&](int c) { return h.item(v, c)->data(Qt::BackgroundRole).value<QColor>(); };
    EXPECT_EQ(shade(2), h.empty());
    EXPECT_EQ(h.item(v, 2)->text(), QString());
    EXPECT_GT(std::abs(luminance(shade(0)) - luminance(h.empty())), 0.5);
    const int smallest[] = {0, 1, 5, 3};  // 1, 2, 5 and 9 of 100
    for (int i = 1; i < 4; ++i)
        EXPECT_GT(luminance(shade(smallest[i])) - luminance(shade(smallest[i - 1])), 0.04) << i;
    EXPECT_EQ(h.item(v, 0)->text(), QStringLiteral("1\n1%"));
    EXPECT_EQ(h.item(v, 0)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("V answered as I, 1 of 100"));
}

// Two students take a quiz one after the other in one run: each has a
// session of its own under their own name, in the record and in the export.
TEST_F(ProgressWindowTest, TwoQuizzesInOneRunAreASessionEachUnderEachName)
{
    writeFiles(3, 1, 3);
    start();
    for (const char* name : {"Ann Lee", "Bo Chen"}) {
        dialogs.type(QString::fromLatin1(name)).type(QStringLiteral("1")).press(Dialogs::Yes).press(Dialogs::Ok);
        window->PrepareQuiz->trigger();
        processEvents();
        play();
        answerCurrent(1);
        dialogs.press(Dialogs::No);  // no review of the score file
        check();
        processEvents();
        ASSERT_FALSE(window->PlayQuestions->isChecked()) << "the quiz of one question is over";
        next();
    }
    ASSERT_TRUE(flushRecord());
    {
        Record db(recordPath());
        EXPECT_EQ(db.value(QStringLiteral("SELECT GROUP_CONCAT(kind || ':' || student, ' / ') FROM"
                                          " (SELECT kind, student FROM sessions ORDER BY id)"))
                      .toString(),
                  QStringLiteral("quiz:Ann Lee / quiz:Bo Chen"));
        EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(DISTINCT session_id) FROM checks")).toInt(), 2);
    }
    const QJsonArray rows = readCsv(exportAnswers(openProgress()));
    ASSERT_EQ(rows.size(), 17);
    for (int r = 1; r < 17; ++r) {
        const QJsonArray row = rows[r].toArray();
        EXPECT_EQ(row[2].toString(), r <= 8 ? QStringLiteral("Ann Lee") : QStringLiteral("Bo Chen")) << r;
        EXPECT_EQ(row[18].toString(), r <= 8 ? QStringLiteral("1") : QStringLiteral("2")) << r;
    }
}

// File A, then B, then A again in one session: A is the file practised
// last, and Continue opens it.
TEST_F(ProgressWindowTest, AFileTakenUpAgainIsTheLastPractised)
{
    writeFiles(3, 2, 3);
    start();
    answerAndCheck();  // Questions01
    const auto open = [&](const char* base) {
        dialogs.choose(folder(QStringLiteral("ChordQuests/%1.zav").arg(QLatin1String(base))));
        window->Open1->trigger();
        processEvents();
        ASSERT_EQ(box(window->FileName), QLatin1String(base));
    };
    open("Questions02");
    answerAndCheck();
    open("Questions01");
    answerAndCheck(2);
    open("Questions02");  // opened, not practised
    ProgressWindow* w = openProgress();
    ASSERT_EQ(w->files->rowCount(), 2);
    EXPECT_EQ(text(w->files, 0, 0), QStringLiteral("Questions01"));
    EXPECT_EQ(text(w->files, 0, 2), QStringLiteral("86%"));  // 12 of 14 in this session
    EXPECT_EQ(text(w->files, 0, 5), QStringLiteral("2"));
    EXPECT_EQ(text(w->files, 1, 0), QStringLiteral("Questions02"));
    w->continueButton->click();
    processEvents();
    EXPECT_EQ(box(window->FileName), QStringLiteral("Questions01"));
}

namespace {

// The machine's time zone for the span of a test.
class ZoneForTest {
public:
    explicit ZoneForTest(const char* zone) : had_(qEnvironmentVariableIsSet("TZ")), old_(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        ::tzset();
    }
    ~ZoneForTest()
    {
        if (had_)
            qputenv("TZ", old_);
        else
            qunsetenv("TZ");
        ::tzset();
    }

private:
    bool had_;
    QByteArray old_;
};

}

// A check just after local midnight, and one just before, east and west of
// UTC: each counts for its local day in Today, the day shown and the week.
// The clock stands where UTC has another date than the zone.
struct ZoneCase {
    const char* name;
    const char* zone;
    QTime clock;
};
class ProgressTimeZoneTest : public ProgressWindowTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(ProgressTimeZoneTest, AChecksLocalDayCountsInTodayTheDayAndTheWeek)
{
    const ZoneForTest zone(GetParam().zone);
    ASSERT_NE(QDateTime(QDate(2026, 3, 2), QTime(0, 2)).offsetFromUtc(), 0) << "the zone took effect";
    writeFiles(3, 2, 3);
    const QString played = QStringLiteral("I V I V I V IV I");
    // Sunday 1 March, 23:58, V answered wrong: the week of 23 February.
    store(ProgressFixture::check(QDateTime(QDate(2026, 3, 1), QTime(23, 58)), played,
                                 QStringLiteral("I IV I IV I IV IV I"), QStringLiteral("Questions02")));
    // Monday 2 March, 00:02, all right: today, a new week.
    store(ProgressFixture::check(QDateTime(QDate(2026, 3, 2), QTime(0, 2)), played, played));
    clock = QDateTime(QDate(2026, 3, 2), GetParam().clock);
    ASSERT_NE(clock.toUTC().date(), clock.date());
    start();
    ProgressWindow* w = openProgress();
    EXPECT_EQ(text(w->chords, 4, 2), QStringLiteral("100% of 3"));  // today
    EXPECT_EQ(text(w->chords, 4, 3), QStringLiteral("50% of 6"));   // the last 7 days
    ASSERT_EQ(w->files->rowCount(), 2);
    EXPECT_EQ(text(w->files, 0, 4), QLocale().toString(QDate(2026, 3, 2), QLocale::ShortFormat));
    EXPECT_EQ(text(w->files, 1, 4), QLocale().toString(QDate(2026, 3, 1), QLocale::ShortFormat));
    const auto& points = w->plot->points();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].monday, QDate(2026, 2, 23));
    EXPECT_EQ(points[0].right, 4);
    EXPECT_EQ(points[1].monday, QDate(2026, 3, 2));
    EXPECT_EQ(points[1].right, 7);
}

// Tokyo (UTC+9) and Los Angeles in winter (UTC-8), as POSIX zones so that
// no zone database is needed.
INSTANTIATE_TEST_SUITE_P(EastAndWest, ProgressTimeZoneTest,
                         ::testing::Values(ZoneCase{"Tokyo", "JST-9", QTime(8, 30)},
                                           ZoneCase{"LosAngeles", "PST8", QTime(17, 30)}),
                         [](const auto& info) { return std::string(info.param.name); });

// Over time: the y-axis spans the accuracies shown, each level change is
// marked, and at any size from the least up no text is cut off.
TEST(AccuracyPlotLayout, FitsItsDataAndCutsNoText)
{
    std::vector<ProgressQueries::WeekPoint> weeks;
    const int levels[] = {5, 6, 8, 19};
    for (int i = 0; i < 26; ++i) {
        const int scored = 200 + 1000 * (i % 2);
        const int right = scored * (70 + (i * 37) % 16) / 100;  // 70% to 85%
        weeks.push_back({QDate(2025, 9, 1).addDays(7 * i), right, scored, levels[i * 4 / 26]});
    }
    AccuracyPlot plot;
    const QFontMetrics fm(plot.font());
    for (const QSize size : {plot.minimumSize(), QSize(700, 420), QSize(1000, 640)}) {
        SCOPED_TRACE(size.width());
        const AccuracyPlot::Layout l = AccuracyPlot::layout(weeks, size, fm);
        EXPECT_GE(l.low, 60);
        EXPECT_LE(l.low, 70);
        EXPECT_GE(l.high, 85);
        EXPECT_LE(l.high, 90);
        EXPECT_EQ(l.changes.size(), 3u);
        const QRectF inside(QPointF(0, 0), QSizeF(size));
        for (const auto& t : l.texts) {
            EXPECT_TRUE(inside.contains(t.rect)) << t.text.toStdString();
            if (!(t.flags & Qt::TextWordWrap)) {
                EXPECT_LE(fm.horizontalAdvance(t.text), t.rect.width() + 0.5) << t.text.toStdString();
            } else {
                EXPECT_LE(fm.boundingRect(t.rect.toRect(), t.flags, t.text).height(), t.rect.height() + 0.5);
            }
        }
        // The texts side by side never overlap.
        for (size_t i = 0; i < l.texts.size(); ++i)
            for (size_t j = i + 1; j < l.texts.size(); ++j)
                EXPECT_FALSE(l.texts[i].rect.adjusted(0.5, 0.5, -0.5, -0.5).intersects(l.texts[j].rect))
                    << l.texts[i].text.toStdString() << " / " << l.texts[j].text.toStdString();
    }
    const AccuracyPlot::Layout wide = AccuracyPlot::layout(weeks, QSize(1000, 640), fm);
    QStringList named;
    for (const auto& t : wide.texts)
        named << t.text;
    EXPECT_TRUE(named.contains(QStringLiteral("I, ii, iii, IV, V, vi, vii°")));
}

// Over time shows the latest 26 weeks of a longer record.
TEST(AccuracyPlotLayout, ShowsTheNewestWeeks)
{
    std::vector<ProgressQueries::WeekPoint> weeks;
    for (int i = 0; i < 30; ++i)
        weeks.push_back({QDate(2025, 9, 1).addDays(7 * i), 5, 7, 1});
    AccuracyPlot plot;
    plot.setPoints(weeks);
    ASSERT_EQ(plot.points().size(), 26u);
    EXPECT_EQ(plot.points().front().monday, weeks[4].monday);
    EXPECT_EQ(plot.points().back().monday, weeks[29].monday);
}

// A check on a file of the second course is recorded under its level, and
// My Progress names that level under Second Course, after the first
// course's levels.
TEST_F(ProgressWindowTest, ASecondCourseFileIsRecordedAndShownUnderItsLevel)
{
    writeFiles(3, 1, 3);
    FixtureCourse::writeQuestionFile(folder(), QStringLiteral("Figured 13"),
                                     FixtureCourse::simpleQuestions(QStringLiteral("Figured 13"), 2,
                                                                    {"I", "V65", "I", "V43", "I6", "V42", "V", "I"},
                                                                    QStringLiteral("C  Maj  Inversions of V7")));
    start();
    answerAndCheck();
    dialogs.choose(folder(QStringLiteral("ChordQuests/Figured 13.zav")));
    window->Open1->trigger();
    processEvents();
    ASSERT_EQ(box(window->FileName), QStringLiteral("Figured 13"));
    // Every bar answered I: the level is recorded however the bars went.
    play();
    for (int bar = 0; bar < 8; ++bar)
        pressChord(0);
    check();
    ASSERT_TRUE(flushRecord());

    Record db(recordPath());
    EXPECT_EQ(ProgressFixture::value(db.db, QStringLiteral("SELECT level FROM checks WHERE question_file = 'Questions01'")),
              QVariant(1));
    EXPECT_EQ(ProgressFixture::value(db.db, QStringLiteral("SELECT level FROM checks WHERE question_file = 'Figured 13'")),
              QVariant(105));
    ProgressWindow* w = openProgress();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->files->rowCount(), 2);
    QStringList levels;
    for (int r = 0; r < 2; ++r)
        levels << text(w->files, r, 0) + QStringLiteral(": ") + text(w->files, r, 1);
    levels.sort();
    EXPECT_EQ(levels, QStringList({"Figured 13: Second Course > Inversions of V7: V65, V43, V42", "Questions01: I, V"}));
    ASSERT_EQ(w->plotLevel->count(), 3);
    EXPECT_EQ(w->plotLevel->itemText(1), QStringLiteral("I, V"));
    EXPECT_EQ(w->plotLevel->itemText(2), QStringLiteral("Second Course > Inversions of V7: V65, V43, V42"));
}

// Weak figured chords of a second-course file draw its questions into the
// weak-spot set, which then shows the figure row.
TEST_F(ProgressWindowTest, PractiseWeakSpotsDrawsWeakFiguredChordsFromTheSecondCourse)
{
    writeFiles(3, 3, 20);
    const QStringList figured{"I", "V65", "I", "IV6", "V/V", "V", "V7", "I"};
    FixtureCourse::writeQuestionFile(folder(), QStringLiteral("Figured 02"),
                                     FixtureCourse::simpleQuestions(QStringLiteral("Figured 02"), 20, figured,
                                                                    QStringLiteral("F  Maj  The cadential six-four")));
    // V65 taken for V, IV6 for IV, every time.
    for (int i = 0; i < 8; ++i)
        store(ProgressFixture::check(clock, figured.join(u' '), QStringLiteral("I V I IV V/V V V7 I"),
                                     QStringLiteral("Figured 02"), i));
    store(ProgressFixture::check(clock, QStringLiteral("I V I V I V IV I"), QStringLiteral("I V I V I V IV I"),
                                 QStringLiteral("Questions03")));
    start();
    ProgressWindow* w = openProgress();
    window->progress().seed = [] { return 7u; };
    w->practise->click();
    processEvents();
    ASSERT_EQ(box(window->FileName), QStringLiteral("WeakSpots"));
    int figuredRows = 0;
    for (int row = 0; row < window->QuestAns->RowCount(); ++row)
        figuredRows += window->QuestAns->Cells(2, row) == QStringLiteral("V65");
    EXPECT_GE(figuredRows, 6) << "of " << window->QuestAns->RowCount();
    EXPECT_TRUE(w->reasons->text().contains(QStringLiteral("V65"))) << w->reasons->text().toStdString();
    EXPECT_TRUE(w->reasons->text().contains(QStringLiteral("(F Maj)"))) << w->reasons->text().toStdString();
    EXPECT_TRUE(window->figureRow->appliedButton()->isVisible());
}
