// Free resources are real readings of this process's headroom:
//   System   - available physical memory: MemAvailable / MemTotal from /proc/meminfo.
//   Graphics - address space left under RLIMIT_AS (VmSize from /proc/self/statm); the System
//              figure when the address space is unlimited.
//   Window   - file descriptors left under the soft RLIMIT_NOFILE (open ones in /proc/self/fd).
// A reading that cannot be taken counts as nothing free.

#include "platform/system.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

namespace platform {
namespace {

// The flush pushes the bell out at once even if stderr has been given a buffer.
void RingTerminalBell() {
    std::fputc('\a', stderr);
    std::fflush(stderr);
}

// Returns a reference to the one stored handler, so SetBeepHandler can swap it in place. Being a
// local static, it is constructed on the first call and starts as the terminal bell.
std::function<void()>& CurrentBeep() {
    static std::function<void()> handler = RingTerminalBell;
    return handler;
}

std::int32_t Percent(double available, double total) {
    // The negated test also turns away a NaN total, which `total <= 0.0` would let through to the
    // division.
    if (!(total > 0.0)) {
        return 0;
    }
    // Clamping comes before the cast, so usage above a limit (a negative `available`) gives 0. The
    // cast drops the fraction: 2 of 3 gives 66.
    return static_cast<std::int32_t>(std::clamp(available * 100.0 / total, 0.0, 100.0));
}

// A "Name: value kB" entry of /proc/meminfo.
std::optional<double> MemInfoKb(const std::string& name) {
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        // The colon must follow directly, so an entry whose longer name merely begins with `name`
        // is not taken. The size test keeps that index inside the line.
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':') {
            std::istringstream fields(line.substr(name.size() + 1));
            double value = 0.0;
            if (fields >> value) {
                return value;
            }
        }
    }
    return std::nullopt;
}

std::int32_t FreeMemoryPercent() {
    const auto total = MemInfoKb("MemTotal");
    const auto available = MemInfoKb("MemAvailable");
    if (total && available) {
        return Percent(*available, *total);
    }
    // Page counts stand in when either entry is missing. sysconf returns -1 on failure, which ends
    // as 0 here.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long freePages = sysconf(_SC_AVPHYS_PAGES);
    return pages > 0 && freePages >= 0
               ? Percent(static_cast<double>(freePages), static_cast<double>(pages))
               : 0;
}

std::int32_t FreeAddressSpacePercent() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return FreeMemoryPercent();
    }
    std::ifstream statm("/proc/self/statm");
    double sizePages = 0.0;
    if (!(statm >> sizePages)) {
        return 0;
    }
    const double total = static_cast<double>(limit.rlim_cur);
    // The first statm field counts pages, while the limit is in bytes. With a limit of 1 GiB and
    // 256 MiB mapped, the result is 75.
    const double used = sizePages * static_cast<double>(sysconf(_SC_PAGESIZE));
    return Percent(total - used, total);
}

std::int32_t FreeDescriptorPercent() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return 0;
    }
    if (limit.rlim_cur == RLIM_INFINITY) {
        return 100;
    }
    std::error_code error;
    std::filesystem::directory_iterator entries("/proc/self/fd", error);
    if (error) {
        return 0;
    }
    // The listing itself holds one descriptor open, which is not counted.
    double open = -1.0;
    for (; entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        if (error) {
            return 0;
        }
        open += 1.0;
    }
    const double total = static_cast<double>(limit.rlim_cur);
    return Percent(total - std::max(open, 0.0), total);
}

// Starts empty, which InjectedFreeResourcePercent reports as nullopt so that the real readings are
// used.
FreeResourceHandler& CurrentResourceHandler() {
    static FreeResourceHandler handler;
    return handler;
}

}  // namespace

void Beep() {
    // Calls a copy, so a handler that itself calls SetBeepHandler does not destroy the function
    // being run.
    const std::function<void()> handler = CurrentBeep();
    handler();
}

std::function<void()> SetBeepHandler(std::function<void()> handler) {
    // An empty handler selects the bell again. This keeps the stored function callable, which Beep
    // relies on when it calls without a check.
    if (!handler) {
        handler = RingTerminalBell;
    }
    return std::exchange(CurrentBeep(), std::move(handler));
}

// Hands back the previous handler so that the caller can restore it. An empty argument is stored
// as it is and brings back the real readings.
FreeResourceHandler SetFreeResourceHandler(FreeResourceHandler handler) {
    return std::exchange(CurrentResourceHandler(), std::move(handler));
}

std::optional<std::int32_t> InjectedFreeResourcePercent(int kind) {
    const FreeResourceHandler handler = CurrentResourceHandler();
    if (!handler) {
        return std::nullopt;
    }
    return handler(kind);
}

std::int32_t FreeResourcePercent(int kind) {
    // Tests whether a value is present, not what it is: an injected 0 is returned as 0. Injected
    // values skip the clamp in Percent and are offered for kinds the switch does not know.
    if (const auto injected = InjectedFreeResourcePercent(kind)) {
        return *injected;
    }
    switch (static_cast<ResourceKind>(kind)) {
        case ResourceKind::System:
            return FreeMemoryPercent();
        case ResourceKind::Graphics:
            return FreeAddressSpacePercent();
        case ResourceKind::Window:
            return FreeDescriptorPercent();
    }
    return 0;
}

}  // namespace platform
