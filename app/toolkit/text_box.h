// A single-line text box. Change follows every real change of the text, synchronously, whether
// the user, the program or the engine made it; text set from code puts the caret at 0. Typing
// follows the key protocol of keys.h. MouseUp follows the release of a mouse button over the
// box.
#pragma once

#include <QLineEdit>
#include <QString>

#include "toolkit/control.h"
#include "toolkit/keys.h"
#include "toolkit/mouse.h"

namespace toolkit {

class TextBox final : public QLineEdit, public Control, public KeyEvents {
public:
    explicit TextBox(Control& parent);

    std::string Text() const override;
    void SetText(std::string_view text) override;

    // Typing limit (0: none); text set from code is not cut.
    void SetMaxLength(int length) { keys_->SetMaxLength(length); }
    int MaxLength() const { return keys_->MaxLength(); }

    // The selection's start (the caret when nothing is selected) and length, in characters; a
    // KeyPress or KeyDown handler sees them as the key finds them.
    int SelStart() const;
    int SelLength() const;

    // Enter moves the focus on, as Tab does, after KeyPress returned; otherwise it presses
    // the window's default button.
    void SetEnterMovesFocus(bool moves) { enterMovesFocus_ = moves; }

    Event<> Change;
    MouseEvent MouseUp;  // button, shift state, x, y

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void OnEnter();
    void NoteText(const QString& text);

    KeyFilter* keys_;  // owned by this widget
    QString last_;
    bool enterMovesFocus_ = false;
};

// Enter in a box that keeps it: the focus move or the default button of the box's window.
void EnterFrom(Control& control, bool movesFocus);

}  // namespace toolkit
