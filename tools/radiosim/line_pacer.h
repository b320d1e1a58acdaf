// Delays characters as a real line would, on an absolute schedule so that lateness does not
// accumulate; each wait sleeps to shortly before its time and watches the clock for the rest.
#pragma once

#include <chrono>

namespace radiosim {

class LinePacer {
public:
    // Makes the calling thread's timers expire on time; called by the thread that paces.
    static void UseExactTimers();

    // The pacer's clock (CLOCK_MONOTONIC).
    static std::chrono::nanoseconds Now();

    // A character taken from the PC at the arrival time occupies the line for one character
    // time, starting then or when the line is free, whichever is later.
    void Receive(std::chrono::nanoseconds characterTime, std::chrono::nanoseconds arrival);

    // A character sent to the PC follows the line's schedule: advances the schedule by one
    // character time and waits until then.
    void Transmit(std::chrono::nanoseconds characterTime);

private:
    std::chrono::nanoseconds busyUntil_{0};  // CLOCK_MONOTONIC
};

}  // namespace radiosim
