// Counts opens of a file by others, with inotify IN_OPEN.
#pragma once

#include <string>

#include "unique_fd.h"

namespace radiosim {

class OpenWatch {
public:
    // Opens made before Start are not counted.
    bool Start(const std::string& path);
    void Stop() { fd_.Reset(); }

    // Descriptor to poll for POLLIN; -1 when not started.
    int Fd() const { return fd_.Get(); }

    // Reads the pending events; returns the number of opens among them.
    int TakeOpens();

private:
    UniqueFd fd_;
};

}  // namespace radiosim
