// Termios line settings for the serial ports: raw mode and the "COMn:baud,parity,data,stop"
// settings text.
#pragma once

#include <termios.h>

#include <optional>
#include <string_view>

namespace platform::detail {

struct LineFormat {
    int baud = 0;
    speed_t speed = B0;
    char parity = 'n';  // n, e, o, m (mark) or s (space)
    int dataBits = 8;
    int stopBits = 1;  // 1 or 2
};

// Reads "COMn:baud,parity,data,stop"; nullopt for anything it cannot run.
std::optional<LineFormat> ParseLineFormat(std::string_view text);

// Sets the format's speed, character size, parity and stop bits in the settings.
void ApplyLineFormat(const LineFormat& format, termios& settings);

// No echo, no line editing, no signals, no flow control, no input or output translation, no
// stripping of the eighth bit; reads return at once with what is there.
void MakeRaw(termios& settings);

// The baud rate of a speed constant (0 for one outside the standard rates).
int BaudOf(speed_t speed);

// Bits on the wire per character: start, data, parity and stop.
int BitsPerChar(const LineFormat& format);
int BitsPerChar(const termios& settings);

}  // namespace platform::detail
