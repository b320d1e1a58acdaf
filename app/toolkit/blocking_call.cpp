#include "toolkit/blocking_call.h"

#include <algorithm>
#include <optional>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/serial.h"
#include "toolkit/posted_work.h"

namespace toolkit {
namespace {

using Clock = std::chrono::steady_clock;

bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::DragLeave:
        case QEvent::Drop:
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

// The application's event filter: drops input and the program's timers while closed, and
// remembers the widget each mouse press went to while open.
class InputGate final : public QObject {
public:
    // Made on first use; owned by the application, so a later application gets its own.
    static InputGate& Instance() {
        static QPointer<InputGate> gate;
        if (gate == nullptr) {
            gate = new InputGate;
        }
        return *gate;
    }

    bool Closed() const { return closed_; }
    void SetClosed(bool closed) { closed_ = closed; }
    QWidget* Pressed() const { return pressed_; }
    std::uint64_t Dropped() const { return dropped_; }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!closed_) {
            WatchPress(*receiver, *event);
            return false;
        }
        if (!Drops(*receiver, *event)) {
            return false;
        }
        event->ignore();  // a close the window system asked for is refused
        ++dropped_;
        return true;
    }

private:
    InputGate() : QObject(QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    static bool Drops(const QObject& receiver, const QEvent& event) {
        if (event.type() == QEvent::Timer) {
            // A window's own update timer draws; every other timer would run program code.
            return !receiver.isWindowType();
        }
        return IsInput(event.type());
    }

    // A press reaches the widget under the mouse first (through its window, which is no
    // widget), then that widget's parents when it ignores the press: the first widget after
    // the window, or after the last release, took it.
    void WatchPress(const QObject& receiver, const QEvent& event) {
        if (event.type() == QEvent::MouseButtonRelease ||
            (event.type() == QEvent::MouseButtonPress && receiver.isWindowType())) {
            awaitingWidget_ = true;
        } else if (event.type() == QEvent::MouseButtonPress && awaitingWidget_ &&
                   receiver.isWidgetType()) {
            awaitingWidget_ = false;
            pressed_ = const_cast<QWidget*>(static_cast<const QWidget*>(&receiver));
        }
    }

    bool closed_ = false;
    bool awaitingWidget_ = true;
    QPointer<QWidget> pressed_;
    std::uint64_t dropped_ = 0;
};

struct CallState {
    int depth = 0;
    Clock::time_point start;
    Clock::time_point lastService;
    Clock::duration serving{};
    Clock::duration longestGap{};
    std::uint64_t services = 0;
    std::uint64_t droppedAtStart = 0;
    Qt::MouseButtons heldAtStart;
    QPointer<QWidget> pressedAtStart;
    platform::CommWaitHook previousHook;
    std::optional<PostedWork::Hold> hold;
    BlockingCall::Statistics last;
};

CallState& State() {
    static CallState state;
    return state;
}

bool HasGui() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Takes in what the window system sent and draws what waits, counting it as one service.
// `synchronise` first catches up with the window system itself (a round trip), so that what a
// box just closed uncovered is drawn too.
void Serve(bool synchronise) {
    CallState& state = State();
    const Clock::time_point begin = Clock::now();
    state.longestGap = std::max(state.longestGap, begin - state.lastService);
    if (synchronise) {
        QGuiApplication::sync();
    } else {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const Clock::time_point end = Clock::now();
    state.serving += end - begin;
    state.lastService = end;
    ++state.services;
}

// Lets go of a press that began before the call and whose button was released during it, once
// the press's own handling has ended (a button goes down, a scroll bar starts repeating, after
// the handler that made the call): a release outside the widget, which ends the press without
// a click. Nothing is sent when the button has been pressed again meanwhile.
void EndInterruptedPress(const CallState& state) {
    const Qt::MouseButtons released = state.heldAtStart & ~QGuiApplication::mouseButtons();
    if (state.pressedAtStart == nullptr || released == Qt::NoButton) {
        return;
    }
    PostedWork::Instance().Post([widget = state.pressedAtStart, released] {
        if (widget == nullptr || (QGuiApplication::mouseButtons() & released) != 0) {
            return;
        }
        const QPointF outside(-1.0 - widget->width(), -1.0 - widget->height());
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if ((released & button) != 0) {
                QMouseEvent release(QEvent::MouseButtonRelease, outside,
                                    widget->mapToGlobal(outside), button,
                                    QGuiApplication::mouseButtons(), Qt::NoModifier);
                QCoreApplication::sendEvent(widget, &release);
            }
        }
    });
}

}  // namespace

BlockingCall::BlockingCall() {
    if (!HasGui()) {
        return;
    }
    CallState& state = State();
    InputGate& gate = InputGate::Instance();
    if (state.depth++ == 0) {
        state.start = Clock::now();
        state.lastService = state.start;
        state.serving = {};
        state.longestGap = {};
        state.services = 0;
        state.droppedAtStart = gate.Dropped();
        state.heldAtStart = QGuiApplication::mouseButtons();
        state.pressedAtStart = gate.Pressed();
        gate.SetClosed(true);
        state.hold.emplace();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        state.previousHook = platform::SetCommWaitHook([] { Serve(false); });
    }
    Serve(true);
}

BlockingCall::~BlockingCall() {
    if (!HasGui()) {
        return;
    }
    CallState& state = State();
    if (--state.depth > 0) {
        return;
    }
    InputGate& gate = InputGate::Instance();
    Serve(true);  // drops what is still queued
    platform::SetCommWaitHook(std::move(state.previousHook));
    gate.SetClosed(false);
    QApplication::restoreOverrideCursor();
    state.hold.reset();
    EndInterruptedPress(state);
    state.last = {Clock::now() - state.start, state.serving, state.longestGap, state.services,
                  gate.Dropped() - state.droppedAtStart};
}

bool BlockingCall::Active() {
    return HasGui() && InputGate::Instance().Closed();
}

void BlockingCall::WatchInput() {
    if (HasGui()) {
        InputGate::Instance();
    }
}

BlockingCall::Statistics BlockingCall::LastStatistics() {
    return State().last;
}

BlockingCall::Interlude::Interlude() : inCall_(Active()) {
    if (!inCall_) {
        return;
    }
    Serve(true);  // input made before the box appeared never reaches it
    InputGate::Instance().SetClosed(false);
    QApplication::restoreOverrideCursor();
}

BlockingCall::Interlude::~Interlude() {
    if (!inCall_) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    InputGate::Instance().SetClosed(true);
    State().lastService = Clock::now();
}

}  // namespace toolkit
