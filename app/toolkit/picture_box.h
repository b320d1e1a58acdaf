// A picture box: a container that controls may be created in; option buttons in one picture box
// form one group. MouseDown, MouseUp and MouseMove carry the buttons (1 left, 2 right, 4 middle),
// the Shift state and the position in the box.
#pragma once

#include <QFrame>

#include "toolkit/control.h"
#include "toolkit/mouse.h"

namespace toolkit {

class PictureBox final : public QFrame, public Control {
public:
    explicit PictureBox(Control& parent);

    // A picture box has no text.
    std::string Text() const override { return {}; }
    void SetText(std::string_view /*text*/) override {}

    MouseEvent MouseDown;  // button, shift state, x, y
    MouseEvent MouseUp;    // button, shift state, x, y
    MouseEvent MouseMove;  // buttons held, shift state, x, y

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace toolkit
