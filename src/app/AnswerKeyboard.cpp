#include "app/AnswerKeyboard.h"

#include "answering/AnswerKeys.h"

#include <QKeyEvent>
#include <QWidget>

AnswerKeyboard::AnswerKeyboard(QWidget* answerRow)
    : QObject(answerRow)
{
    answerRow->installEventFilter(this);
}

bool AnswerKeyboard::eventFilter(QObject*, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const AnswerKeys::Command command = AnswerKeys::map(k->key(), k->modifiers(), k->nativeScanCode());
    switch (command.action) {
    case AnswerKeys::Action::None:
        return false;
    case AnswerKeys::Action::Chord:
        if (!k->isAutoRepeat())
            emit chordKey(command.button);
        return true;
    case AnswerKeys::Action::EraseLast:
        emit eraseKey();
        return true;
    case AnswerKeys::Action::Play:
        if (!k->isAutoRepeat())
            emit playKey();
        return true;
    case AnswerKeys::Action::HearKey:
    case AnswerKeys::Action::PlaySlower:
    case AnswerKeys::Action::HearBar:
    case AnswerKeys::Action::HearAnswer:
        if (!k->isAutoRepeat())
            emit listenKey(command.action);
        return true;
    }
    return false;
}
