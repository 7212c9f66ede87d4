#pragma once

#include <QtGlobal>
#include <Qt>

// The keys that enter an answer in the answer row: the digit keys 1 to 7
// stand for the chord buttons of the upper row, from the left, and with
// Shift for those of the lower row; Backspace takes the last chord back; P
// plays the question; K, S, B and A are the listening aids (hear the key,
// play slower, hear this bar, hear my answer). The digits are told by the key's place on the
// keyboard, so they work with any layout (on an AZERTY keyboard the key
// that types "&" is the 1); where the platform gives no scan code, the
// characters 1 to 7 serve.
class AnswerKeys {
public:
    enum class Action { None, Chord, EraseLast, Play, HearKey, PlaySlower, HearBar, HearAnswer };
    struct Command {
        Action action = Action::None;
        int button = -1;  // the chord button, 0..13, for Action::Chord
        bool operator==(const Command&) const = default;
    };

    // X keycodes (evdev codes plus 8) of the digit row's keys 1 to 7, as
    // X11 and Wayland report them.
    static constexpr quint32 kDigitOneScanCode = 10;
    static constexpr int kButtonsPerRow = 7;

    static Command map(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode);
};
