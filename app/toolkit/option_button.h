// An option button. The option buttons created in one frame (or window) form a group in which
// checking one unchecks the others. Click follows the button becoming checked, whether the user,
// the program or the engine's check message checked it; a button unchecked by its group or by
// code raises none. Keys follow keys.h; Enter presses the window's default button or moves the
// focus on. MouseDown comes for any button, also on the button already checked; MouseUp follows
// the release's own effect, so the button reads checked by then.
#pragma once

#include <QRadioButton>

#include "toolkit/control.h"
#include "toolkit/keys.h"
#include "toolkit/mouse.h"

namespace toolkit {

class OptionButton final : public QRadioButton, public Control, public KeyEvents {
public:
    explicit OptionButton(Control& parent);

    std::string Text() const override;
    void SetText(std::string_view text) override;
    std::intptr_t HandleMessage(std::uint16_t message, std::uintptr_t wparam,
                                std::intptr_t lparam) override;

    bool Value() const { return isChecked(); }
    void SetValue(bool checked) { setChecked(checked); }

    // Enter moves the focus on, as Tab does, after KeyPress returned.
    void SetEnterMovesFocus(bool moves) { enterMovesFocus_ = moves; }

    Event<> Click;
    MouseEvent MouseDown;  // button, shift state, x, y
    MouseEvent MouseUp;    // button, shift state, x, y

protected:
    void nextCheckState() override;  // a click checks, never unchecks
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void UncheckSiblings();

    bool enterMovesFocus_ = false;
};

}  // namespace toolkit
