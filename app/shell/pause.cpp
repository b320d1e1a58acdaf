/*
 * Makes the caller wait by polling a replaceable clock that counts the seconds of a day, sleeping
 * 10 ms between looks. Both waits copy the clock first, so one wait reads the same clock
 * throughout even if SetPauseClock is called meanwhile.
 */
#include <chrono>
#include <thread>
#include <utility>

#include "shell/utility.h"
#include "toolkit/blocking_call.h"

namespace veskar {
namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr int kSecondsPerMinute = 60;

// A monotonic count of seconds folded into one day, so that a change of the system time
// cannot stretch or cut the wait.
double MonotonicDaySeconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const double seconds = std::chrono::duration<double>(now).count();
    // Takes off the whole days: 90000 s becomes 3600 s.
    return seconds -
           kSecondsPerDay * static_cast<double>(static_cast<long long>(seconds / kSecondsPerDay));
}

DayClock& Clock() {
    static DayClock clock = MonotonicDaySeconds;
    return clock;
}

}  // namespace

DayClock SetPauseClock(DayClock clock) {
    if (!clock) {
        clock = MonotonicDaySeconds;
    }
    return std::exchange(Clock(), std::move(clock));
}

void Pause(std::int16_t seconds) {
    const DayClock clock = Clock();
    const double start = clock();
    for (;;) {
        double elapsed = clock() - start;
        if (elapsed < 0.0) {
            // From 86399.5 to 0.5 the difference is -86399, which becomes 1 second.
            elapsed += kSecondsPerDay;  // the clock passed midnight
        }
        if (elapsed >= seconds) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void PauseWholeSeconds(std::int16_t seconds) {
    const toolkit::BlockingCall blocking;
    const DayClock clock = Clock();
    const auto second = [&clock] { return static_cast<int>(clock()) % kSecondsPerMinute; };
    const int start = second();
    // Counts second boundaries, not full seconds: from 58 to 1 gives (1 - 58 + 60) % 60 = 3. The
    // remainder never exceeds 59, so seconds must stay below 60.
    while ((second() - start + kSecondsPerMinute) % kSecondsPerMinute < seconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace veskar
