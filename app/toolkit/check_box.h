// A check box: value 0 unchecked, 1 checked, 2 indeterminate (set only by code or engine).
// Click follows every change of the value, whether the user, the program or the engine's
// check message made it. Keys follow keys.h; Enter presses the window's default button or moves
// the focus on.
#pragma once

#include <QCheckBox>

#include "toolkit/control.h"
#include "toolkit/keys.h"

namespace toolkit {

class CheckBox final : public QCheckBox, public Control, public KeyEvents {
public:
    explicit CheckBox(Control& parent);

    std::string Text() const override;
    void SetText(std::string_view text) override;
    std::intptr_t HandleMessage(std::uint16_t message, std::uintptr_t wparam,
                                std::intptr_t lparam) override;

    int Value() const;
    void SetValue(int value);  // values above 2 count as checked

    // Enter moves the focus on, as Tab does, after KeyPress returned.
    void SetEnterMovesFocus(bool moves) { enterMovesFocus_ = moves; }

    Event<> Click;

protected:
    void nextCheckState() override;  // the user toggles between unchecked and checked

private:
    bool enterMovesFocus_ = false;
};

}  // namespace toolkit
