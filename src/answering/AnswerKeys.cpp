#include "answering/AnswerKeys.h"

namespace {

// 0..6 for the keys 1..7, or -1.
int digitColumn(int key, quint32 scanCode)
{
    if (scanCode >= AnswerKeys::kDigitOneScanCode
        && scanCode < AnswerKeys::kDigitOneScanCode + AnswerKeys::kButtonsPerRow)
        return int(scanCode - AnswerKeys::kDigitOneScanCode);
    if (key >= Qt::Key_1 && key <= Qt::Key_7)
        return key - Qt::Key_1;
    return -1;
}

}

AnswerKeys::Command AnswerKeys::map(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode)
{
    // The number pad's digits count as digits; Control, Alt and Meta
    // leave the key to the menus and the window.
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    if (mods & ~Qt::ShiftModifier)
        return {};
    const bool shift = mods & Qt::ShiftModifier;

    if (const int column = digitColumn(key, nativeScanCode); column >= 0)
        return {Action::Chord, column + (shift ? kButtonsPerRow : 0)};
    if (shift)
        return {};
    if (key == Qt::Key_Backspace)
        return {Action::EraseLast, -1};
    if (key == Qt::Key_P)
        return {Action::Play, -1};
    switch (key) {
    case Qt::Key_K: return {Action::HearKey, -1};
    case Qt::Key_S: return {Action::PlaySlower, -1};
    case Qt::Key_B: return {Action::HearBar, -1};
    case Qt::Key_A: return {Action::HearAnswer, -1};
    default: return {};
    }
}
