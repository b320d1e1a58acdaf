// A command button: Click when pressed; a window's default button is also pressed by Enter.
#pragma once

#include <QPushButton>

#include "toolkit/control.h"

namespace toolkit {

class CommandButton final : public QPushButton, public Control {
public:
    explicit CommandButton(Control& parent);

    std::string Text() const override;
    void SetText(std::string_view text) override;

    // Presses the button as the user does (nothing when disabled or hidden).
    void Press();

    Event<> Click;
};

}  // namespace toolkit
