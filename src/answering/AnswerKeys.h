#pragma once

#include <QtGlobal>
#include <Qt>

// The keys of a whole session at the keyboard, one table for the window.
//
// Answering: the digit keys 1 to 7 stand for the chord buttons of the upper
// row, from the left, and with Shift for those of the lower row; Backspace
// takes the last chord back; P plays the question. The digits are told by
// the key's place on the keyboard, so they work with any layout (on an
// AZERTY keyboard the key that types "&" is the 1); where the platform gives
// no scan code, the characters 1 to 7 serve.
//
// Moving on: Page Down is Next Question, Page Up Previous Question, Delete
// Erase All Chords, Ctrl+Right Next Question File. Ctrl+Tab and
// Ctrl+Shift+Tab move the focus to the next and previous control, also out
// of the answer row, which keeps plain Tab for its cells.
//
// Listening: K hears the key, S plays slower, B hears this bar, A hears my
// answer against the right chord.
//
// Figured files: F2 to F7 are the figure row's buttons from the left (6,
// 6/4, 7, 6/5, 4/3, 4/2; the digits with Control or Alt stay the menus'
// and the desktop's); / or O is the applied step ("of").
//
// A new key is one more row in kKeys (AnswerKeys.cpp) and one more Action.
class AnswerKeys {
public:
    enum class Action {
        None,
        Chord,
        EraseLast,
        Play,
        NextQuestion,
        PreviousQuestion,
        EraseAll,
        NextFile,
        FocusNext,
        FocusPrevious,
        HearKey,
        PlaySlower,
        HearBar,
        HearAnswer,
        Figure,
        AppliedStep,
    };
    struct Command {
        Action action = Action::None;
        int button = -1;  // the chord button, 0..13, for Action::Chord; the figure, 0..5, for Action::Figure
        bool operator==(const Command&) const = default;
    };

    // X keycodes (evdev codes plus 8) of the digit row's keys 1 to 7, as
    // X11 and Wayland report them.
    static constexpr quint32 kDigitOneScanCode = 10;
    static constexpr int kButtonsPerRow = 7;
    static constexpr int kFigureButtons = 6;

    static Command map(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode);

    // Controls that use some of the keys themselves, and keep them.
    enum class Control {
        Other,
        TypingBox,  // takes typing (the Score box): keeps all but the focus moves
        Slider,     // the track bar: keeps Page Up and Page Down, which move it a bar
    };
    static bool controlKeeps(Control control, Action action);
    // Whether a held key acts again on every repeat: only taking chords
    // back does; a held Page Down must not run through a file.
    static bool repeats(Action action);
};
