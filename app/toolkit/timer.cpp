/*
 * Raises Tick from a QTimer; both setters store their value and call Restart, so they can be
 * called in either order.
 */
#include "toolkit/timer.h"

namespace toolkit {

Timer::Timer(Control& parent) : QObject(&parent.Widget()) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Restart();
}

void Timer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    Restart();
}

void Timer::Restart() {
    if (enabled_ && interval_ > 0) {
        timer_.start(interval_);
    } else {
        timer_.stop();
    }
}

}  // namespace toolkit
