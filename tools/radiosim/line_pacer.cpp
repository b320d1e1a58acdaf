#include "line_pacer.h"

#include <sys/prctl.h>

#include <cerrno>
#include <ctime>

#include <algorithm>

namespace radiosim {

namespace {

using std::chrono::nanoseconds;

// A timer wake-up comes up to this late (tens of microseconds on bare metal, more in a
// virtual machine), so the sleep ends this much early and the clock is watched for the rest.
constexpr nanoseconds kWakeUpMargin = std::chrono::microseconds(200);

void SleepUntil(nanoseconds deadline) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(deadline);
    timespec until{};
    until.tv_sec = static_cast<time_t>(seconds.count());
    until.tv_nsec = static_cast<long>((deadline - seconds).count());
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

// Sleeps to shortly before the deadline and waits out the rest on the clock.
void WaitUntil(nanoseconds deadline) {
    if (LinePacer::Now() < deadline - kWakeUpMargin) {
        SleepUntil(deadline - kWakeUpMargin);
    }
    while (LinePacer::Now() < deadline) {
    }
}

}  // namespace

nanoseconds LinePacer::Now() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::chrono::seconds(now.tv_sec) + nanoseconds(now.tv_nsec);
}

void LinePacer::UseExactTimers() {
    // The default slack lets timers expire up to 50 us late.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

void LinePacer::Receive(nanoseconds characterTime, nanoseconds arrival) {
    busyUntil_ = std::max(busyUntil_, arrival) + characterTime;
}

void LinePacer::Transmit(nanoseconds characterTime) {
    busyUntil_ += characterTime;
    WaitUntil(busyUntil_);
}

}  // namespace radiosim
