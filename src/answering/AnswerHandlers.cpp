// The main window's answering commands: the three answer modes, the chord
// buttons and the answer row, Check Answer with its scoring, Reset Scoring.
#include "app/TfrmFilePlayer.h"

#include "answering/CheckResult.h"
#include "answering/FiguredAnswers.h"
#include "answering/NumberFormat.h"
#include "app/AnswerCellFont.h"
#include "app/CheckResultLine.h"
#include "app/ElasticForm.h"
#include "app/FigureRow.h"
#include "controls/Announcer.h"
#include "answering/SpokenChords.h"
#include "controls/Gradbtn.h"
#include "controls/QuibBtn1.h"
#include "controls/impgrid.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace {
const QString kBlankCell = QStringLiteral("   ");
constexpr int kAnswerCells = 8;
constexpr int kAnswerCellWidth = 53;  // at the window's design size
constexpr int kChordButtonWidth = 52;
}

// Functions is also the result when no mode item is checked.
ChordTables::AnswerMode TfrmFilePlayer::answerMode() const
{
    if (isChecked(Qualities1))
        return ChordTables::AnswerMode::Qualities;
    if (isChecked(Chords1))
        return ChordTables::AnswerMode::ChordSymbols;
    return ChordTables::AnswerMode::Functions;
}

// The first steps of each mode change. Chords already entered carry the captions of the old mode
// and could not match the new one, so the row is emptied and the shown answer hidden. With
// AnswerScored cleared, the next check scores again.
void TfrmFilePlayer::commonModeSteps(QAction* item)
{
    state.AnswerScored = false;
    ClearAnswer();
    DisplayAns->hide();
    ShowAns->setCaption(kCheckAnswer);
    setChecked(item);
}

void TfrmFilePlayer::setModeButtons(bool qualities)
{
    struct Look {
        int button;
        const char* caption;
        QColor face;
    };
    // Qualities mode recolours three buttons; the other modes undo it.
    const Look looks[] = {
        {0, "Maj", QColor(255, 255, 0)},
        {7, "min", QColor(0, 255, 255)},
        {6, "dim", QColor(128, 0, 0)},
    };
    for (const Look& look : looks) {
        TGradButton* b = chordButtons[size_t(look.button)];
        if (qualities)
            setChordCaption(look.button, QString::fromLatin1(look.caption));
        b->setFontColor(qualities ? QColor(Qt::black) : QColor(Qt::white));
        b->setFaceColor(qualities ? look.face : QColor(Qt::black));
    }
    figureRow->setQualities(qualities);
    Label2->setVisible(!qualities);
    Label3->setVisible(!qualities);
    for (int i : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13}) {
        chordButtons[size_t(i)]->setEnabled(!qualities);
        chordButtons[size_t(i)]->setVisible(!qualities);
    }
    fitChordCaptions();
}

void TfrmFilePlayer::fitChordCaptions()
{
    // A language's names can be longer than the program's ("Sol#dim",
    // "majeur"): the buttons take the largest font at which every caption
    // shown fits. The program's own names keep the buttons' font.
    if (!ElasticForm1)
        return;
    if (shownNames_.isEnglish()) {
        if (chordButtonsFont_)  // names of another language were shown before
            for (TGradButton* b : chordButtons)
                ElasticForm1->setDesignFont(b, *chordButtonsFont_);
        return;
    }
    if (!chordButtonsFont_)
        chordButtonsFont_ = ElasticForm1->designFont(chordButtons[0]);
    if (!chordButtonsFont_)
        return;
    QStringList shown;
    for (const TGradButton* b : chordButtons)
        if (!b->isHidden())
            shown << b->Caption();
    const QFont font = AnswerCellFont::fitting(*chordButtonsFont_, shown, kChordButtonWidth);
    for (TGradButton* b : chordButtons)
        ElasticForm1->setDesignFont(b, font);
}

void TfrmFilePlayer::FunctionsClick()
{
    commonModeSteps(Functions);
    const auto& captions = ChordTables::functionCaptions();
    for (int i = 0; i < ChordTables::kButtons; ++i)
        setChordCaption(i, QString::fromLatin1(captions[size_t(i)]));
    setModeButtons(false);
}

void TfrmFilePlayer::Chords1Click()
{
    commonModeSteps(Chords1);
    ApplyChordSymbols();
    setModeButtons(false);
}

void TfrmFilePlayer::Qualities1Click()
{
    commonModeSteps(Qualities1);
    setModeButtons(true);
}

void TfrmFilePlayer::ApplyChordSymbols()
{
    const auto key = titleKey();
    if (!key)
        return;  // a title that names no key leaves every caption as it was
    const auto captions = ChordTables::chordSymbolCaptions(*key);
    for (int i = 0; i < ChordTables::kButtons; ++i)
        setChordCaption(i, captions[size_t(i)]);
    fitChordCaptions();
}

void TfrmFilePlayer::ChordButtonClick(int button)
{
    // After "of" the button names the chord the waiting V applies to.
    if (const int waiting = figureEntry_.applying(); waiting >= 0) {
        const QString target = QString::fromLatin1(ChordTables::functionCaptions()[size_t(button)]);
        if (const auto symbol = figureEntry_.applyTo(target)) {
            writeFigured(waiting, *symbol);
        } else {
            writeFigured(waiting, figureEntry_.symbol(waiting));
            refuseEntry(tr("%1 has no dominant of its own").arg(shownNames_.spoken(target, ChordTables::AnswerMode::Functions)));
        }
        return;
    }
    if (state.AnswerCursor >= kAnswerCells) {
        dialogs().message({Dialogs::Kind::Information, {}, tr("That was the last chord."), Dialogs::Ok, std::nullopt});
        return;
    }
    ShowRes->setFocus();
    // The row holds the program's name of the chord; it shows the student's.
    ShowRes->setCells(state.AnswerCursor, 0, programCaptions_[size_t(button)]);
    figureEntry_.wrote(state.AnswerCursor, QString::fromLatin1(ChordTables::functionCaptions()[size_t(button)]));
    ++state.AnswerCursor;
    announceEntry(state.AnswerCursor);
    if (state.AnswerCursor < kAnswerCells)
        postKey(Qt::Key_Right);
}

void TfrmFilePlayer::FigureClick(int figure)
{
    // The chord last written is the one before the cursor.
    const int cell = state.AnswerCursor - 1;
    const FigureEntry::Button& b = FigureEntry::buttons()[size_t(figure)];
    if (const auto symbol = figureEntry_.setFigure(cell, b.figure)) {
        writeFigured(cell, *symbol);
        return;
    }
    const QString chord = figureEntry_.symbol(cell);
    refuseEntry(chord.isEmpty() ? tr("no chord to figure")
                                : tr("%1 takes no %2")
                                      .arg(shownNames_.spoken(chord, ChordTables::AnswerMode::Functions),
                                           shownNames_.spokenFigure(b.figure)));
}

void TfrmFilePlayer::AppliedStepClick()
{
    const int cell = state.AnswerCursor - 1;
    const int waiting = figureEntry_.applying();
    if (figureEntry_.startApplied(cell)) {
        // The row shows the V waiting for its chord: "V7/…".
        ShowRes->setFocus();
        const QString shown = FiguredAnswers::translate(figureEntry_.symbol(cell), answerMode(), chordCaptions(),
                                                        titleText());
        ShowRes->setCells(cell, 0, shown + QStringLiteral("/\u2026"));
        announcer_->say(tr("%1 of").arg(
            SpokenChords::entered(cell + 1, shown, [this](const QString& c) { return spokenChord(c); })));
    } else if (waiting >= 0) {
        writeFigured(waiting, figureEntry_.symbol(waiting));  // pressed again: the step is taken back
    } else {
        refuseEntry(tr("only five or five seven is applied"));
    }
}

void TfrmFilePlayer::writeFigured(int cell, const QString& symbol)
{
    ShowRes->setFocus();
    ShowRes->setCells(cell, 0, FiguredAnswers::translate(symbol, answerMode(), chordCaptions(), titleText()));
    announceEntry(cell + 1);
}

void TfrmFilePlayer::refuseEntry(const QString& said)
{
    // No box: the row stays as it was, and the student answers on.
    QApplication::beep();
    announcer_->say(said);
}

void TfrmFilePlayer::ClearAnswer()
{
    state.AnswerCursor = 0;
    figureEntry_.clear();
    for (int c = 0; c < kAnswerCells; ++c)
        ShowRes->setCells(c, 0, kBlankCell);
    postKey(Qt::Key_Home);
}

void TfrmFilePlayer::EraseLastChord()
{
    if (state.AnswerCursor <= 0)
        return;
    --state.AnswerCursor;
    figureEntry_.erased(state.AnswerCursor);
    ShowRes->setCells(state.AnswerCursor, 0, kBlankCell);
    ShowRes->setCurrentCell(state.AnswerCursor, 0);
    announceEntry(state.AnswerCursor + 1);
}

void TfrmFilePlayer::EraseAllChdsClick() { ClearAnswer(); }

void TfrmFilePlayer::ShowResMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos)
{
    int col = -1;
    int row = -1;
    ShowRes->MouseToCell(pos.x(), pos.y(), col, row);
    // A press beside the eight cells, or on the border above or below them,
    // keeps the cursor where it was: the grid's current cell does not move
    // then either, and the next chord must go where the student sees it.
    if (col >= 0 && col < kAnswerCells && row == 0) {
        state.AnswerCursor = std::int8_t(col);
        // A V waiting for its chord stays as it was: the next chord goes
        // where the student pressed.
        if (const int waiting = figureEntry_.applying(); waiting >= 0) {
            figureEntry_.cancelApplied();
            writeFigured(waiting, figureEntry_.symbol(waiting));
        }
    }
}

void TfrmFilePlayer::ShowAnsClick()
{
    mmPlayer->Stop();
    if (state.PlayedSinceCheck && !state.AnswerChecked)
        ++state.CheckedCount;
    state.AnswerChecked = true;
    state.PlayedSinceCheck = false;
    if (isChecked(PlayQuestions))
        NextQuest->setEnabled(true);
    if (state.CheckedCount > 0)
        setBoxText(AvRepeats, NumberFormat::average(state.TotalHearings, state.CheckedCount));
    state.CurrentRow = std::int8_t(state.QuestionOrder.value(state.OrderPosition).toInt());

    const auto mode = answerMode();
    const auto captions = chordCaptions();
    for (int c = 0; c < kAnswerCells; ++c) {
        const QString stored = QuestAns->Cells(c + 1, state.CurrentRow);
        DisplayAns->setCells(c, 0, FiguredAnswers::translate(stored, mode, captions, titleText()));
    }

    if (ShowAns->Caption() != kCheckAnswer) {
        DisplayAns->hide();
        ShowAns->setCaption(kCheckAnswer);
    } else {
        const bool first = !state.AnswerScored;
        if (first)
            scoreAnswer();
        recordCheck(first);
        DisplayAns->show();
        ShowAns->setCaption(tr("Hide Answer"));
        announceCheck();
        showCheckResult();
    }

    if (isChecked(PlayQuestions)) {
        bool ok = false;
        const int quizSize = state.QuizQuestionCount.toInt(&ok);
        if (ok && quizSize == state.CheckedCount)
            RecordQuizResult();
    }
}

void TfrmFilePlayer::scoreAnswer()
{
    state.ComparedChords += 7;
    const auto mode = answerMode();
    // The first chord sets the key and is never scored.
    for (int i = 1; i < kAnswerCells; ++i) {
        if (FiguredAnswers::judge(ShowRes->Cells(i, 0), DisplayAns->Cells(i, 0), mode) == CheckResult::Verdict::Right)
            ++state.CorrectChords;
        else
            ShowRes->frameCell(i, 0, Qt::red);
    }
    state.ScorePercent = 100.0 * state.CorrectChords / state.ComparedChords;
    setFirstLine(Score, NumberFormat::score(state.CorrectChords, state.ComparedChords));
    state.AnswerScored = true;
}

void TfrmFilePlayer::showCheckResult()
{
    QStringList answered;
    QStringList solution;
    for (int c = 0; c < kAnswerCells; ++c) {
        answered << ShowRes->Cells(c, 0);
        solution << DisplayAns->Cells(c, 0);
    }
    // Chords as the rows write them; the line goes when the solution does.
    const auto mode = answerMode();
    checkResultLine->showResult(CheckResult::clauses(
        Score->document()->firstBlock().text(), answered, solution,
        [this](const QString& chord) { return chord.isEmpty() ? tr("blank") : shownChord(chord); },
        [mode](const QString& given, const QString& right) { return FiguredAnswers::judge(given, right, mode); }));
}

void TfrmFilePlayer::fitAnswerCells()
{
    QStringList shown;
    bool figured = false;
    for (int r = 0; r < QuestAns->RowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c <= kAnswerCells; ++c)
            cells << QuestAns->Cells(c, r);
        figured = figured || FiguredAnswers::anyFigured(cells);
        shown += shownNames_.shownTexts(cells, QuestAns->Cells(9, r));
    }
    if (!answerCellsFont_)
        answerCellsFont_ = ElasticForm1->designFont(ShowRes);
    if (!answerCellsFont_)
        return;
    figureRow->setFileUsesFigures(figured);
    // A file of plain symbols keeps the rows' own font.
    const QFont font = AnswerCellFont::fitting(*answerCellsFont_, shown, kAnswerCellWidth);
    for (Timpgrid* grid : {ShowRes, DisplayAns})
        ElasticForm1->setDesignFont(grid, font);
}

void TfrmFilePlayer::GradButton14Click()
{
    setBoxText(quesRepeats, QString());
    state.QuestionHearings = 0;
    state.ComparedChords = 0;
    state.CheckedCount = 0;
    setFirstLine(Score, QString());
    state.CorrectChords = 0;
    state.TotalHearings = 0;
    setBoxText(AvRepeats, QStringLiteral(" "));
    // These two values together let the next check count the question at hand, without its being
    // played again.
    state.AnswerChecked = false;
    state.PlayedSinceCheck = true;
    ShowAns->setCaption(kCheckAnswer);
}
