/*
 * Stacks two arrow buttons in one widget and turns their clicks, and the Up and Down keys, into
 * the same two events. The arrows refuse the focus, so keys are handled by the widget itself.
 */
#include "toolkit/spin_button.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "toolkit/focus.h"

namespace toolkit {
namespace {

QToolButton* Arrow(QWidget& parent, Qt::ArrowType type) {
    auto* const arrow = new QToolButton(&parent);  // owned by the parent
    arrow->setArrowType(type);
    // A held arrow keeps emitting clicked, and each repeat raises the event again.
    arrow->setAutoRepeat(true);
    arrow->setFocusPolicy(Qt::NoFocus);  // the spin button itself takes the focus
    // Lets both arrows stretch and share the widget's height instead of keeping their preferred
    // size.
    arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return arrow;
}

}  // namespace

SpinButton::SpinButton(Control& parent)
    : QWidget(&parent.Widget()),
      Control(*this, platform::ControlKind::CommandButton, &parent),
      up_(Arrow(*this, Qt::UpArrow)),
      down_(Arrow(*this, Qt::DownArrow)) {
    setFocusPolicy(Qt::StrongFocus);
    auto* const layout = new QVBoxLayout(this);  // owned by this widget
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    FocusTracker::Instance().Watch(*this, *this);
    connect(up_, &QToolButton::clicked, this, [this] { SpinUp(); });
    connect(down_, &QToolButton::clicked, this, [this] { SpinDown(); });
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            SpinUp();
            return;
        case Qt::Key_Down:
            SpinDown();
            return;
        default:
            // The base class ignores the key, which lets it travel on to the parent widget.
            QWidget::keyPressEvent(event);
    }
}

}  // namespace toolkit
