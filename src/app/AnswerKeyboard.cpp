#include "app/AnswerKeyboard.h"

#include "answering/AnswerKeys.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

AnswerKeyboard::AnswerKeyboard(QWidget* window)
    : QObject(window), window_(window)
{
    // On the application rather than on each control: the keys must work
    // on every control, the ones made later included.
    qApp->installEventFilter(this);
}

namespace {

// The menu bar in keyboard mode (after Alt or Alt+letter), or an open menu.
bool isMenu(const QObject* o) { return qobject_cast<const QMenuBar*>(o) || qobject_cast<const QMenu*>(o); }

}

bool AnswerKeyboard::eventFilter(QObject* watched, QEvent* e)
{
    if (!window_ || !watched->isWidgetType())
        return false;
    if (e->type() == QEvent::ShortcutOverride && isMenu(watched)) {
        // A menu's letters are its own: the menu items that show our keys
        // (the listening aids) would otherwise take them from the open menu
        // as shortcuts, Alt+H then A running Hear My Answer for About.
        // Accepted here, the key reaches the menu as a plain press.
        auto* k = static_cast<QKeyEvent*>(e);
        if (AnswerKeys::map(k->key(), k->modifiers(), k->nativeScanCode()).action != AnswerKeys::Action::None ||
            isShowMusic(k)) {
            e->accept();
            return true;
        }
        return false;
    }
    if (e->type() != QEvent::KeyPress || isMenu(watched))
        return false;
    // Only a key's first delivery, to the focused control (or to the window
    // when nothing in it has the focus); a key a control passed up to its
    // parent has had its chance here already.
    auto* target = static_cast<QWidget*>(watched);
    QWidget* focus = QApplication::focusWidget();
    if (target != (focus ? focus : window_.data()) || target->window() != window_)
        return false;

    auto* k = static_cast<QKeyEvent*>(e);
    const AnswerKeys::Command command = AnswerKeys::map(k->key(), k->modifiers(), k->nativeScanCode());
    // A box that takes typing (the Score box, which the student may write
    // in) and the track bar keep the keys they use themselves.
    const AnswerKeys::Control control = target->testAttribute(Qt::WA_InputMethodEnabled)
                                            ? AnswerKeys::Control::TypingBox
                                        : qobject_cast<QAbstractSlider*>(target) ? AnswerKeys::Control::Slider
                                                                                : AnswerKeys::Control::Other;
    if (command.action == AnswerKeys::Action::None) {
        // The score's key goes as Hear This Bar's does.
        if (!isShowMusic(k) || AnswerKeys::controlKeeps(control, AnswerKeys::Action::HearBar))
            return false;
        if (!k->isAutoRepeat())
            emit showMusicKey();
        return true;
    }
    if (AnswerKeys::controlKeeps(control, command.action))
        return false;
    if (k->isAutoRepeat() && !AnswerKeys::repeats(command.action))
        return true;

    using A = AnswerKeys::Action;
    switch (command.action) {
    case A::None: return false;
    case A::Chord: emit chordKey(command.button); break;
    case A::EraseLast: emit eraseKey(); break;
    case A::Play: emit playKey(); break;
    case A::NextQuestion: emit nextQuestionKey(); break;
    case A::PreviousQuestion: emit previousQuestionKey(); break;
    case A::EraseAll: emit eraseAllKey(); break;
    case A::NextFile: emit nextFileKey(); break;
    case A::Figure: emit figureKey(command.button); break;
    case A::AppliedStep: emit appliedKey(); break;
    case A::FocusNext: moveFocus(true); break;
    case A::FocusPrevious: moveFocus(false); break;
    case A::HearKey:
    case A::PlaySlower:
    case A::HearBar:
    case A::HearAnswer: emit listenKey(command.action); break;
    }
    return true;
}

bool AnswerKeyboard::isShowMusic(const QKeyEvent* k)
{
    return k->key() == Qt::Key_M && !(k->modifiers() & ~Qt::KeypadModifier);
}

void AnswerKeyboard::moveFocus(bool forward)
{
    // The window's own Tab handling walks its focus chain from the focused
    // control, passing over hidden, disabled and click-only controls.
    QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                  forward ? Qt::NoModifier : Qt::ShiftModifier);
    QApplication::sendEvent(window_, &tab);
}
