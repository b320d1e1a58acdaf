#include "line_pacer.h"

#include <cerrno>
#include <ctime>

#include <algorithm>

namespace radiosim {

namespace {

using std::chrono::nanoseconds;

nanoseconds MonotonicNow() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::chrono::seconds(now.tv_sec) + nanoseconds(now.tv_nsec);
}

void SleepUntil(nanoseconds deadline) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(deadline);
    timespec until{};
    until.tv_sec = static_cast<time_t>(seconds.count());
    until.tv_nsec = static_cast<long>((deadline - seconds).count());
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

}  // namespace

void LinePacer::Receive(nanoseconds characterTime) {
    busyUntil_ = std::max(busyUntil_, MonotonicNow()) + characterTime;
}

void LinePacer::Transmit(nanoseconds characterTime) {
    busyUntil_ += characterTime;
    SleepUntil(busyUntil_);
}

}  // namespace radiosim
