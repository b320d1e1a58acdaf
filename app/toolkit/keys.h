// The keyboard protocol of text boxes, combo boxes, check boxes and option buttons.
//
// A character key (also Backspace 8, Enter 13, Ctrl+letter 1..26) raises KeyPress with its
// code; the handler may replace it or drop it with 0. A kept key is then applied to the editor:
// a printable character is inserted at the caret (within the length limit), 8 erases, 3 copies,
// 24 cuts, 22 pastes (each pasted character offered to KeyPress in turn), 13 runs the Enter
// action. Other keys (Delete, Insert, Home, End, arrows, Page Up/Down, function keys) raise
// KeyDown with their key number and the Shift state and, on release, KeyUp; a KeyDown handler
// that sets the key to 0 discards it; a kept Shift+Insert pastes as 22 does. Text reaches the
// editor by no other way: context menu, middle-button paste, drag and drop and input methods are
// off.
//
// Check boxes and option buttons follow the same protocol without an editor: a kept character
// key acts on the button as the key pressed does (Space toggles), 13 runs the Enter action.
#pragma once

#include <functional>

#include <QObject>

#include "toolkit/event.h"

class QAbstractButton;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace toolkit {

// Shift-state bits of KeyDown and KeyUp.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

struct KeyEvents {
    Event<int&> KeyPress;      // character code; 0 drops the key
    Event<int&, int> KeyDown;  // key number, shift state; 0 discards the key
    Event<int, int> KeyUp;     // key number, shift state
};

class KeyFilter final : public QObject {
public:
    // source receives the key events; editor (nullptr: none, as in a list-only combo box)
    // takes the kept characters. The filter is owned by source.
    KeyFilter(QWidget& source, QLineEdit* editor, KeyEvents& events, std::function<void()> enter);

    // Maximum text length for typing (0: none); text set from code is not limited.
    void SetMaxLength(int length) { maxLength_ = length; }
    int MaxLength() const { return maxLength_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnKeyPress(const QKeyEvent& key);
    void Apply(int code);
    void Insert(int code);
    void Paste();

    QLineEdit* editor_;
    KeyEvents& events_;
    std::function<void()> enter_;
    int maxLength_ = 0;
};

class ButtonKeyFilter final : public QObject {
public:
    // The filter is owned by button; enter runs for a kept 13.
    ButtonKeyFilter(QAbstractButton& button, KeyEvents& events, std::function<void()> enter);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnKeyPress(const QKeyEvent& key);

    KeyEvents& events_;
    std::function<void()> enter_;
};

// The shift-state bits of keyboard modifiers.
int ShiftState(Qt::KeyboardModifiers modifiers);
// The key number of a non-character key, 0 for a character key.
int KeyNumber(int qtKey);
// The character code of a key press, -1 when the press carries no character.
int CharacterCode(const QKeyEvent& key);

}  // namespace toolkit
