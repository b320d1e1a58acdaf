// A pseudo-terminal for tests of the serial ports: the master stays with the test, the slave's
// path is what a COM port is pointed at.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

namespace testsupport {

struct PseudoTerminal {
    int master = -1;
    std::string slavePath;  // empty when it could not be opened
};

inline PseudoTerminal OpenPseudoTerminal() {
    PseudoTerminal pty;
    pty.master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (pty.master < 0 || grantpt(pty.master) != 0 || unlockpt(pty.master) != 0) {
        return pty;
    }
    if (const char* const slave = ptsname(pty.master)) {
        pty.slavePath = slave;
    }
    return pty;
}

}  // namespace testsupport
