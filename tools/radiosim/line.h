// The pseudo-terminal that stands in for the serial line, and the line format the PC set on it.
#pragma once

#include <termios.h>

#include <chrono>
#include <optional>
#include <string>

#include "unique_fd.h"

namespace radiosim {

struct LineFormat {
    int baud = 0;  // 0: unknown or hung up
    int bitsPerCharacter = 10;
};

// The speed in baud of a termios speed constant; 0 for B0 and unknown constants.
int BaudOf(speed_t speed);

// Start bit, CSIZE data bits, the parity bit when PARENB is set, and one or two stop bits.
int BitsPerCharacter(const termios& attributes);

// The PC's line format as set on the slave. On Linux the master reports the slave's termios.
LineFormat ReadLineFormat(int masterFd);

std::chrono::nanoseconds CharacterTime(const LineFormat& format);

// Raw 8-bit mode: no echo, no line editing, no signals, no translation, no flow control.
bool MakeRaw(int fd);

struct Pty {
    UniqueFd master;  // non-blocking
    UniqueFd slave;   // kept open so that the PC may close and reopen the port
    std::string slavePath;
};

std::optional<Pty> OpenPty();

}  // namespace radiosim
