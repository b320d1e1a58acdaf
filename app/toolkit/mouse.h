// Raising a control's mouse events from Qt mouse events: buttons (1 left, 2 right, 4 middle),
// Shift state and position in the control.
#pragma once

#include <QMouseEvent>

#include "toolkit/event.h"

namespace toolkit {

using MouseEvent = Event<int, int, int, int>;  // buttons, shift state, x, y

int MouseButtonBits(Qt::MouseButtons buttons);

// Raises the event for the buttons given: the pressed or released one, or those held on a move.
void RaiseMouse(const MouseEvent& event, Qt::MouseButtons buttons, const QMouseEvent& mouse);

}  // namespace toolkit
