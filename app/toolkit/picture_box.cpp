/*
 * Reports mouse presses, releases and moves to the program as toolkit events, without passing them
 * on to QFrame.
 */
#include "toolkit/picture_box.h"

#include <QMouseEvent>

#include "toolkit/mouse.h"

namespace toolkit {

PictureBox::PictureBox(Control& parent)
    : QFrame(&parent.Widget()), Control(*this, platform::ControlKind::PictureBox, &parent) {
    setFrameShape(QFrame::Box);
    setMouseTracking(true);  // MouseMove also with no button held
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    RaiseMouse(MouseDown, event->button(), *event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    RaiseMouse(MouseUp, event->button(), *event);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    // A move has no button of its own, so the held ones are given.
    RaiseMouse(MouseMove, event->buttons(), *event);
}

}  // namespace toolkit
