// Starts the real veskar on the offscreen platform and prints the time from launch until its
// main window is shown and painted, without the start-up's five-second wait, and the program's
// peak memory.
//
//   startup [--runs N]
//
// The program reports the moment through its benchmark seam (VESKAR_STARTUP_PROBE, a pipe's
// write end) and quits; the wait is the fixed five seconds it spends in its pause, subtracted
// here, so the figure also holds what the pause overshoots.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kStartWaitSeconds = 5.0;

struct Run {
    double seconds;  // launch to shown, wait excluded
    double peakMiB;  // the child's maximum resident set
    bool shown;
};

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Run StartOnce(const std::filesystem::path& program, const std::filesystem::path& configHome) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    std::vector<std::string> settings = {"QT_QPA_PLATFORM=offscreen",
                                         "XDG_CONFIG_HOME=" + configHome.string(),
                                         "VESKAR_STARTUP_PROBE=" + std::to_string(pipeEnds[1])};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        if (!entry.starts_with("QT_QPA_PLATFORM=") && !entry.starts_with("XDG_CONFIG_HOME=") &&
            !entry.starts_with("VESKAR_STARTUP_PROBE=")) {
            settings.push_back(entry);
        }
    }
    std::vector<char*> environment;
    for (std::string& entry : settings) {
        environment.push_back(entry.data());
    }
    environment.push_back(nullptr);
    std::string path = program.string();
    char* const arguments[] = {path.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const auto launched = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), &actions, nullptr, arguments, environment.data()) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);

    char line[16] = {};
    const ssize_t got = read(pipeEnds[0], line, sizeof line - 1);
    const auto shown = std::chrono::steady_clock::now();
    close(pipeEnds[0]);

    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double seconds =
        std::chrono::duration<double>(shown - launched).count() - kStartWaitSeconds;
    return Run{seconds, usage.ru_maxrss / 1024.0,
               got > 0 && std::strncmp(line, "shown", 5) == 0 && WIFEXITED(status) &&
                   WEXITSTATUS(status) == 0};
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = 3;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        }
    }
    const std::filesystem::path program = ProgramFolder() / "veskar";
    char pattern[] = "/tmp/veskar-bench-XXXXXX";
    const std::filesystem::path configHome = mkdtemp(pattern);

    std::vector<Run> results;
    for (int i = 0; i < runs; ++i) {
        results.push_back(StartOnce(program, configHome));
        const Run& run = results.back();
        std::printf(
            "run %d: %s, launch to main window shown %.3f s (five-second wait excluded), "
            "peak memory %.1f MiB\n",
            i + 1, run.shown ? "shown" : "NOT SHOWN", run.seconds, run.peakMiB);
    }
    std::filesystem::remove_all(configHome);

    std::vector<double> times;
    double peak = 0.0;
    bool allShown = true;
    for (const Run& run : results) {
        times.push_back(run.seconds);
        peak = std::max(peak, run.peakMiB);
        allShown = allShown && run.shown;
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf(
        "start-up: median %.3f s, worst %.3f s (target under 0.5 s); peak memory "
        "%.1f MiB (target under 100 MB)\n",
        median, times.back(), peak);
    return allShown && times.back() < 0.5 && peak < 100.0 * 1e6 / (1024.0 * 1024.0) ? 0 : 1;
}
