/*
 * Drives a terminal device as the PC does, through one file descriptor that Open acquires and
 * Close or the destructor releases. The line is raw and non-blocking, so waiting happens only in
 * Read, by poll. Transact combines a write with a read long enough for the echo and the answer,
 * and the other calls need a successful Open first.
 */
#include "pc_port.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>

namespace radiosim_test {

namespace {

speed_t SpeedOf(int baud) {
    switch (baud) {
        case 1200:
            return B1200;
        case 2400:
            return B2400;
        case 9600:
            return B9600;
        case 19200:
            return B19200;
        default:
            return B0;
    }
}

}  // namespace

bool PcPort::Open(const std::string& path) {
    Close();
    fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // SetLine is skipped when the open failed, which leaves errno as open set it; a caller can
    // then tell a missing port by ENOENT.
    return fd_ >= 0 && SetLine(1200);
}

void PcPort::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        // Makes a second Close, or the destructor after Close, do nothing.
        fd_ = -1;
    }
}

bool PcPort::SetLine(int baud, tcflag_t format) {
    termios attributes{};
    if (::tcgetattr(fd_, &attributes) != 0) {
        return false;
    }
    // No translation, echo, line editing or signal characters. The lead 0x04 would otherwise be
    // taken as end of input by a terminal in line mode.
    attributes.c_iflag = 0;
    attributes.c_oflag = 0;
    attributes.c_lflag = 0;
    // CREAD switches the receiver on and CLOCAL ignores the modem control lines.
    attributes.c_cflag = format | CREAD | CLOCAL;
    attributes.c_cc[VMIN] = 1;
    attributes.c_cc[VTIME] = 0;
    return ::cfsetspeed(&attributes, SpeedOf(baud)) == 0 &&
           ::tcsetattr(fd_, TCSANOW, &attributes) == 0;
}

bool PcPort::Write(std::string_view text) {
    // A partial write counts as failure; the rest is not sent later.
    return ::write(fd_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

std::string PcPort::Read(std::size_t count, std::chrono::milliseconds quiet) {
    std::string received;
    while (received.size() < count) {
        pollfd fd{fd_, POLLIN, 0};
        // The quiet time starts anew after each piece received, so a slow but steady sender is
        // read to the end. A timeout or error returns what has arrived so far.
        if (::poll(&fd, 1, static_cast<int>(quiet.count())) <= 0) {
            break;
        }
        char buffer[256];
        const ssize_t length =
            ::read(fd_, buffer, std::min(sizeof buffer, count - received.size()));
        if (length <= 0) {
            break;
        }
        received.append(buffer, static_cast<std::size_t>(length));
    }
    return received;
}

std::string PcPort::Transact(const std::string& frame, std::size_t replyLength) {
    if (!Write(frame)) {
        return {};
    }
    return Read(frame.size() + replyLength);
}

}  // namespace radiosim_test
