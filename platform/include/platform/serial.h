// Serial ports COM1..COM4 over POSIX termios.
//
// COMn is the device named by the environment variable VESKAR_COMn when it is set, else
// /dev/ttyS(n-1). Ports are identified by small non-negative ids; every failure is negative.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// The device path for "COM1".."COM4" (empty for any other name).
std::string SerialDevicePath(const char* name);

// Opens "COMn" in raw mode (no echo, no line editing, no flow control, 8-bit clean) and
// discards characters left waiting from before. The queue sizes are accepted and unused.
// Returns a port id (>= 0), or a negative value when the name is unknown or the device cannot
// be opened.
int OpenComm(const char* name, int inQueue, int outQueue);

// Applies a settings text "COMn:baud,parity,data,stop" (parity n/e/o/m/s, data 5..8, stop
// field 1 = one stop bit, 2 or 3 = two stop bits). Returns 0, or a negative value for a text
// it cannot read or a line that refuses the settings (the line then keeps its old settings).
int SetCommSettings(int port, const char* settings);

// Bits on the wire per character of the port's current line format (start + data + parity +
// stop) and its speed in baud; 0 for an unknown port.
int CommBitsPerChar(int port);
int CommBaud(int port);

int WriteCommChar(int port, std::uint8_t c);  // 1 written, negative on failure
int ReceiveQueueCount(int port);              // characters waiting; negative on failure
int ReadCommChar(int port, std::uint8_t* c);  // 1 read, 0 nothing waiting, negative failure

// Blocks (poll on the descriptor) until at least one character waits or timeoutSeconds of
// monotonic time have passed. Returns 1 when a character waits, 0 on time-out, negative on
// failure. Never spins.
int WaitCommInput(int port, double timeoutSeconds);

// Waits until `count` characters are queued, sleeping for the time the missing ones take on the
// line at the port's speed rather than waking for each one, for at most that time and a little
// more. For a reply whose length is known: the characters are then read without a wait each.
// Returns 1 when they are queued, 0 when the time passed first (or the speed is unknown),
// negative on failure.
int WaitCommInputCount(int port, int count);

int CloseComm(int port);

// Called while a port waits for characters or for room to write (WaitCommInput,
// WaitCommInputCount, WriteCommChar), at most kCommWaitSlice after the hook was installed or last
// called, so that the caller's thread can serve its windows during a long transfer. It runs on the
// waiting thread and must not use the port. Installing one (an empty function removes it) returns
// the hook before.
inline constexpr std::chrono::milliseconds kCommWaitSlice{20};
using CommWaitHook = std::function<void()>;
CommWaitHook SetCommWaitHook(CommWaitHook hook);

// Line statistics for benchmarks: every character written or read adds its line time
// (bits per character / baud of the port at that moment).
struct LineStatistics {
    std::uint64_t charactersWritten = 0;
    std::uint64_t charactersRead = 0;
    double lineSeconds = 0.0;
};
LineStatistics GetLineStatistics();
void ResetLineStatistics();

}  // namespace platform
