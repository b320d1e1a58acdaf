/*
 * Fits a range whose Min may exceed its Max onto Qt's scroll bar, which needs its minimum at the
 * lower end. Code, drags and keys all move the Qt position; Sync converts it back to value_ and
 * raises Change only when the two differ.
 */
#include "toolkit/scroll_bar.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <QKeyEvent>
#include <QSignalBlocker>

#include "toolkit/focus.h"
#include "toolkit/keys.h"

namespace toolkit {
namespace {

constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;

}  // namespace

ScrollBar::ScrollBar(Control& parent, Qt::Orientation orientation)
    : QScrollBar(orientation, &parent.Widget()),
      Control(*this, platform::ControlKind::ScrollBar, &parent) {
    setFocusPolicy(Qt::StrongFocus);
    setTracking(false);  // a drag changes the value once, when the thumb is let go
    setSingleStep(1);
    setPageStep(1);
    ApplyRange();
    FocusTracker::Instance().Watch(*this, *this);
    connect(this, &QAbstractSlider::valueChanged, [this] { Sync(); });
}

void ScrollBar::SetMin(int min) {
    min_ = min;
    ApplyRange();
}

void ScrollBar::SetMax(int max) {
    max_ = max;
    ApplyRange();
}

void ScrollBar::SetValue(int value) {
    if (value < std::min(min_, max_) || value > std::max(min_, max_)) {
        throw std::out_of_range("scroll bar value " + std::to_string(value) + " outside " +
                                std::to_string(min_) + " to " + std::to_string(max_));
    }
    setValue(sign_ * value);
}

void ScrollBar::ApplyRange() {
    {
        // setRange can move the position by itself, so signals stay blocked until range and
        // position agree. With Min 10 and Max 0 the sign is -1 and the range -10 to 0; a value of
        // 25 is clamped to -10, which reads back as 10.
        const QSignalBlocker quiet(this);
        sign_ = min_ > max_ ? -1 : 1;
        setRange(sign_ * min_, sign_ * max_);
        setValue(std::clamp(sign_ * value_, minimum(), maximum()));
    }
    Sync();
}

void ScrollBar::Sync() {
    const int value = sign_ * QScrollBar::value();
    if (value != value_) {
        // Stored before Change is raised, so a handler reads the new value, and setting that value
        // again raises nothing.
        value_ = value;
        Change();
    }
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
    int key = KeyNumber(event->key());
    if (key == 0) {
        event->ignore();
        return;
    }
    event->accept();
    // The key is passed by reference; the switch below acts on whatever number the handlers leave
    // in it.
    KeyDown(key, ShiftState(event->modifiers()));
    // Positions grow from the Min end.
    constexpr int towardMin = -1;
    int step = 0;
    switch (key) {
        case kPageUp:
            step = towardMin * pageStep();
            break;
        case kPageDown:
            step = -towardMin * pageStep();
            break;
        case kLeft:
        case kUp:
            step = towardMin * singleStep();
            break;
        case kRight:
        case kDown:
            step = -towardMin * singleStep();
            break;
        default:
            return;  // also a key discarded by KeyDown
    }
    // This steps the position, not the value: with Min 10, Max 0 and value 3, Up goes from -3 to
    // -4, so the value becomes 4.
    setValue(std::clamp(value() + step, minimum(), maximum()));
}

}  // namespace toolkit
