// The radio simulator as a process of its own for the benchmarks: it holds the image, paces
// every character at the line's speed, and is COM1 (VESKAR_COM1) while the object lives.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace bench {

class SimulatorProcess {
public:
    // Starts bin/radiosim beside the running program on the image; its files go into folder.
    SimulatorProcess(const std::filesystem::path& folder, std::span<const std::uint8_t> image) {
        const std::string imagePath = (folder / "radio.img").string();
        const std::string linkPath = (folder / "com1").string();
        std::ofstream(imagePath, std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()),
                   static_cast<std::streamsize>(image.size()));
        const std::string program =
            (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "radiosim").string();
        std::vector<std::string> args = {program,  "--image", imagePath,
                                         "--link", linkPath,  "--pace"};
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            std::fprintf(stderr, "cannot start %s\n", program.c_str());
            pid_ = -1;
            return;
        }
        for (int i = 0; i < 500 && !std::filesystem::exists(linkPath); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!std::filesystem::exists(linkPath)) {
            std::fprintf(stderr, "the simulator did not come up\n");
            return;
        }
        setenv("VESKAR_COM1", linkPath.c_str(), 1);
        running_ = true;
    }
    ~SimulatorProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;

    bool Running() const { return running_; }

private:
    pid_t pid_ = -1;
    bool running_ = false;
};

}  // namespace bench
