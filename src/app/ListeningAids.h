#pragma once

#include "answering/AnswerKeys.h"
#include "playback/TMediaPlayer.h"

#include <QObject>
#include <functional>

class MidiFile;
class QAction;
class QMenu;
class TfrmFilePlayer;

// The main window's listening aids: the menu "Listen" (Hear the Key, Play
// Slower, Hear This Bar, Hear My Answer; MusicAid adds its last item), a double-click on a cell of the
// answer or the solution row, and the keys K, S, B and A where the chord
// keys work.
//
// Each aid puts a song of its own in the player in place of the question's
// (the key's cadence, one bar, two chords, or the question at three
// quarters of its tempo) and plays it; the track bar follows it. The next
// press of Play goes back to the question, as it was loaded, and plays it.
// Only Play Slower counts as a hearing; the cadence is refused in a quiz,
// the bar and the chords wait until the answer has been checked.
class ListeningAids : public QObject {
    Q_OBJECT
public:
    static constexpr double kSlowerSpeed = 0.75;

    // Adds the menu after "Levels"; belongs to the window.
    explicit ListeningAids(TfrmFilePlayer& window);

    QMenu* Listen = nullptr;
    QAction* HearKey = nullptr;
    QAction* PlaySlower = nullptr;
    QAction* HearBar = nullptr;
    QAction* HearAnswer = nullptr;

    void HearKeyClick();
    void PlaySlowerClick();
    // The bar of the answer row's current cell.
    void HearBarClick();
    // The current cell's answer against the right chord.
    void HearAnswerClick();
    // Bar `column` of the progression, from 0; `adjust`, where given, makes
    // the song played of the bar's excerpt.
    void hearBar(int column, const std::function<MidiFile(const MidiFile&)>& adjust = {});
    // The chord answered in bar `column`, then the right one; for a right
    // (or empty) cell, the bar.
    void hearAnswer(int column);

    // Runs before the player's own action on a button press: Play goes
    // back to the question, at the place the slower play had reached.
    void beforePlayerButton(TMediaPlayer::Button button);

    // Hear the Key is disabled while a quiz is in progress.
    void applyQuizLock();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void keyPressed(AnswerKeys::Action aid);
    void playStandIn(const MidiFile& song);
    void fitTrackBar();
    bool solutionKnown() const;
    // A question in the player and its solution known; else says what to do.
    bool readyForBars();
    bool quizInProgress() const;
    void tell(const QString& text);

    TfrmFilePlayer& w_;
    bool slower_ = false;  // the stand-in is the question played slower
};
