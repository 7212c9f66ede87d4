// The main window's wiring for screen readers and keyboard users: names for
// the boxes from the labels beside them, the program's own controls made
// readable, and chords entered from the keyboard in the answer row.
#include "app/TfrmFilePlayer.h"

#include "app/AnswerKeyboard.h"
#include "app/FigureRow.h"
#include "answering/FiguredAnswers.h"
#include "answering/SpokenChords.h"
#include "controls/Announcer.h"
#include "controls/Gradbtn.h"
#include "controls/PlainButtonAccessible.h"
#include "controls/QuibBtn1.h"
#include "controls/SpokenForms.h"
#include "controls/TrackBarAccessible.h"
#include "controls/impgrid.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

void TfrmFilePlayer::nameControlsForScreenReaders()
{
    // The toolkit's own buttons too are pressed only where the mouse could.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(Button1), static_cast<QAbstractButton*>(EraseAllChds)})
        PlainButtonAccessible::applyTo(b);
    const std::pair<QWidget*, QLabel*> labelled[] = {
        {txtFilename, Label1}, {FileName, Label5}, {Items, Label4}, {AvRepeats, Hearings}, {quesRepeats, Label6},
    };
    for (const auto& [box, label] : labelled) {
        box->setAccessibleName(label->text());
        label->setBuddy(box);
    }
    Score->setAccessibleName(tr("Score"));
    ShowRes->setAccessibleName(tr("Answer"));
    DisplayAns->setAccessibleName(tr("Solution"));
    //: the position in the music being played
    trkProgress->setAccessibleName(tr("Progress"));
    // The player is one focus stop; its buttons are read inside it.
    mmPlayer->setAccessibleName(tr("Player"));
    trkProgress->setProperty(TrackBarAccessible::kMillisecondsProperty, true);

    // Chords are told by their spoken forms wherever they stand.
    for (QObject* shows : {static_cast<QObject*>(ShowRes), static_cast<QObject*>(DisplayAns)})
        SpokenForms::set(shows, [this](const QString& cell) { return spokenChord(cell); });
    // A button says the chord it enters, in the student's language.
    for (int i = 0; i < ChordTables::kButtons; ++i)
        SpokenForms::set(chordButtons[size_t(i)],
                         [this, i](const QString&) { return spokenChord(programCaptions_[size_t(i)]); });
    // The figure row's buttons say their figures in the student's language.
    if (!shownNames_.isEnglish())
        for (int i = 0; i < int(FigureEntry::buttons().size()); ++i) {
            const FiguredSymbol::Figure figure = FigureEntry::buttons()[size_t(i)].figure;
            SpokenForms::set(figureRow->figureButton(i),
                             [this, figure](const QString&) { return shownNames_.spokenFigure(figure); });
        }
    announcer_ = new Announcer(centralWidget());

    // Each chord button tells the key that enters it from the answer row.
    for (int i = 0; i < ChordTables::kButtons; ++i) {
        const int digit = i % 7 + 1;
        //: the keyboard key that enters the chord
        chordButtons[size_t(i)]->setAccessibleDescription(i < 7 ? tr("key %1").arg(digit)
                                                                //: the keyboard keys that enter the chord
                                                                : tr("Shift+%1").arg(digit));
    }
}

void TfrmFilePlayer::wireAnswerKeys()
{
    auto* keys = new AnswerKeyboard(this);
    // A key is the button's own click: hidden and disabled buttons do
    // nothing, so the quiz lock refuses a key exactly when it refuses the
    // button.
    connect(keys, &AnswerKeyboard::chordKey, this, [this](int button) { chordButtons[size_t(button)]->Click(); });
    connect(keys, &AnswerKeyboard::eraseKey, this, [this] { runCommand([this] { EraseLastChord(); }); });
    // Play as the player's own button plays, which a disabled player refuses.
    connect(keys, &AnswerKeyboard::playKey, this, [this] {
        if (mmPlayer->isEnabled())
            mmPlayer->click(TMediaPlayer::btPlay);
    });
    connect(keys, &AnswerKeyboard::nextQuestionKey, NextQuest, &TGradButton::Click);
    connect(keys, &AnswerKeyboard::previousQuestionKey, Previous, &TGradButton::Click);
    connect(keys, &AnswerKeyboard::eraseAllKey, EraseAllChds, &QToolButton::click);
    connect(keys, &AnswerKeyboard::nextFileKey, Button1, &QPushButton::click);
    // The figure row's keys are its buttons' clicks: nothing while it is hidden.
    connect(keys, &AnswerKeyboard::figureKey, this, [this](int figure) { figureRow->figureButton(figure)->Click(); });
    connect(keys, &AnswerKeyboard::appliedKey, figureRow, [this] { figureRow->appliedButton()->Click(); });

    // The menus show their keys beside the captions.
    Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ProgramHelp->setShortcut(QKeySequence(Qt::Key_F1));

    // The buttons tell their keys where a sighted student looks (the tip)
    // and to a screen reader (the description, as the chord buttons do).
    struct KeyNote {
        QWidget* button;
        const char* caption;
        const char* key;
    };
    const KeyNote notes[] = {
        {NextQuest, QT_TR_NOOP("Next Question"), QT_TR_NOOP("Page Down")},
        {Previous, QT_TR_NOOP("Previous Question"), QT_TR_NOOP("Page Up")},
        {EraseAllChds, QT_TR_NOOP("Erase All Chords"), QT_TR_NOOP("Delete")},
        {Button1, QT_TR_NOOP("Next Question File"), QT_TR_NOOP("Ctrl+Right")},
        {ShowAns, QT_TR_NOOP("Check Answer"), QT_TR_NOOP("Enter")},
    };
    for (const KeyNote& note : notes) {
        //: a button's caption and, in brackets, the keyboard key that presses it
        note.button->setToolTip(tr("%1 (%2)").arg(tr(note.caption), tr(note.key)));
        note.button->setAccessibleDescription(tr("key %1").arg(tr(note.key)));
    }
    for (int i = 0; i < ChordTables::kButtons; ++i)
        //: the keyboard key or keys that enter the chord
        chordButtons[size_t(i)]->setToolTip(i < 7 ? tr("Key %1").arg(i % 7 + 1) : tr("Key Shift+%1").arg(i % 7 + 1));
    // The tip shown over the Play button is the button's own.
    mmPlayer->button(TMediaPlayer::btPlay)->setToolTip(tr("Play (P)"));
}

void TfrmFilePlayer::announceEntry(int bar)
{
    announcer_->say(bar >= 1 && bar <= ShowRes->ColCount()
                        ? SpokenChords::entered(bar, ShowRes->Cells(bar - 1, 0),
                                                [this](const QString& cell) { return spokenChord(cell); })
                        : QString());
}

void TfrmFilePlayer::announceCheck()
{
    QStringList answered;
    QStringList solution;
    for (int c = 0; c < ShowRes->ColCount(); ++c) {
        answered << ShowRes->Cells(c, 0);
        solution << DisplayAns->Cells(c, 0);
    }
    const auto mode = answerMode();
    announcer_->say(SpokenChords::checkResult(
        Score->document()->firstBlock().text(), answered, solution,
        [this](const QString& cell) { return spokenChord(cell); },
        [mode](const QString& given, const QString& right) { return FiguredAnswers::judge(given, right, mode); }));
}

void TfrmFilePlayer::announceQuestion()
{
    announcer_->say(SpokenChords::question(state.OrderPosition + 1, state.CurrentTitle,
                                           [this](const QString& title) { return shownNames_.spokenTitle(title); }));
}
