// A top-level window: the parent of a form's controls. Its caption is its text; Enter in a
// box that keeps it presses the window's default button.
#pragma once

#include <QWidget>

#include "toolkit/control.h"

namespace toolkit {

class CommandButton;

class Window : public QWidget, public Control {
public:
    Window();

    std::string Text() const override;
    void SetText(std::string_view text) override;

    void SetDefaultButton(CommandButton* button);
    void PressDefaultButton();

private:
    platform::Hwnd defaultButton_ = 0;
};

}  // namespace toolkit
