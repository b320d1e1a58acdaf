#include "toolkit/picture_box.h"

#include <QMouseEvent>

#include "toolkit/keys.h"

namespace toolkit {
namespace {

int ButtonBits(Qt::MouseButtons buttons) {
    return (buttons.testFlag(Qt::LeftButton) ? 1 : 0) |
           (buttons.testFlag(Qt::RightButton) ? 2 : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? 4 : 0);
}

void Raise(const Event<int, int, int, int>& event, Qt::MouseButtons buttons,
           const QMouseEvent& mouse) {
    const QPoint at = mouse.position().toPoint();
    event(ButtonBits(buttons), ShiftState(mouse.modifiers()), at.x(), at.y());
}

}  // namespace

PictureBox::PictureBox(Control& parent)
    : QFrame(&parent.Widget()), Control(*this, platform::ControlKind::PictureBox, &parent) {
    setFrameShape(QFrame::Box);
    setMouseTracking(true);  // MouseMove also with no button held
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    Raise(MouseDown, event->button(), *event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    Raise(MouseUp, event->button(), *event);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    Raise(MouseMove, event->buttons(), *event);
}

}  // namespace toolkit
