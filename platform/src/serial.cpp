#include "platform/serial.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "line_settings.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;  // CLOCK_MONOTONIC

enum Error : int {
    kUnknownName = -1,
    kCannotOpen = -2,
    kNoSuchPort = -3,
    kTooManyPorts = -4,
    kBadSettings = -5,
    kLineRefused = -6,
    kLineFailure = -7,
};

constexpr std::size_t kMaxPorts = 8;
// How long a write waits for room in a full output queue before it fails.
constexpr std::chrono::seconds kWriteTimeout{5};
// How much longer than their line time WaitCommInputCount waits for characters.
constexpr std::chrono::milliseconds kCountSlack{20};
// Longest wait WaitCommInput accepts (keeps the deadline arithmetic in range).
constexpr double kMaxWaitSeconds = 1e6;

struct Port {
    int fd = -1;
    int baud = 0;
    int bitsPerChar = 0;
};

// The open ports and the line statistics; I/O runs on a copy of the port, outside the lock.
std::mutex g_mutex;
std::array<std::optional<Port>, kMaxPorts> g_ports;
LineStatistics g_statistics;

// The wait hook belongs to the thread that installed it (the program's window thread); it is
// never called while the lock is held.
CommWaitHook g_waitHook;
Clock::time_point g_lastService;

std::optional<Port> FindPort(int id) {
    const std::scoped_lock lock(g_mutex);
    if (id < 0 || static_cast<std::size_t>(id) >= g_ports.size()) {
        return std::nullopt;
    }
    return g_ports[static_cast<std::size_t>(id)];
}

double LineSeconds(const Port& port) {
    return port.baud > 0 ? static_cast<double>(port.bitsPerChar) / port.baud : 0.0;
}

void CountWritten(const Port& port) {
    const std::scoped_lock lock(g_mutex);
    ++g_statistics.charactersWritten;
    g_statistics.lineSeconds += LineSeconds(port);
}

void CountRead(const Port& port) {
    const std::scoped_lock lock(g_mutex);
    ++g_statistics.charactersRead;
    g_statistics.lineSeconds += LineSeconds(port);
}

int RemainingMilliseconds(Clock::time_point deadline) {
    const auto remaining =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<decltype(remaining)>(remaining, 0, INT_MAX));
}

// Serves the wait hook when it is due; the time its next service is due (never when none is set).
Clock::time_point ServeWaitHook() {
    if (!g_waitHook) {
        return Clock::time_point::max();
    }
    if (Clock::now() - g_lastService >= kCommWaitSlice) {
        g_waitHook();
        g_lastService = Clock::now();
    }
    return g_lastService + kCommWaitSlice;
}

// How long a poll may run: the time left to the deadline, cut at the wait hook's next service.
int NextPollMilliseconds(Clock::time_point deadline) {
    return RemainingMilliseconds(std::min(deadline, ServeWaitHook()));
}

// Waits until the descriptor is ready for the events or the deadline passes, polling again
// with the time left after a signal, an early wake-up or a service of the wait hook. 1 ready,
// 0 time-out, negative on failure or hang-up.
int PollUntil(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, NextPollMilliseconds(deadline));
        if (ready > 0) {
            return (entry.revents & events) != 0 ? 1 : kLineFailure;
        }
        if (ready < 0 && errno != EINTR) {
            return kLineFailure;
        }
        if (ready == 0 && Clock::now() >= deadline) {
            return 0;
        }
    }
}

int SetAttributes(int fd, int when, const termios& settings) {
    int result = 0;
    do {
        result = tcsetattr(fd, when, &settings);
    } while (result != 0 && errno == EINTR);
    return result;
}

}  // namespace

std::string SerialDevicePath(const char* name) {
    if (name == nullptr || std::strlen(name) != 4 || std::strncmp(name, "COM", 3) != 0 ||
        name[3] < '1' || name[3] > '4') {
        return {};
    }
    const std::string variable = std::string("VESKAR_") + name;
    if (const char* const device = std::getenv(variable.c_str());
        device != nullptr && *device != '\0') {
        return device;
    }
    return std::string("/dev/ttyS") + static_cast<char>(name[3] - 1);
}

int OpenComm(const char* name, int /*inQueue*/, int /*outQueue*/) {
    const std::string path = SerialDevicePath(name);
    if (path.empty()) {
        return kUnknownName;
    }
    // The descriptor stays non-blocking: reads take what is there, writes poll for room.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return kCannotOpen;
    }
    termios settings{};
    if (tcgetattr(fd, &settings) != 0) {
        ::close(fd);
        return kCannotOpen;
    }
    detail::MakeRaw(settings);
    if (SetAttributes(fd, TCSANOW, settings) != 0 || tcflush(fd, TCIFLUSH) != 0) {
        ::close(fd);
        return kCannotOpen;
    }

    const std::scoped_lock lock(g_mutex);
    for (std::size_t id = 0; id < g_ports.size(); ++id) {
        if (!g_ports[id]) {
            g_ports[id] =
                Port{fd, detail::BaudOf(cfgetospeed(&settings)), detail::BitsPerChar(settings)};
            return static_cast<int>(id);
        }
    }
    ::close(fd);
    return kTooManyPorts;
}

int SetCommSettings(int id, const char* text) {
    const std::optional<Port> port = FindPort(id);
    if (!port) {
        return kNoSuchPort;
    }
    const auto format = text != nullptr ? detail::ParseLineFormat(text) : std::nullopt;
    if (!format) {
        return kBadSettings;
    }
    termios old{};
    if (tcgetattr(port->fd, &old) != 0) {
        return kLineFailure;
    }
    termios wanted = old;
    detail::ApplyLineFormat(*format, wanted);
    // Let what is queued go out at the old speed first.
    if (SetAttributes(port->fd, TCSADRAIN, wanted) != 0) {
        return kLineRefused;
    }
    // tcsetattr succeeds when any part applies, so check the speed took. Character size and
    // parity cannot be checked: pseudo-terminals always report eight bits without parity.
    termios applied{};
    if (tcgetattr(port->fd, &applied) != 0 || cfgetospeed(&applied) != format->speed) {
        SetAttributes(port->fd, TCSANOW, old);
        return kLineRefused;
    }

    const std::scoped_lock lock(g_mutex);
    if (auto& entry = g_ports[static_cast<std::size_t>(id)]; entry && entry->fd == port->fd) {
        entry->baud = format->baud;
        entry->bitsPerChar = detail::BitsPerChar(*format);
    }
    return 0;
}

int CommBitsPerChar(int id) {
    const std::optional<Port> port = FindPort(id);
    return port ? port->bitsPerChar : 0;
}

int CommBaud(int id) {
    const std::optional<Port> port = FindPort(id);
    return port ? port->baud : 0;
}

int WriteCommChar(int id, std::uint8_t c) {
    const std::optional<Port> port = FindPort(id);
    if (!port) {
        return kNoSuchPort;
    }
    const Clock::time_point deadline = Clock::now() + kWriteTimeout;
    for (;;) {
        const ssize_t written = ::write(port->fd, &c, 1);
        if (written == 1) {
            CountWritten(*port);
            return 1;
        }
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            return kLineFailure;
        }
        // The output queue is full: wait for room.
        if (PollUntil(port->fd, POLLOUT, deadline) != 1) {
            return kLineFailure;
        }
    }
}

int ReceiveQueueCount(int id) {
    const std::optional<Port> port = FindPort(id);
    if (!port) {
        return kNoSuchPort;
    }
    int count = 0;
    if (::ioctl(port->fd, FIONREAD, &count) != 0) {
        return kLineFailure;
    }
    return count;
}

int ReadCommChar(int id, std::uint8_t* c) {
    const std::optional<Port> port = FindPort(id);
    if (!port) {
        return kNoSuchPort;
    }
    if (c == nullptr) {
        return kLineFailure;
    }
    for (;;) {
        const ssize_t got = ::read(port->fd, c, 1);
        if (got == 1) {
            CountRead(*port);
            return 1;
        }
        if (got == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
            return 0;
        }
        if (errno != EINTR) {
            return kLineFailure;
        }
    }
}

int WaitCommInput(int id, double timeoutSeconds) {
    const std::optional<Port> port = FindPort(id);
    if (!port) {
        return kNoSuchPort;
    }
    const double seconds = timeoutSeconds > 0.0 ? std::min(timeoutSeconds, kMaxWaitSeconds) : 0.0;
    const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                          std::chrono::duration<double>(seconds));
    return PollUntil(port->fd, POLLIN, deadline);
}

int WaitCommInputCount(int id, int count) {
    const std::optional<Port> port = FindPort(id);
    if (!port) {
        return kNoSuchPort;
    }
    const double characterSeconds = LineSeconds(*port);
    const auto lineTime = [characterSeconds](int characters) {
        return std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(characterSeconds * std::max(characters, 1)));
    };
    std::optional<Clock::time_point> deadline;  // set once something is missing
    for (;;) {
        int queued = 0;
        if (::ioctl(port->fd, FIONREAD, &queued) != 0) {
            return kLineFailure;
        }
        if (queued >= count) {
            return 1;
        }
        const Clock::time_point now = Clock::now();
        if (characterSeconds <= 0.0 || (deadline && now >= *deadline)) {
            return 0;
        }
        if (!deadline) {
            deadline = now + lineTime(count - queued) + kCountSlack;
        }
        std::this_thread::sleep_until(
            std::min({*deadline, now + lineTime(count - queued), ServeWaitHook()}));
    }
}

int CloseComm(int id) {
    int fd = -1;
    {
        const std::scoped_lock lock(g_mutex);
        if (id < 0 || static_cast<std::size_t>(id) >= g_ports.size() ||
            !g_ports[static_cast<std::size_t>(id)]) {
            return kNoSuchPort;
        }
        fd = g_ports[static_cast<std::size_t>(id)]->fd;
        g_ports[static_cast<std::size_t>(id)].reset();
    }
    // Not retried on EINTR: the descriptor is released either way.
    return ::close(fd) == 0 || errno == EINTR ? 0 : kLineFailure;
}

CommWaitHook SetCommWaitHook(CommWaitHook hook) {
    g_lastService = Clock::now();
    return std::exchange(g_waitHook, std::move(hook));
}

LineStatistics GetLineStatistics() {
    const std::scoped_lock lock(g_mutex);
    return g_statistics;
}

void ResetLineStatistics() {
    const std::scoped_lock lock(g_mutex);
    g_statistics = {};
}

}  // namespace platform
