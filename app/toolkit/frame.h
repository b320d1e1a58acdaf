// A frame: a captioned group; option buttons in one frame form one group. MouseMove comes also
// with no button held, while the mouse is over the frame itself.
#pragma once

#include <QGroupBox>

#include "toolkit/control.h"
#include "toolkit/mouse.h"

namespace toolkit {

class Frame final : public QGroupBox, public Control {
public:
    explicit Frame(Control& parent);

    std::string Text() const override;
    void SetText(std::string_view text) override;

    MouseEvent MouseMove;  // buttons held, shift state, x, y

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace toolkit
