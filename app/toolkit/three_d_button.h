// A 3-D command button: Click when pressed, a caption or a picture, and MouseDown and MouseMove
// with the buttons (1 left, 2 right, 4 middle), the Shift state and the position in the button.
// MouseMove comes also with no button held, so a window can show a hint while the mouse is over
// the button.
#pragma once

#include <QPixmap>
#include <QPushButton>

#include "toolkit/control.h"
#include "toolkit/mouse.h"

namespace toolkit {

class ThreeDButton final : public QPushButton, public Control {
public:
    explicit ThreeDButton(Control& parent);

    std::string Text() const override;
    void SetText(std::string_view text) override;

    // Shown instead of or beside the caption (a null pixmap removes it).
    void SetPicture(const QPixmap& picture);

    // Presses the button as the user does (nothing when disabled or hidden).
    void Press();

    Event<> Click;
    MouseEvent MouseDown;  // button, shift state, x, y
    MouseEvent MouseMove;  // buttons held, shift state, x, y

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace toolkit
