/*
 * Counts opens of a path through an inotify descriptor: Start sets the watch, and TakeOpens
 * empties the event queue whenever the descriptor polls readable.
 */
#include "open_watch.h"

#include <sys/inotify.h>

#include <array>
#include <cstring>

namespace radiosim {

bool OpenWatch::Start(const std::string& path) {
    // Nonblocking, so that the read loop in TakeOpens ends on an empty queue instead of sleeping.
    fd_.Reset(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!fd_.IsOpen() || ::inotify_add_watch(fd_.Get(), path.c_str(), IN_OPEN) < 0) {
        fd_.Reset();
        return false;
    }
    return true;
}

int OpenWatch::TakeOpens() {
    int opens = 0;
    alignas(inotify_event) std::array<char, 4096> buffer;
    for (;;) {
        const ssize_t length = ::read(fd_.Get(), buffer.data(), buffer.size());
        if (length <= 0) {
            return opens;
        }
        for (ssize_t offset = 0; offset < length;) {
            inotify_event event;
            std::memcpy(&event, buffer.data() + offset, sizeof event);
            if (event.mask & IN_OPEN) {
                ++opens;
            }
            // Events vary in size: a header, then len bytes of name.
            offset += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
}

}  // namespace radiosim
