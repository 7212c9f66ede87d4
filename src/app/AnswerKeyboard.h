#pragma once

#include "answering/AnswerKeys.h"

#include <QObject>

class QWidget;

// Watches the keys pressed in the answer row and reports those that enter
// an answer (see AnswerKeys); every other key goes on to the row as before.
// A held key enters its chord once.
class AnswerKeyboard : public QObject {
    Q_OBJECT
public:
    // Belongs to the row it watches.
    explicit AnswerKeyboard(QWidget* answerRow);

signals:
    void chordKey(int button);
    void eraseKey();
    void playKey();
    // K, S, B or A: one of the listening aids.
    void listenKey(AnswerKeys::Action aid);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};
