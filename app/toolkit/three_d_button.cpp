/*
 * Turns a QPushButton's signal and mouse events into toolkit events. A user's click and Press both
 * reach Click through Qt's clicked signal.
 */
#include "toolkit/three_d_button.h"

#include <QIcon>

#include "toolkit/focus.h"
#include "toolkit/latin1.h"

namespace toolkit {

ThreeDButton::ThreeDButton(Control& parent)
    : QPushButton(&parent.Widget()), Control(*this, platform::ControlKind::CommandButton, &parent) {
    setAutoDefault(false);
    setMouseTracking(true);  // MouseMove also with no button held
    FocusTracker::Instance().Watch(*this, *this);
    connect(this, &QPushButton::clicked, [this] { Click(); });
}

std::string ThreeDButton::Text() const {
    return ToLatin1(text());
}

void ThreeDButton::SetText(std::string_view text) {
    setText(FromLatin1(text));
}

void ThreeDButton::SetPicture(const QPixmap& picture) {
    setIcon(picture.isNull() ? QIcon() : QIcon(picture));
    if (!picture.isNull()) {
        setIconSize(picture.size());
    }
}

void ThreeDButton::Press() {
    // click() ignores a disabled button by itself but would still work on a hidden one.
    if (isEnabled() && isVisible()) {
        click();
    }
}

void ThreeDButton::mousePressEvent(QMouseEvent* event) {
    // Raised before Qt handles the press, so MouseDown comes ahead of whatever the press sets off.
    RaiseMouse(MouseDown, event->button(), *event);
    QPushButton::mousePressEvent(event);
}

void ThreeDButton::mouseMoveEvent(QMouseEvent* event) {
    // For a move, button() is always NoButton; the buttons held are in buttons().
    RaiseMouse(MouseMove, event->buttons(), *event);
    QPushButton::mouseMoveEvent(event);
    // The move was the button's own: its container sees moves over disabled buttons only.
    event->accept();
}

}  // namespace toolkit
