// Reads a 640-byte codeplug from the radio simulator, run as a separate process that paces
// every character at the line's speed, and prints wall time, wire time, their ratio and this
// process's CPU share.
//
//   link_read [--skip-speed-switch] [--runs N]
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "link/links.h"
#include "platform/serial.h"
#include "sample_codeplug.h"
#include "simulator_process.h"

namespace {

// Adds user and system time used by this process since it started, so a caller takes the
// difference of two calls. RUSAGE_SELF leaves out child processes, which keeps the simulator's own
// work out of the figure.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
    bool skipSpeedSwitch = false;
    int runs = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--skip-speed-switch") == 0) {
            skipSpeedSwitch = true;
        } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            // Text that is not a number becomes 0 in atoi and is raised to 1; a trailing --runs
            // without a value falls through to the usage message.
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--skip-speed-switch] [--runs N]\n", argv[0]);
            return 2;
        }
    }

    // The process id in the name keeps benches running at the same time out of each other's
    // folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("link_read-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const fixtures::Sample sample = fixtures::BuildSample({});
    const bench::SimulatorProcess sim(dir, sample.image);
    if (!sim.Running()) {
        return 1;
    }

    quendal::SerialLink& link = quendal::CodeplugLink;
    link.SetLinkParameter(6, skipSpeedSwitch ? 1 : 0);
    std::printf("codeplug read of 640 bytes, %s\n",
                skipSpeedSwitch ? "no speed switch, 1200 baud" : "speed switch, 9600 baud");
    int status = 0;
    for (int run = 1; run <= runs; ++run) {
        // A new zeroed buffer each run, so data left from an earlier read cannot pass the
        // comparison below.
        std::vector<std::uint8_t> buffer(640, 0);
        // Cleared before each read, so that the wire time and character counts cover this run
        // alone.
        platform::ResetLineStatistics();
        const double cpu0 = CpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        const int result = link.ReadMemory(1, 0, buffer.data(), 0x2D80, 640);
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const double cpu = CpuSeconds() - cpu0;
        const platform::LineStatistics line = platform::GetLineStatistics();
        const bool same = std::equal(buffer.begin(), buffer.end(), sample.image.begin());
        // A ratio of 1 means the read took no longer than its wire time: 6.6 s wall over 6.0 s
        // wire prints 1.100.
        std::printf(
            "run %d: result 0x%03x, data %s, characters %llu sent + %llu received\n"
            "  wall time   %8.3f s\n  wire time   %8.3f s\n  ratio       %8.3f\n"
            "  engine CPU  %8.3f s (%.2f %% of wall)\n",
            run, result, same ? "identical" : "DIFFERENT",
            static_cast<unsigned long long>(line.charactersWritten),
            static_cast<unsigned long long>(line.charactersRead), wall, line.lineSeconds,
            wall / line.lineSeconds, cpu, 100.0 * cpu / wall);
        // One bad run makes the exit status 1, but the remaining runs still go ahead.
        if (result != 0 || !same) {
            status = 1;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return status;
}
