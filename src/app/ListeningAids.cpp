#include "l10n/SourceText.h"
#include "app/ListeningAids.h"

#include "app/AnswerKeyboard.h"
#include "app/TfrmFilePlayer.h"
#include "answering/AnsweredChord.h"
#include "answering/FiguredAnswers.h"
#include "controls/impgrid.h"
#include "playback/BarExcerpt.h"
#include "playback/ListeningSongs.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace {

constexpr SourceText kNotInQuiz{"ListeningAids", QT_TRANSLATE_NOOP("ListeningAids",
    "Hear the Key is not available while a quiz is in progress: a quiz tests the ear without help.")};
constexpr SourceText kCheckFirst{"ListeningAids", QT_TRANSLATE_NOOP("ListeningAids",
    "Check the answer first. Then each bar can be heard on its own, and your answer beside the right chord.")};
constexpr SourceText kNoKey{"ListeningAids", QT_TRANSLATE_NOOP("ListeningAids", "The title of this question does not begin with a key, so its key cannot be played.")};

}

ListeningAids::ListeningAids(TfrmFilePlayer& window)
    : QObject(&window), w_(window)
{
    QMenuBar* bar = w_.menuBar();
    // Alt+L: an access letter none of the other titles has.
    Listen = new QMenu(tr("&Listen"), bar);
    Listen->setObjectName(QStringLiteral("Listen"));
    Listen->setToolTipsVisible(true);
    bar->insertMenu(w_.Help1->menuAction(), Listen);
    Listen->menuAction()->setObjectName(QStringLiteral("Listen"));

    auto item = [this](const char* name, const QString& caption, Qt::Key key, void (ListeningAids::*handler)()) {
        auto* a = Listen->addAction(caption);
        a->setObjectName(QLatin1String(name));
        // Shown beside the item; the key itself is pressed through the
        // answer keys (AnswerKeyboard), which leave the text boxes their
        // letters. A widget shortcut of a menu item fires only while the
        // menu bar has the focus, and there AnswerKeyboard leaves every
        // letter to the menus.
        a->setShortcut(QKeySequence(key));
        a->setShortcutContext(Qt::WidgetShortcut);
        connect(a, &QAction::triggered, this, [this, handler] { w_.runCommand([this, handler] { (this->*handler)(); }); });
        return a;
    };
    // The underlined letter is the key, so it works in the open menu too.
    //: the music key; the underlined letter is the aid's key K
    HearKey = item("HearKey", tr("Hear the &Key"), Qt::Key_K, &ListeningAids::HearKeyClick);
    PlaySlower = item("PlaySlower", tr("Play &Slower"), Qt::Key_S, &ListeningAids::PlaySlowerClick);
    HearBar = item("HearBar", tr("Hear This &Bar"), Qt::Key_B, &ListeningAids::HearBarClick);
    HearAnswer = item("HearAnswer", tr("Hear My &Answer"), Qt::Key_A, &ListeningAids::HearAnswerClick);

    // The quiz's state is the check mark of "Quiz in Progress".
    connect(w_.PlayQuestions, &QAction::changed, this, &ListeningAids::applyQuizLock);
    connect(Listen, &QMenu::aboutToShow, this, &ListeningAids::applyQuizLock);
    applyQuizLock();

    w_.ShowRes->installEventFilter(this);
    w_.DisplayAns->installEventFilter(this);
    if (auto* keys = w_.findChild<AnswerKeyboard*>())
        connect(keys, &AnswerKeyboard::listenKey, this, &ListeningAids::keyPressed);
}

bool ListeningAids::quizInProgress() const { return w_.isChecked(w_.PlayQuestions); }

void ListeningAids::applyQuizLock()
{
    const bool locked = quizInProgress();
    HearKey->setEnabled(!locked);
    HearKey->setToolTip(locked ? kNotInQuiz : QString());
    HearKey->setStatusTip(locked ? kNotInQuiz : QString());
}

void ListeningAids::tell(const QString& text)
{
    w_.dialogs().message({Dialogs::Kind::Information, {}, text, Dialogs::Ok, std::nullopt});
}

void ListeningAids::keyPressed(AnswerKeys::Action aid)
{
    w_.runCommand([this, aid] {
        switch (aid) {
        case AnswerKeys::Action::HearKey:
            // The menu item is disabled in a quiz; a key has no grey to show.
            if (quizInProgress())
                tell(kNotInQuiz);
            else
                HearKeyClick();
            break;
        case AnswerKeys::Action::PlaySlower: PlaySlowerClick(); break;
        case AnswerKeys::Action::HearBar: HearBarClick(); break;
        case AnswerKeys::Action::HearAnswer: HearAnswerClick(); break;
        default: break;
        }
    });
}

bool ListeningAids::eventFilter(QObject* watched, QEvent* e)
{
    // The grid takes the second press of a double-click as a press, as
    // before; the aid follows once it has.
    if (e->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        auto* grid = static_cast<Timpgrid*>(watched);
        const QPoint pos = static_cast<QMouseEvent*>(e)->position().toPoint();
        int col = -1;
        int row = -1;
        grid->MouseToCell(pos.x(), pos.y(), col, row);
        // Before the check a double-click is only two presses of the answer row.
        if (col >= 0 && col < grid->ColCount() && solutionKnown()) {
            const bool solutionRow = grid == w_.DisplayAns;
            QMetaObject::invokeMethod(
                this,
                [this, grid, col, solutionRow] {
                    // The presses moved the current cell, as a press does,
                    // but the red frames stay: they mark the bars worth hearing.
                    grid->restorePressedFrames();
                    w_.runCommand([=, this] { solutionRow ? hearBar(col) : hearAnswer(col); });
                },
                Qt::QueuedConnection);
        }
    }
    return false;
}

bool ListeningAids::solutionKnown() const { return w_.state.AnswerChecked || !w_.DisplayAns->isHidden(); }

bool ListeningAids::readyForBars()
{
    if (!w_.mmPlayer->isEnabled())
        return false;
    if (!solutionKnown()) {
        tell(kCheckFirst);
        return false;
    }
    return true;
}

void ListeningAids::HearKeyClick()
{
    if (quizInProgress() || !w_.mmPlayer->isEnabled())
        return;
    const auto key = ChordTables::keyForTitle(w_.state.CurrentTitle);
    if (!key) {
        tell(kNoKey);
        return;
    }
    // Voiced where the progression begins, at its tempo.
    const MidiFile question = MidiFile::load(w_.mmPlayer->FileName());
    playStandIn(ListeningSongs::cadence(ListeningSongs::settingAt(question, 0, *key),
                                        ListeningSongs::isMinorTitle(w_.state.CurrentTitle)));
}

void ListeningAids::PlaySlowerClick()
{
    TMediaPlayer& player = *w_.mmPlayer;
    if (!player.isEnabled())
        return;
    // A hearing, and in a quiz the lock, as Play has them.
    bool doDefault = true;
    w_.mmPlayerClick(TMediaPlayer::btPlay, doDefault);
    if (!(player.isStandIn() && slower_)) {
        // From the place the question had reached; an aid's place is its own.
        const qint64 at = player.isStandIn() ? 0 : player.Position();
        const bool ended = !player.isStandIn() && at >= player.Length();
        player.openStandIn(MidiFile::load(player.FileName()), kSlowerSpeed);
        slower_ = true;
        if (!ended)
            player.setPosition(std::llround(double(at) / kSlowerSpeed));
    }
    fitTrackBar();
    player.performAction(TMediaPlayer::btPlay);
}

void ListeningAids::HearBarClick() { hearBar(w_.ShowRes->Col()); }

void ListeningAids::HearAnswerClick() { hearAnswer(w_.ShowRes->Col()); }

void ListeningAids::hearBar(int column, const std::function<MidiFile(const MidiFile&)>& adjust)
{
    if (!readyForBars())
        return;
    const MidiFile question = MidiFile::load(w_.mmPlayer->FileName());
    // The last chord is held beyond its bar: it is heard to the end.
    const MidiFile bar = BarExcerpt::cut(question, column, column == w_.ShowRes->ColCount() - 1);
    playStandIn(adjust ? adjust(bar) : bar);
}

void ListeningAids::hearAnswer(int column)
{
    if (!readyForBars())
        return;
    const QString solution = w_.QuestAns->Cells(column + 1, w_.state.CurrentRow);
    const QString cell = w_.ShowRes->Cells(column, 0);
    const ChordTables::AnswerMode mode = w_.answerMode();
    const auto captions = w_.chordCaptions();
    const auto key = ChordTables::keyForTitle(w_.state.CurrentTitle);
    QStringList stored;
    for (int c = 0; c < w_.ShowRes->ColCount(); ++c)
        stored << w_.QuestAns->Cells(c + 1, w_.state.CurrentRow);
    // A figured question plays each chord with its figure, so its own bass.
    // A quality names neither root nor bass: in quality mode the cell is
    // played as on a plain question.
    if (key && mode != ChordTables::AnswerMode::Qualities && FiguredAnswers::anyFigured(stored)) {
        const QString title = w_.state.CurrentTitle;
        const auto a = ListeningSongs::figuredOf(cell, mode, captions, title);
        const auto r = ListeningSongs::figuredOf(solution, ChordTables::AnswerMode::Functions, captions, title);
        const QString shown = FiguredAnswers::translate(solution, mode, captions, title);
        if (!a || !r || FiguredAnswers::judge(cell, shown, mode) == CheckResult::Verdict::Right) {
            hearBar(column);
            return;
        }
        const MidiFile question = MidiFile::load(w_.mmPlayer->FileName());
        playStandIn(ListeningSongs::figuredPair(*a, *r, ListeningSongs::settingAt(question, column, *key)));
        return;
    }
    // A right cell, an empty one, or one that names no chord in a key: the bar.
    if (cell == ChordTables::translate(solution, mode, captions) || !key) {
        hearBar(column);
        return;
    }
    const auto answered = AnsweredChord::read(cell, mode, captions, solution);
    const auto right = AnsweredChord::ofSolution(solution);
    const auto a = answered ? ListeningSongs::chordOf(*answered, *key) : std::nullopt;
    const auto r = right ? ListeningSongs::chordOf(*right, *key) : std::nullopt;
    if (!a || !r || *a == *r) {
        hearBar(column);
        return;
    }
    const MidiFile question = MidiFile::load(w_.mmPlayer->FileName());
    playStandIn(ListeningSongs::chordPair(*a, *r, ListeningSongs::settingAt(question, column, *key)));
}

void ListeningAids::playStandIn(const MidiFile& song)
{
    w_.mmPlayer->openStandIn(song);
    slower_ = false;
    fitTrackBar();
    w_.mmPlayer->performAction(TMediaPlayer::btPlay);
}

void ListeningAids::fitTrackBar()
{
    // As a question's file sets it: a page a bar, an arrow a quarter of one.
    TMediaPlayer& player = *w_.mmPlayer;
    const QSignalBlocker quiet(w_.trkProgress);
    w_.trkProgress->setRange(0, int(player.Length()));
    w_.trkProgress->setPageStep(int(player.barLengthMs()));
    w_.trkProgress->setSingleStep(int(std::max<qint64>(1, player.barLengthMs() / 4)));
    w_.trkProgress->setValue(int(player.Position()));
}

void ListeningAids::beforePlayerButton(TMediaPlayer::Button button)
{
    TMediaPlayer& player = *w_.mmPlayer;
    if (button != TMediaPlayer::btPlay || !player.isStandIn())
        return;
    const bool slower = slower_;
    const qint64 at = player.Position();
    const bool ended = at >= player.Length();
    w_.LoadQuestionMedia();
    if (slower && !ended) {
        const qint64 ms = std::llround(double(at) * kSlowerSpeed);
        player.setPosition(ms);
        const QSignalBlocker quiet(w_.trkProgress);
        w_.trkProgress->setValue(int(ms));
    }
}
