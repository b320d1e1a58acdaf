// A running simulator with every memory byte set from its address, and the PC's port open on it
// at 1200 baud.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pc_frames.h"
#include "pc_port.h"
#include "radio_sim.h"

namespace radiosim_test {

// Memory contents of the fixture's radio.
inline std::uint8_t Pattern(std::uint32_t address) {
    return static_cast<std::uint8_t>(address * 7 + (address >> 8));
}

inline std::vector<std::uint8_t> PatternAt(std::uint16_t address, std::size_t count) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < count; ++i) {
        bytes.push_back(Pattern((address + i) % 0x10000));
    }
    return bytes;
}

class SimFixture : public ::testing::Test {
protected:
    explicit SimFixture(radiosim::Options options = {}) : sim_(std::move(options)) {}

    void SetUp() override {
        sim_.SetMemory(0, PatternAt(0, 0x10000));
        ASSERT_TRUE(sim_.Start());
        ASSERT_TRUE(port_.Open(sim_.PortPath()));
    }

    // Stop and speed switch at 1200 baud, both acknowledged; the port is left at 9600.
    void SwitchTo9600() {
        ASSERT_TRUE(port_.SetLine(1200));
        ASSERT_EQ(port_.Transact(kStop, kAck.size()), kStop + kAck);
        ASSERT_EQ(port_.Transact(kSpeedSwitch19, kAck.size()), kSpeedSwitch19 + kAck);
        ASSERT_TRUE(port_.SetLine(9600));
    }

    radiosim::RadioSim sim_;
    PcPort port_;
};

}  // namespace radiosim_test
