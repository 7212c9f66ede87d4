/*
 * Turns a key press into a command for the answering window by a fixed order of tests: digits
 * first, then the function keys, then a table of single keys. Mapping keeps no state and yields
 * Action::None when nothing matches. Two further tests work on the resulting action: whether a
 * given kind of control uses the key itself, and whether a held key acts again.
 */
#include "answering/AnswerKeys.h"

namespace {

// 0..6 for the keys 1..7, or -1.
int digitColumn(int key, quint32 scanCode)
{
    // The place is tried before the character, because with Shift or on another layout the key
    // code can be that of another character. Scan code 12 gives column 2 whatever it types.
    if (scanCode >= AnswerKeys::kDigitOneScanCode
        && scanCode < AnswerKeys::kDigitOneScanCode + AnswerKeys::kButtonsPerRow)
        return int(scanCode - AnswerKeys::kDigitOneScanCode);
    if (key >= Qt::Key_1 && key <= Qt::Key_7)
        return key - Qt::Key_1;
    return -1;
}

struct KeyRow {
    int key;
    Qt::KeyboardModifiers modifiers;  // exactly these, the number pad's aside
    AnswerKeys::Action action;
};

using A = AnswerKeys::Action;
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

const KeyRow kKeys[] = {
    {Qt::Key_Backspace, kNone, A::EraseLast},
    {Qt::Key_P, kNone, A::Play},
    {Qt::Key_PageDown, kNone, A::NextQuestion},
    {Qt::Key_PageUp, kNone, A::PreviousQuestion},
    {Qt::Key_Delete, kNone, A::EraseAll},
    {Qt::Key_Right, kCtrl, A::NextFile},
    {Qt::Key_Tab, kCtrl, A::FocusNext},
    // X11 reports Ctrl+Shift+Tab as Backtab, other platforms as Tab.
    {Qt::Key_Backtab, kCtrlShift, A::FocusPrevious},
    {Qt::Key_Tab, kCtrlShift, A::FocusPrevious},
    {Qt::Key_Backtab, kCtrl, A::FocusPrevious},
    // The listening aids.
    {Qt::Key_K, kNone, A::HearKey},
    {Qt::Key_S, kNone, A::PlaySlower},
    {Qt::Key_B, kNone, A::HearBar},
    {Qt::Key_A, kNone, A::HearAnswer},
    {Qt::Key_Slash, kNone, A::AppliedStep},
    {Qt::Key_O, kNone, A::AppliedStep},
};

}

AnswerKeys::Command AnswerKeys::map(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode)
{
    // The number pad's keys count as the main keys.
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;

    // Control, Alt and Meta leave the digits to the menus and the window.
    if (!(mods & ~Qt::ShiftModifier)) {
        // The 3 key is column 2: button 2 when plain, 2 + 7 = 9 with Shift.
        if (const int column = digitColumn(key, nativeScanCode); column >= 0)
            return {Action::Chord, column + ((mods & Qt::ShiftModifier) ? kButtonsPerRow : 0)};
    }
    // F4 gives figure 2. Alt+F4 fails the modifier test and is left alone.
    if (mods == kNone && key >= Qt::Key_F2 && key < Qt::Key_F2 + kFigureButtons)
        return {Action::Figure, key - Qt::Key_F2};
    // Modifiers must match exactly, so Ctrl+P finds no row and does not play.
    for (const KeyRow& row : kKeys)
        if (row.key == key && row.modifiers == mods)
            return {row.action, -1};
    return {};
}

bool AnswerKeys::controlKeeps(Control control, Action action)
{
    switch (control) {
    case Control::Other: return false;
    case Control::TypingBox: return action != Action::FocusNext && action != Action::FocusPrevious;
    case Control::Slider: return action == Action::NextQuestion || action == Action::PreviousQuestion;
    }
    return false;
}

bool AnswerKeys::repeats(Action action)
{
    // Focus moves repeat too, so holding Ctrl+Tab walks on through the controls.
    return action == Action::EraseLast || action == Action::FocusNext || action == Action::FocusPrevious;
}
