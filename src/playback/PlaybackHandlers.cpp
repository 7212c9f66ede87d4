// The main window's playback commands: hearing counts on Play, the progress
// bar following the player, and seeking by the bar.
#include "app/TfrmFilePlayer.h"

#include "controls/SeekRepeatGuard.h"

#include <QAction>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextEdit>
#include <limits>

void TfrmFilePlayer::mmPlayerClick(TMediaPlayer::Button button, bool&)
{
    if (button != TMediaPlayer::btPlay)
        return;
    state.PlayedSinceCheck = true;
    if (!state.AnswerChecked) {
        ++state.TotalHearings;
        // The count is a signed byte; it stops at its largest value rather
        // than wrapping round to a negative number of hearings.
        if (state.QuestionHearings < std::numeric_limits<std::int8_t>::max())
            ++state.QuestionHearings;
        setBoxText(quesRepeats, QString::number(state.QuestionHearings));
    }
    if (isChecked(PlayQuestions))
        QuizLock();
}

void TfrmFilePlayer::timProgressTimer()
{
    const QSignalBlocker quiet(trkProgress);
    trkProgress->setValue(int(mmPlayer->Position()));
}

void TfrmFilePlayer::trkProgressChange()
{
    if (seekGuard->holdBack())
        return;
    try {
        mmPlayer->setPosition(trkProgress->value());
    } catch (...) {
        seekGuard->seekFailed();
        throw;
    }
}
