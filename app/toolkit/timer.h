// A timer: Tick every Interval milliseconds while it is enabled and the interval is above 0.
// Enabling it or setting the interval starts the count again.
#pragma once

#include <QTimer>

#include "toolkit/control.h"
#include "toolkit/event.h"

namespace toolkit {

class Timer final : public QObject {
public:
    // Lives as long as the window or frame it is created in.
    explicit Timer(Control& parent);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

    Event<> Tick;

private:
    void Restart();

    QTimer timer_;
    bool enabled_ = true;
    int interval_ = 0;
};

}  // namespace toolkit
