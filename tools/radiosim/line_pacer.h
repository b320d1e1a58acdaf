// Delays characters as a real line would, on an absolute schedule so that sleep overshoot does
// not accumulate.
#pragma once

#include <chrono>

namespace radiosim {

class LinePacer {
public:
    // A character taken from the PC occupies the line for one character time, starting now or
    // when the line is free, whichever is later.
    void Receive(std::chrono::nanoseconds characterTime);

    // A character sent to the PC follows the line's schedule: advances the schedule by one
    // character time and sleeps until then.
    void Transmit(std::chrono::nanoseconds characterTime);

private:
    std::chrono::nanoseconds busyUntil_{0};  // CLOCK_MONOTONIC
};

}  // namespace radiosim
