/*
 * Translates Qt mouse events into the toolkit's event arguments, adding up button bits: left and
 * middle together give 5.
 */
#include "toolkit/mouse.h"

#include "toolkit/keys.h"

namespace toolkit {

int MouseButtonBits(Qt::MouseButtons buttons) {
    return (buttons.testFlag(Qt::LeftButton) ? 1 : 0) |
           (buttons.testFlag(Qt::RightButton) ? 2 : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? 4 : 0);
}

void RaiseMouse(const MouseEvent& event, Qt::MouseButtons buttons, const QMouseEvent& mouse) {
    // Fractional positions are rounded to whole pixels.
    const QPoint at = mouse.position().toPoint();
    event(MouseButtonBits(buttons), ShiftState(mouse.modifiers()), at.x(), at.y());
}

}  // namespace toolkit
