#pragma once

#include "answering/AnswerKeys.h"

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

// The session's keys (see AnswerKeys) for one window, wherever its focus is:
// in the answer row, on the player, in a read-only box, or nowhere. A box
// the student types into keeps every key but the focus moves, the track bar
// its page keys (AnswerKeys::controlKeeps); the menu bar and an open menu
// keep them all, as their access letters. Keys that are not the table's go
// on to the focused control as before. A held key acts
// once, but for those that repeat by nature (AnswerKeys::repeats).
//
// Each key is reported as a signal; the window runs the matching button, so
// that a key is refused exactly when its button is. The focus moves are
// done here: they are the window's own Tab and Shift+Tab.
class AnswerKeyboard : public QObject {
    Q_OBJECT
public:
    // Belongs to the window it serves; watches the application's key events
    // to that window's controls.
    explicit AnswerKeyboard(QWidget* window);

signals:
    void chordKey(int button);
    void eraseKey();
    void playKey();
    // K, S, B or A: one of the listening aids.
    void listenKey(AnswerKeys::Action aid);
    // M: Show the Music, held to the aids' rule (a typing box keeps it).
    void showMusicKey();
    void nextQuestionKey();
    void previousQuestionKey();
    void eraseAllKey();
    void nextFileKey();
    // F2 to F7: the figure row's button, 0..5; / or O: "of".
    void figureKey(int figure);
    void appliedKey();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    static bool isShowMusic(const QKeyEvent* k);
    void moveFocus(bool forward);

    QPointer<QWidget> window_;
};
