// The main window's commands that walk a question file: the shuffle, the
// presentation of a question, Open, Next and Previous, the end of a pass.
#include "app/TfrmFilePlayer.h"

#include "app/InstallLayout.h"

#include "controls/Gradbtn.h"
#include "controls/QuibBtn1.h"
#include "controls/impgrid.h"
#include "questions/QuestionShuffle.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>

namespace {
// Row numbers are signed 8-bit in the practice state.
constexpr int kMaxQuestions = 128;
const QString kCheckAnswer = QStringLiteral("Check Answer");
}

void TfrmFilePlayer::loadQuestionFile(const QString& path) { QuestAns->LoadFromFile(path, kMaxQuestions); }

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
    txtFilename->setText(state.CurrentTitle);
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
    mmPlayer->setFileName(InstallLayout::questionMedia(userFolder(), installFolder(), state.CurrentMidiFile));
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
    OpenDialog.filter = QStringLiteral("ZAV files (*.zav)");
    OpenDialog.initialFolder = installFolder() + QStringLiteral("/ChordQuests");
    const auto chosen = dialogs().openFile({OpenDialog.filter, OpenDialog.initialFolder, OpenDialog.fileName});
    if (!chosen) {
        dialogs().message({Dialogs::Kind::Information, {}, QStringLiteral("No file was selected"), Dialogs::Ok,
                           std::nullopt});
        return;
    }
    OpenDialog.fileName = *chosen;
    state.AnswerScored = false;
    ClearAnswer();
    mmPlayer->setEnabled(true);
    if (isChecked(Off1)) {
        ShowAns->setEnabled(true);
        NextQuest->setEnabled(true);
    }
    Previous->setEnabled(true);
    loadQuestionFile(*chosen);
    state.CurrentFileBase = QFileInfo(*chosen).completeBaseName();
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
             QStringLiteral("Last question. Your score > 90%. Click \"Yes\" and go on to next question file; OR "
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
         QStringLiteral("Last Question. Your score < 90%. Click \"Retry\" and Shuffle and Repeat for better score. "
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
        dialogs().message({Dialogs::Kind::Warning, {}, QStringLiteral("There are no previous questions."),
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
