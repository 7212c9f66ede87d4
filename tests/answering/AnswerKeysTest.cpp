/*
 * Checks how a key press becomes a command for the answer row, and which commands a focused
 * control keeps for itself. The table feeds one parameterised test: each row hands its key,
 * modifiers and scan code to map() and compares both the action and the button that come back. The
 * last test works on actions alone, without keys, asking controlKeeps() and repeats() about them.
 * The calls share no state here, so rows can be added or moved freely.
 */
#include "answering/AnswerKeys.h"

#include <gtest/gtest.h>

namespace {

using Action = AnswerKeys::Action;
using Command = AnswerKeys::Command;

// One key press and the command it has to give. An expected value of {} is a default Command, so
// such a row demands that the key is left alone, including the default button number.
struct KeyCase {
    // Becomes the last part of the test's name through the lambda that ends the table, so it has
    // to be unique and made of letters, digits and underscores only, which GoogleTest requires.
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    // 0 stands for no scan code, and then the key alone decides.
    quint32 scanCode;
    Command expected;
};

class AnswerKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AnswerKeysTest, Maps)
{
    const KeyCase& c = GetParam();
    const Command got = AnswerKeys::map(c.key, c.modifiers, c.scanCode);
    // Compared as int so that a failure prints a readable number for the scoped enum.
    EXPECT_EQ(int(got.action), int(c.expected.action));
    // Checked for actions without a button too: those rows expect -1, so a number left over from
    // the chord keys would fail.
    EXPECT_EQ(got.button, c.expected.button);
}

const Qt::KeyboardModifiers kNone = Qt::NoModifier;
const Qt::KeyboardModifiers kShift = Qt::ShiftModifier;

// Buttons count from 0, and Shift adds 7: the 1 key gives 0, the 7 key 6, Shift+1 gives 7 and
// Shift+7 gives 13. In the digit row scan codes 10 to 16 stand for those seven keys, so
// AzertyShift2 with 11 is 11 - 10 + 7 = 8. Code 17 is past the last button and gives nothing.
// Keypad3 has 89, outside that range, so its character 3 decides and gives button 2.
INSTANTIATE_TEST_SUITE_P(
    Keys, AnswerKeysTest,
    ::testing::Values(
        // Without a scan code the characters decide.
        KeyCase{"Digit1", Qt::Key_1, kNone, 0, {Action::Chord, 0}},
        KeyCase{"Digit7", Qt::Key_7, kNone, 0, {Action::Chord, 6}},
        KeyCase{"ShiftDigit1", Qt::Key_1, kShift, 0, {Action::Chord, 7}},
        KeyCase{"ShiftDigit7", Qt::Key_7, kShift, 0, {Action::Chord, 13}},
        KeyCase{"Digit8", Qt::Key_8, kNone, 0, {}},
        KeyCase{"Digit0", Qt::Key_0, kNone, 0, {}},
        // The key's place on the keyboard wins over its character: Shift+1
        // types "!" on a US keyboard, the 1 key types "&" on a French one.
        KeyCase{"UsShift1", Qt::Key_Exclam, kShift, 10, {Action::Chord, 7}},
        KeyCase{"UsShift7", Qt::Key_Ampersand, kShift, 16, {Action::Chord, 13}},
        KeyCase{"Azerty1", Qt::Key_Ampersand, kNone, 10, {Action::Chord, 0}},
        KeyCase{"Azerty7", Qt::Key_Egrave, kNone, 16, {Action::Chord, 6}},
        KeyCase{"AzertyShift2", Qt::Key_2, kShift, 11, {Action::Chord, 8}},
        KeyCase{"DigitRow8", Qt::Key_8, kNone, 17, {}},
        KeyCase{"KeyQBesideTheRow", Qt::Key_Q, kNone, 24, {}},
        // The number pad's digits (their own scan codes) count by character.
        KeyCase{"Keypad3", Qt::Key_3, Qt::KeypadModifier, 89, {Action::Chord, 2}},
        // Other modifiers leave the key alone.
        KeyCase{"Control1", Qt::Key_1, Qt::ControlModifier, 10, {}},
        KeyCase{"Alt1", Qt::Key_1, Qt::AltModifier, 10, {}},
        KeyCase{"ShiftAlt1", Qt::Key_1, Qt::ShiftModifier | Qt::AltModifier, 10, {}},
        KeyCase{"Backspace", Qt::Key_Backspace, kNone, 22, {Action::EraseLast, -1}},
        KeyCase{"ShiftBackspace", Qt::Key_Backspace, kShift, 22, {}},
        KeyCase{"P", Qt::Key_P, kNone, 33, {Action::Play, -1}},
        KeyCase{"ShiftP", Qt::Key_P, kShift, 33, {}},
        KeyCase{"ControlP", Qt::Key_P, Qt::ControlModifier, 33, {}},
        // The listening aids; with Shift or Control the letters are not theirs.
        KeyCase{"K", Qt::Key_K, kNone, 45, {Action::HearKey, -1}},
        KeyCase{"S", Qt::Key_S, kNone, 39, {Action::PlaySlower, -1}},
        KeyCase{"B", Qt::Key_B, kNone, 56, {Action::HearBar, -1}},
        KeyCase{"A", Qt::Key_A, kNone, 38, {Action::HearAnswer, -1}},
        KeyCase{"ShiftS", Qt::Key_S, kShift, 39, {}},
        KeyCase{"ControlA", Qt::Key_A, Qt::ControlModifier, 38, {}},
        KeyCase{"Enter", Qt::Key_Return, kNone, 36, {}},
        KeyCase{"Right", Qt::Key_Right, kNone, 114, {}},
        // Moving through the session.
        KeyCase{"PageDown", Qt::Key_PageDown, kNone, 117, {Action::NextQuestion, -1}},
        KeyCase{"KeypadPageDown", Qt::Key_PageDown, Qt::KeypadModifier, 89, {Action::NextQuestion, -1}},
        KeyCase{"PageUp", Qt::Key_PageUp, kNone, 112, {Action::PreviousQuestion, -1}},
        KeyCase{"ShiftPageUp", Qt::Key_PageUp, kShift, 112, {}},
        KeyCase{"Delete", Qt::Key_Delete, kNone, 119, {Action::EraseAll, -1}},
        KeyCase{"ControlDelete", Qt::Key_Delete, Qt::ControlModifier, 119, {}},
        KeyCase{"ControlRight", Qt::Key_Right, Qt::ControlModifier, 114, {Action::NextFile, -1}},
        KeyCase{"ControlShiftRight", Qt::Key_Right, Qt::ControlModifier | kShift, 114, {}},
        KeyCase{"ControlLeft", Qt::Key_Left, Qt::ControlModifier, 113, {}},
        // The figure row and the applied step.
        KeyCase{"F2", Qt::Key_F2, kNone, 68, {Action::Figure, 0}},
        KeyCase{"F5", Qt::Key_F5, kNone, 71, {Action::Figure, 3}},
        KeyCase{"F7", Qt::Key_F7, kNone, 73, {Action::Figure, 5}},
        KeyCase{"F8", Qt::Key_F8, kNone, 74, {}},
        KeyCase{"ShiftF2", Qt::Key_F2, kShift, 68, {}},
        KeyCase{"Slash", Qt::Key_Slash, kNone, 61, {Action::AppliedStep, -1}},
        KeyCase{"O", Qt::Key_O, kNone, 32, {Action::AppliedStep, -1}},
        KeyCase{"ControlO", Qt::Key_O, Qt::ControlModifier, 32, {}},
        // The focus leaves the answer row with Control; plain Tab stays the row's.
        KeyCase{"ControlTab", Qt::Key_Tab, Qt::ControlModifier, 23, {Action::FocusNext, -1}},
        KeyCase{"ControlShiftBacktab", Qt::Key_Backtab, Qt::ControlModifier | kShift, 23, {Action::FocusPrevious, -1}},
        KeyCase{"ControlShiftTab", Qt::Key_Tab, Qt::ControlModifier | kShift, 23, {Action::FocusPrevious, -1}},
        KeyCase{"Tab", Qt::Key_Tab, kNone, 23, {}},
        KeyCase{"Backtab", Qt::Key_Backtab, kShift, 23, {}},
        KeyCase{"Escape", Qt::Key_Escape, kNone, 9, {}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(AnswerKeys, ControlsKeepTheKeysTheyUseAndOnlyErasingRepeats)
{
    using Control = AnswerKeys::Control;
    // C++ cannot loop over an enum, so the actions are listed by hand and the loop below speaks
    // only for these.
    const Action all[] = {Action::Chord,       Action::EraseLast, Action::Play,      Action::NextQuestion,
                          Action::PreviousQuestion, Action::EraseAll, Action::NextFile, Action::FocusNext,
                          Action::FocusPrevious};
    for (Action a : all) {
        // Worked through: EraseLast is kept by the typing box only, NextQuestion by the typing box
        // and the slider, FocusNext by neither.
        const bool focusMove = a == Action::FocusNext || a == Action::FocusPrevious;
        // A text box needs digits, letters and the erasing keys for its own editing. The focus
        // moves are the exception, because otherwise Control+Tab could not lead out of it.
        EXPECT_EQ(AnswerKeys::controlKeeps(Control::TypingBox, a), !focusMove) << int(a);
        // Page Up and Page Down, the keys of these two actions in the table above, also move a
        // slider by a page.
        EXPECT_EQ(AnswerKeys::controlKeeps(Control::Slider, a),
                  a == Action::NextQuestion || a == Action::PreviousQuestion)
            << int(a);
        EXPECT_FALSE(AnswerKeys::controlKeeps(Control::Other, a)) << int(a);
    }
    EXPECT_TRUE(AnswerKeys::repeats(Action::EraseLast));
    for (Action a : {Action::Chord, Action::Play, Action::NextQuestion, Action::PreviousQuestion, Action::NextFile})
        EXPECT_FALSE(AnswerKeys::repeats(a)) << int(a);
}

}
