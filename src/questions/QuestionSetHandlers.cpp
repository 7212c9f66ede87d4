// The main window's commands that walk a question file: the shuffle, the
// presentation of a question, Open, Next and Previous, the end of a pass.
#include "app/TfrmFilePlayer.h"

#include "app/InstallLayout.h"

#include "controls/Gradbtn.h"
#include "controls/QuibBtn1.h"
#include "controls/impgrid.h"
#include "files/BareFileName.h"
#include "questions/MediaLocation.h"
#include "questions/QuestionShuffle.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>
#include <stdexcept>
#include <vector>

namespace {
// Row numbers are signed 8-bit in the practice state.
constexpr int kMaxQuestions = 128;
// What a question's cells hold: a MIDI file name (the most a file name may
// take), eight chord symbols of a few characters, a title of about a line.
const std::vector<int> kMaxQuestionCellChars = {255, 16, 16, 16, 16, 16, 16, 16, 16, 200, 255};
}

void TfrmFilePlayer::loadQuestionFile(const QString& path)
{
    QuestAns->LoadFromFile(path, kMaxQuestions, kMaxQuestionCellChars);
    fitAnswerCells();
    // Its MIDI files are looked for beside it first.
    questionFileFolder_ = QFileInfo(path).absolutePath();
}

void TfrmFilePlayer::StartQuestionFile()
{
    state.AnswerScored = false;
    ClearAnswer();
    DisplayAns->hide();
    ShowAns->setCaption(kCheckAnswer);
    state.QuestionOrder = QuestionShuffle::shuffle(QuestAns->RowCount());
    state.OrderPosition = 0;
    setBoxText(Items, QStringLiteral("1"));
    presentQuestion(Present::WithoutClearing);
}

void TfrmFilePlayer::PresentQuestion() { presentQuestion(Present::Whole); }

void TfrmFilePlayer::presentQuestion(Present how)
{
    state.CurrentRow = std::int8_t(state.QuestionOrder.value(state.OrderPosition).toInt());
    const int row = state.CurrentRow;
    if (how == Present::MediaFirst) {
        state.CurrentMidiFile = QuestAns->Cells(0, row);
        LoadQuestionMedia();
    }
    if (how != Present::WithoutClearing) {
        DisplayAns->hide();
        ShowAns->setCaption(kCheckAnswer);
    }
    state.CurrentTitle = QuestAns->Cells(9, row);
    setTitleText(state.CurrentTitle);
    if (how != Present::WithoutClearing)
        ClearAnswer();
    if (isChecked(Chords1))
        ApplyChordSymbols();
    mmPlayer->setEnabled(true);
    trkProgress->setEnabled(true);
    if (how != Present::MediaFirst) {
        state.CurrentMidiFile = QuestAns->Cells(0, row);
        LoadQuestionMedia();
    }
    announceQuestion();
}

void TfrmFilePlayer::LoadQuestionMedia()
{
    // Column 0 comes from whoever wrote the question file: it names a file
    // of the question folder, never a path to anywhere else on the machine.
    if (const QString why = BareFileName::problem(state.CurrentMidiFile); !why.isEmpty()) {
        mmPlayer->Close();
        throw std::runtime_error(tr("The question file names the MIDI file \"%1\", which is refused: %2; "
                                                "a question file names only files in its own folder")
                                     .arg(state.CurrentMidiFile.left(300), why)
                                     .toStdString());
    }
    mmPlayer->setFileName(MediaLocation::find(questionFileFolder_, InstallLayout::questionFolder(userFolder()),
                                              questionFolder(), state.CurrentMidiFile));
    mmPlayer->Open();
    mmPlayer->setTimeFormatMilliseconds();
    const QSignalBlocker quiet(trkProgress);
    trkProgress->setMinimum(0);
    trkProgress->setMaximum(int(mmPlayer->Length()));
    trkProgress->setTickInterval(1000);  // a tick a second; one a millisecond would be a solid bar
    // A click in the channel or a page key moves one bar, an arrow key a
    // quarter of one.
    trkProgress->setPageStep(int(mmPlayer->barLengthMs()));
    trkProgress->setSingleStep(int(std::max<qint64>(1, mmPlayer->barLengthMs() / 4)));
    trkProgress->setValue(0);
    timProgress->start();
}

void TfrmFilePlayer::Open1Click()
{
    OpenDialog.filter = tr("ZAV files (*.zav)");
    // One's own sets and the course, each a place of the side bar; the
    // dialog starts with one's own sets once there are any.
    const QString course = installFolder() + QStringLiteral("/ChordQuests");
    const QString own = QDir::cleanPath(InstallLayout::questionFolder(userFolder()));
    QList<Dialogs::Place> places;
    if (own != course)
        places << Dialogs::Place{own, tr("My question sets")};
    places << Dialogs::Place{course, tr("Vorelle course")};
    OpenDialog.initialFolder = own != course && InstallLayout::hasQuestionSets(own) ? own : course;
    const auto chosen =
        dialogs().openFile({OpenDialog.filter, OpenDialog.initialFolder, OpenDialog.fileName, places});
    if (!chosen) {
        dialogs().message({Dialogs::Kind::Information, {}, tr("No file was selected"), Dialogs::Ok,
                           std::nullopt});
        return;
    }
    OpenDialog.fileName = *chosen;
    openQuestionFile(*chosen);
}

void TfrmFilePlayer::openQuestionFile(const QString& path)
{
    state.AnswerScored = false;
    ClearAnswer();
    mmPlayer->setEnabled(true);
    if (isChecked(Off1)) {
        ShowAns->setEnabled(true);
        NextQuest->setEnabled(true);
    }
    Previous->setEnabled(true);
    loadQuestionFile(path);
    state.CurrentFileBase = QFileInfo(path).completeBaseName();
    setBoxText(FileName, state.CurrentFileBase);
    SelectLevelForFile();
    DisplayAns->hide();
    ShowAns->setCaption(kCheckAnswer);
    state.QuestionOrder = QuestionShuffle::shuffle(QuestAns->RowCount());
    state.OrderPosition = 0;
    presentQuestion(Present::WithoutClearing);
    setBoxText(Items, QString::number(state.OrderPosition + 1));
}

void TfrmFilePlayer::NextQuestClick()
{
    mmPlayer->Stop();
    state.QuestionHearings = 0;
    setBoxText(quesRepeats, QString());
    state.AnswerChecked = false;
    state.PlayedSinceCheck = false;
    if (isChecked(PlayQuestions)) {
        ShowAns->setEnabled(false);
        NextQuest->setEnabled(false);
    }
    state.AnswerScored = false;
    if (state.OrderPosition >= state.QuestionOrder.size() - 1) {
        endOfPass();
        return;
    }
    ++state.OrderPosition;
    setBoxText(Items, QString::number(state.OrderPosition + 1));
    PresentQuestion();
}

void TfrmFilePlayer::endOfPass()
{
    if (state.ScorePercent > 90) {
        const int answer = dialogs().message(
            {Dialogs::Kind::Information, {},
             //: "Yes" and "Retry" are the box's buttons
             tr("Last question. Your score > 90%. Click \"Yes\" and go on to next question file; OR "
                            "click \"Retry\" and shuffle and repeat these questions?."),
             Dialogs::Yes | Dialogs::Retry, std::nullopt});
        if (answer == Dialogs::Retry)
            StartQuestionFile();
        else
            NextQuestionFile();
        return;
    }
    const int answer = dialogs().message(
        {Dialogs::Kind::Information, {},
         //: "Retry" and "No" are the box's buttons
         tr("Last Question. Your score < 90%. Click \"Retry\" and Shuffle and Repeat for better score. "
                        "If \"No\", next question File opens automatically."),
         Dialogs::No | Dialogs::Retry, std::nullopt});
    if (answer == Dialogs::Retry) {
        StartQuestionFile();
        GradButton14Click();
    } else {
        NextQuestionFile();
    }
}

void TfrmFilePlayer::PreviousClick()
{
    if (state.OrderPosition <= 0) {
        dialogs().message({Dialogs::Kind::Warning, {}, tr("There are no previous questions."),
                           Dialogs::Cancel, std::nullopt});
        return;
    }
    state.AnswerChecked = false;
    state.PlayedSinceCheck = false;
    state.AnswerScored = false;
    --state.OrderPosition;
    setBoxText(Items, QString::number(state.OrderPosition + 1));
    presentQuestion(Present::MediaFirst);
}
