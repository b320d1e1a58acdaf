// The PC end of the serial line, in plain POSIX.
#pragma once

#include <termios.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace radiosim_test {

using namespace std::chrono_literals;

class PcPort {
public:
    PcPort() = default;
    ~PcPort() { Close(); }
    PcPort(const PcPort&) = delete;
    PcPort& operator=(const PcPort&) = delete;

    // Opens in raw mode at 1200 baud, 8 data bits; false with errno set on failure.
    bool Open(const std::string& path);
    void Close();

    // format: CSIZE, PARENB and CSTOPB bits of c_cflag.
    bool SetLine(int baud, tcflag_t format = CS8);
    bool Write(std::string_view text);

    // Reads until `count` characters have arrived or none arrives for `quiet`.
    std::string Read(std::size_t count, std::chrono::milliseconds quiet = 50ms);

    // Writes a frame and reads its echo and `replyLength` more characters.
    std::string Transact(const std::string& frame, std::size_t replyLength);

private:
    int fd_ = -1;
};

}  // namespace radiosim_test
