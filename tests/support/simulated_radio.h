// A radio simulator on a COM port of its own for one test: the pseudo-terminal's link lives in
// a temporary folder and VESKAR_COMn points at it until the test ends.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "radio_sim.h"

namespace testsupport {

class SimulatedRadio {
public:
    explicit SimulatedRadio(int port) : port_(port) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        for (char& c : name) {
            if (c == '/') {
                c = '-';
            }
        }
        dir_ = std::filesystem::temp_directory_path() /
               ("veskar-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::create_directories(dir_);
    }
    ~SimulatedRadio() {
        sim_.reset();
        ::unsetenv(Variable().c_str());
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    SimulatedRadio(const SimulatedRadio&) = delete;
    SimulatedRadio& operator=(const SimulatedRadio&) = delete;

    // Starts a simulator holding the image (replacing any running one), pacing characters at
    // the line's speed when asked; false when it fails.
    bool Start(std::span<const std::uint8_t> image, const radiosim::Faults& faults = {},
               bool pace = false) {
        sim_.reset();
        radiosim::Options options;
        options.faults = faults;
        options.pace = pace;
        options.linkPath = (dir_ / ("com" + std::to_string(port_))).string();
        sim_ = std::make_unique<radiosim::RadioSim>(options);
        sim_->LoadImage(image);
        if (!sim_->Start()) {
            return false;
        }
        ::setenv(Variable().c_str(), sim_->PortPath().c_str(), 1);
        return true;
    }
    void Stop() { sim_.reset(); }

    radiosim::RadioSim& sim() { return *sim_; }
    const std::filesystem::path& folder() const { return dir_; }
    int port() const { return port_; }

private:
    std::string Variable() const { return "VESKAR_COM" + std::to_string(port_); }

    int port_;
    std::filesystem::path dir_;
    std::unique_ptr<radiosim::RadioSim> sim_;
};

}  // namespace testsupport
