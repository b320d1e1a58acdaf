/*
 * Turns Qt's focus events into GotFocus and LostFocus. A FocusWatcher on each watched widget
 * passes FocusIn to FocusTracker::Entered, which records the control and decides whether the move
 * is reported. MoveTo and MoveNext hold programMove_ true around setFocus, since Entered runs
 * within that call. Controls are remembered by handle and looked up when needed, so one that has
 * left the registry is simply not found.
 */
#include "toolkit/focus.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

#include "toolkit/control.h"
#include "toolkit/registry.h"

namespace toolkit {

// Reports focus entering one control's widget; owned by that widget.
class FocusWatcher final : public QObject {
public:
    FocusWatcher(QWidget& widget, Control& control) : QObject(&widget), handle_(control.Handle()) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            if (Control* const control = ControlRegistry::Instance().Find(handle_)) {
                FocusTracker::Instance().Entered(*control,
                                                 static_cast<QFocusEvent*>(event)->reason());
            }
        }
        // Only observes: the widget still handles its own focus event.
        return false;
    }

private:
    platform::Hwnd handle_;
};

namespace {

bool IsUserMove(Qt::FocusReason reason) {
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
           reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

// A widget with a focus proxy is passed over, because setFocus on it would land on the proxy.
bool TakesTabFocus(const QWidget& widget) {
    return (widget.focusPolicy() & Qt::TabFocus) != 0 && widget.isEnabled() && widget.isVisible() &&
           widget.focusProxy() == nullptr;
}

}  // namespace

FocusTracker& FocusTracker::Instance() {
    static FocusTracker tracker;
    return tracker;
}

void FocusTracker::Watch(QWidget& widget, Control& control) {
    widget.installEventFilter(new FocusWatcher(widget, control));  // owned by the widget
}

Control* FocusTracker::Current() const {
    return ControlRegistry::Instance().Find(current_);
}

void FocusTracker::Entered(Control& control, Qt::FocusReason reason) {
    const bool raise = quiet_ == 0 && (programMove_ || IsUserMove(reason));
    Control* const old = Current();
    // Updated for silent moves too. If focus goes silently from A to B and then by Tab to C,
    // LostFocus goes to B, not to A.
    current_ = control.Handle();
    if (!raise || old == &control) {
        return;
    }
    if (old != nullptr) {
        old->LostFocus();
    }
    control.GotFocus();
}

void FocusTracker::MoveTo(Control& control) {
    programMove_ = true;
    QWidget& widget = control.Widget();
    widget.activateWindow();
    // This reason is no user move, so only programMove_ lets the events through.
    widget.setFocus(Qt::OtherFocusReason);
    programMove_ = false;
}

void FocusTracker::MoveNext(bool forward) {
    QWidget* const start = QApplication::focusWidget();
    if (start == nullptr) {
        return;
    }
    QWidget* next = start;
    // The focus chain is a ring, so the walk ends back at start when no other widget of this
    // window takes Tab.
    do {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    } while (next != start && !(next->window() == start->window() && TakesTabFocus(*next)));
    if (next == start) {
        return;
    }
    programMove_ = true;
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    programMove_ = false;
}

}  // namespace toolkit
