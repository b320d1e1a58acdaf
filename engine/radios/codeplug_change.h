// The change counter of the codeplug in memory: an exported call after which the current
// radio's codeplug differs from what it was before the call counts one change.
#pragma once

#include <cstdint>

namespace quendal {

extern std::uint32_t CodeplugChangeCount;

// The digest of the current radio's codeplug and of which radio is current; 0 without one.
std::uint64_t CurrentCodeplugDigest() noexcept;

// Counts one change when the codeplug at the end of the watch's scope differs from the
// codeplug at its start.
class CodeplugChangeWatch {
public:
    CodeplugChangeWatch() noexcept : before_(CurrentCodeplugDigest()) {}
    ~CodeplugChangeWatch() {
        if (CurrentCodeplugDigest() != before_) {
            ++CodeplugChangeCount;
        }
    }
    CodeplugChangeWatch(const CodeplugChangeWatch&) = delete;
    CodeplugChangeWatch& operator=(const CodeplugChangeWatch&) = delete;

private:
    std::uint64_t before_;
};

}  // namespace quendal
