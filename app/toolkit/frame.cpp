#include "toolkit/frame.h"

#include <QMouseEvent>

#include "toolkit/latin1.h"

namespace toolkit {

Frame::Frame(Control& parent)
    : QGroupBox(&parent.Widget()), Control(*this, platform::ControlKind::Frame, &parent) {
    setMouseTracking(true);  // MouseMove also with no button held
}

std::string Frame::Text() const {
    return ToLatin1(title());
}

void Frame::SetText(std::string_view text) {
    setTitle(FromLatin1(text));
}

void Frame::mouseMoveEvent(QMouseEvent* event) {
    // Moves over a control in the frame that came on to it are that control's.
    if (childAt(event->position().toPoint()) == nullptr) {
        RaiseMouse(MouseMove, event->buttons(), *event);
    }
}

}  // namespace toolkit
