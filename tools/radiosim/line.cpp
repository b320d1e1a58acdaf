/*
 * Opens the pseudo-terminal and works out how long a character takes at the speed the PC has set.
 * OpenPty prepares both ends, with the slave already raw. ReadLineFormat then reads the settings
 * through the master, and CharacterTime turns them into a duration.
 */
#include "line.h"

#include <fcntl.h>
#include <stdlib.h>

#include <array>
#include <utility>

namespace radiosim {

namespace {

// A speed constant need not equal its baud rate, hence the table. The higher speeds are not
// defined on every platform.
constexpr std::pair<speed_t, int> kSpeeds[] = {
    {B50, 50},         {B75, 75},     {B110, 110},   {B134, 134},     {B150, 150},
    {B200, 200},       {B300, 300},   {B600, 600},   {B1200, 1200},   {B1800, 1800},
    {B2400, 2400},     {B4800, 4800}, {B9600, 9600}, {B19200, 19200}, {B38400, 38400},
#ifdef B57600
    {B57600, 57600},
#endif
#ifdef B115200
    {B115200, 115200},
#endif
#ifdef B230400
    {B230400, 230400},
#endif
};

}  // namespace

int BaudOf(speed_t speed) {
    for (const auto& [constant, baud] : kSpeeds) {
        if (constant == speed) {
            return baud;
        }
    }
    return 0;
}

int BitsPerCharacter(const termios& attributes) {
    int dataBits = 8;
    switch (attributes.c_cflag & CSIZE) {
        case CS5:
            dataBits = 5;
            break;
        case CS6:
            dataBits = 6;
            break;
        case CS7:
            dataBits = 7;
            break;
        default:
            break;
    }
    const int parityBits = (attributes.c_cflag & PARENB) ? 1 : 0;
    const int stopBits = (attributes.c_cflag & CSTOPB) ? 2 : 1;
    // Eight data bits without parity and with one stop bit make 10; parity and a second stop bit
    // make 12.
    return 1 + dataBits + parityBits + stopBits;
}

LineFormat ReadLineFormat(int masterFd) {
    termios attributes{};
    if (::tcgetattr(masterFd, &attributes) != 0) {
        // A failed read gives a baud of 0, for which CharacterTime returns zero.
        return {};
    }
    return {BaudOf(::cfgetospeed(&attributes)), BitsPerCharacter(attributes)};
}

std::chrono::nanoseconds CharacterTime(const LineFormat& format) {
    if (format.baud <= 0) {
        return std::chrono::nanoseconds::zero();
    }
    // Converted to nanoseconds before dividing, as whole seconds would round to 0. Ten bits at
    // 9600 baud take 1,041,666 ns.
    return std::chrono::nanoseconds(std::chrono::seconds(format.bitsPerCharacter)) / format.baud;
}

bool MakeRaw(int fd) {
    termios attributes{};
    if (::tcgetattr(fd, &attributes) != 0) {
        return false;
    }
    attributes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                                 ICRNL | IXON | IXOFF | INPCK);
    attributes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    attributes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    // CSIZE is a mask over several bits, so it is cleared before CS8 is set.
    attributes.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    attributes.c_cflag |= CS8 | CREAD | CLOCAL;
    // With VMIN 1 and VTIME 0 a blocking read waits for at least one byte, without a timeout.
    attributes.c_cc[VMIN] = 1;
    attributes.c_cc[VTIME] = 0;
    return ::tcsetattr(fd, TCSANOW, &attributes) == 0;
}

std::optional<Pty> OpenPty() {
    Pty pty;
    pty.master.Reset(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    // The slave cannot be opened until the master has been granted and unlocked.
    if (!pty.master.IsOpen() || ::grantpt(pty.master.Get()) != 0 ||
        ::unlockpt(pty.master.Get()) != 0) {
        return std::nullopt;
    }
    std::array<char, 128> name{};
    if (::ptsname_r(pty.master.Get(), name.data(), name.size()) != 0) {
        return std::nullopt;
    }
    pty.slavePath = name.data();
    // F_SETFL replaces the status flags, so the present ones are read first and kept.
    const int flags = ::fcntl(pty.master.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(pty.master.Get(), F_SETFL, flags | O_NONBLOCK) != 0) {
        return std::nullopt;
    }
    pty.slave.Reset(::open(pty.slavePath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    // Raw mode is set before the path is handed out; otherwise the terminal would echo what the
    // master writes back to it.
    if (!pty.slave.IsOpen() || !MakeRaw(pty.slave.Get())) {
        return std::nullopt;
    }
    return pty;
}

}  // namespace radiosim
