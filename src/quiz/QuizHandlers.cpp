// The main window's quiz commands: preparing a quiz, switching it off, the
// lock on Play, and the student's score file (its header and summary lines,
// review and printing).
#include "app/TfrmFilePlayer.h"

#include "app/InstallLayout.h"

#include "controls/Gradbtn.h"
#include "controls/QuibBtn1.h"
#include "quiz/ScoreFile.h"
#include "quiz/ScoreFileUnprotected.h"
#include "quiz/ScoreLines.h"
#include "quiz/ScorePrinter.h"
#include "quiz/TScoreRecord.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <stdexcept>

namespace {
const QPoint kConfirmPosition(325, 50);
}

QString TfrmFilePlayer::scoresFilePath() const
{
    // Installed, nothing has made the student's folder before the first score file.
    InstallLayout::makeFolder(userFolder());
    // The name is joined as it stands; its check is made in askScoresFileName().
    return userFolder() + QLatin1Char('/') + state.ScoresFileName + QStringLiteral(".rtf");
}

std::optional<QString> TfrmFilePlayer::askScoresFileName(const QString& prompt)
{
    const auto name = dialogs().input({tr("Scores File Name"), prompt, state.ScoresFileName});
    if (!name)
        return std::nullopt;
    // The name becomes part of a path: one that would leave the folder, name
    // no file or not fit the folder's file system is refused before anything
    // is read or written.
    try {
        ScoreFile::validateStudentName(*name, ScoreFile::longestStudentName(userFolder()));
    } catch (const std::runtime_error& refused) {
        dialogs().message({Dialogs::Kind::Warning, {}, QString::fromUtf8(refused.what()), Dialogs::Ok, std::nullopt});
        return std::nullopt;
    }
    state.ScoresFileName = *name;
    return name;
}

void TfrmFilePlayer::PrepareQuizClick()
{
    setBoxText(quesRepeats, QString());
    state.QuestionHearings = 0;
    PrepareQuiz->setEnabled(false);
    ShowAns->setEnabled(false);
    Previous->setEnabled(false);
    StartQuestionFile();
    state.TotalHearings = 0;
    state.CheckedCount = 0;
    state.AnswerChecked = false;
    state.PlayedSinceCheck = false;
    NextQuest->setEnabled(false);
    Previous->setEnabled(false);
    GradButton14->setEnabled(false);
    setBoxText(AvRepeats, QString());
    setFirstLine(Score, QString());
    state.CorrectChords = 0;
    state.ComparedChords = 0;
    setChecked(PlayQuestions);
    ShowAns->setCaption(kCheckAnswer);

    if (!askScoresFileName(tr("Please name your scores file."))) {
        Off1Click();
        return;
    }
    const auto count = dialogs().input(
        {tr("Number of Questions"), tr("How many test questions?"), state.QuizQuestionCount});
    if (!count) {
        Off1Click();
        return;
    }
    state.QuizQuestionCount = *count;

    bool ok = false;
    int number = state.QuizQuestionCount.toInt(&ok);
    if (!ok)
        number = 1000;  // what stands for a text that is no number
    if (number == 1000) {
        plainMessage(tr("Please Begin again and type a valid number"));
        state.QuizQuestionCount = QStringLiteral("1");
        Off1Click();
        return;
    }
    if (number > 20) {
        state.QuizQuestionCount = QStringLiteral("20");
        plainMessage(tr(
            "20 is maximum number of test questions in one file. Therefore there will be 20 test questions."));
    }

    const int answer = dialogs().message(
        {Dialogs::Kind::Confirmation, {},
         //: YES and NO are the box's buttons
         tr("Click YES if this is a NEW TEST and you wish to erase ALL previous scores. Click NO if you "
                        "need previous scores"),
         Dialogs::Yes | Dialogs::No, std::nullopt});
    BeginQuizRecord(answer == Dialogs::Yes);
    plainMessage(tr(
        "Select Functions, Chords, or Qualities; Select Level or File Number; click Green Triangle to begin."));
    PlayQuestions->setEnabled(true);
}

// The common way out of quiz mode, for a preparation broken off as well as for a finished quiz. It
// enables again what PrepareQuizClick() and QuizLock() disabled.
void TfrmFilePlayer::Off1Click()
{
    ShowAns->setEnabled(true);
    Open1->setEnabled(true);
    PrepareQuiz->setEnabled(true);
    setChecked(Off1);
    GradButton14->setEnabled(true);
    GradButton14Click();
    Button1->setEnabled(true);
    Previous->setEnabled(true);
    NextQuest->setEnabled(true);
    ChordQuality->menuAction()->setEnabled(true);
    Levels->menuAction()->setEnabled(true);
    PlayQuestions->setEnabled(false);
    PrepareQuiz->setEnabled(true);
    state.PlayedSinceCheck = false;
    state.AnswerChecked = false;
    GradButton14Click();
    // A continued test left the student's file plain: leaving quiz mode,
    // however it is left, makes it hidden and read-only again.
    if (!state.ScoresFileName.isEmpty()) {
        // Built here and not by scoresFilePath(), which would also make the student's folder.
        const QString path = userFolder() + QLatin1Char('/') + state.ScoresFileName + QStringLiteral(".rtf");
        // A new test that is broken off may not have written a file yet.
        if (QFileInfo::exists(path))
            ScoreFile::setAttributes(path, true, true);
    }
}

// Keeps the student on the chosen file while the quiz runs. Off1Click() is the counterpart: a
// control newly disabled here needs its line there too.
void TfrmFilePlayer::QuizLock()
{
    ShowAns->setEnabled(true);
    PlayQuestions->setEnabled(true);
    Open1->setEnabled(false);
    Levels->menuAction()->setEnabled(false);
    Previous->setEnabled(false);
    ChordQuality->menuAction()->setEnabled(false);
    PrepareQuiz->setEnabled(false);
    Button1->setEnabled(false);
}

void TfrmFilePlayer::BeginQuizRecord(bool newTest)
{
    TScoreRecord& viewer = ScoreRecord();
    const QString path = scoresFilePath();
    if (newTest) {
        // Only the viewer is emptied. The former file stays on disk until RecordQuizResult() saves
        // over it.
        viewer.clearLines();
    } else {
        if (!QFileInfo::exists(path)) {
            // A student without a file starts an empty one, never a copy of
            // whichever student's text the viewer last held.
            viewer.clearLines();
            viewer.saveToFile(path);
        }
        // Plain while the test runs; Off or the quiz's end puts the
        // attributes back.
        ScoreFile::setAttributes(path, false, false);
        viewer.loadFromFile(path);
    }
    // The blank line sets this test off from earlier ones. Both lines stay in the viewer until the
    // next save.
    viewer.addLine(QStringLiteral(" "));
    viewer.addLine(ScoreLines::headerLine(state.ScoresFileName, now(), QLocale::system()));
}

void TfrmFilePlayer::RecordQuizResult()
{
    // The quiz ends even when its score cannot be written: the error is
    // shown, and the window is out of quiz mode.
    auto endQuiz = [this] {
        state.CheckedCount = 0;
        state.TotalHearings = 0;
        setBoxText(AvRepeats, QStringLiteral(" "));
        Off1Click();
    };
    TScoreRecord& viewer = ScoreRecord();
    try {
        const ScoreFileUnprotected open(scoresFilePath());
        // The score file keeps the program's names, whatever the student reads.
        setTitleText(ScoreLines::shortenedTitle(titleText()));
        viewer.addLine(ScoreLines::summaryLine(ScoreLines::modeWord(isChecked(Functions), isChecked(Chords1)),
                                               boxText(FileName), titleText(), state.CheckedCount,
                                               boxText(AvRepeats), boxText(Score)));
        viewer.applyFont(FontSetting::stored());
        viewer.saveToFile(scoresFilePath());
    } catch (...) {
        endQuiz();
        throw;
    }

    const int answer = dialogs().message({Dialogs::Kind::Confirmation, {},
                                          tr("END OF QUIZ. Do you wish to review score?"),
                                          Dialogs::Yes | Dialogs::No, kConfirmPosition});
    if (answer == Dialogs::Yes) {
        viewer.applyFont(FontSetting::shown());
        dialogs().showModal(viewer);
        viewer.applyNameAndColour(FontSetting::stored());
        writeScoreFile();
    }
    endQuiz();
}

std::optional<QString> TfrmFilePlayer::existingScoresFile()
{
    if (!askScoresFileName(tr("What is the name of your scores file?")))
        return std::nullopt;
    const QString path = scoresFilePath();
    if (!QFileInfo::exists(path)) {
        plainMessage(tr("I cannot find that file."));
        return std::nullopt;
    }
    return path;
}

// Writes whatever the viewer holds to the file of the name in the state, so the viewer must hold
// that student's text when this is called.
void TfrmFilePlayer::writeScoreFile()
{
    const ScoreFileUnprotected open(scoresFilePath());
    ScoreRecord().saveToFile(scoresFilePath());
}

void TfrmFilePlayer::ViewScoresClick()
{
    const auto path = existingScoresFile();
    if (!path)
        return;
    TScoreRecord& viewer = ScoreRecord();
    viewer.loadFromFile(*path);
    viewer.applyFont(FontSetting::shown());
    dialogs().showModal(viewer);
    viewer.applyNameAndColour(FontSetting::stored());
    // Written back without a question, even if nothing was changed in the viewer.
    writeScoreFile();
}

void TfrmFilePlayer::PrintScores1Click()
{
    const auto found = existingScoresFile();
    if (!found)
        return;
    const QString path = *found;
    TScoreRecord& viewer = ScoreRecord();
    ScoreFile::setAttributes(path, false, false);
    viewer.loadFromFile(path);
    viewer.applyFont(FontSetting::shown());
    viewer.saveToFile(path);

    const int answer = dialogs().message({Dialogs::Kind::Confirmation, {}, tr("Ready to print scores?"),
                                          Dialogs::Yes | Dialogs::No, kConfirmPosition});
    if (answer == Dialogs::Yes)
        printer_.printFile(path);
    viewer.applyNameAndColour(FontSetting::stored());
    viewer.saveToFile(path);
    ScoreFile::setAttributes(path, true, true);
}
