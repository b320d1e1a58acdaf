// The radio behind the interface box: its memory, its line speed and its answers to frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace radiosim {

// Faults that change read replies.
struct ReplyFaults {
    bool wrongOpcode = false;    // 0x35 instead of 0x38 (checksum matches the bytes sent)
    bool wrongChecksum = false;  // checksum off by one
    bool cutChecksum = false;    // the two checksum characters are not sent
};

// What the radio shows of its service state.
struct RadioState {
    bool keyed = false;    // a key frame 0x01 came after the last de-key frame 0x81 or reset
    bool stopped = false;  // a stop command came after the last reset
    int stops = 0;         // stop commands acted on
    int resets = 0;        // reset commands acted on
};

class Radio {
public:
    // Data bytes of the key frame.
    static constexpr std::uint8_t kKeyOn = 0x01;
    static constexpr std::uint8_t kKeyOff = 0x81;

    static constexpr std::size_t kMemorySize = 0x10000;
    static constexpr int kPowerUpBaud = 1200;
    static constexpr int kFastBaud = 9600;

    // Back to the power-up line speed; memory is kept.
    void PowerUp() { baud_ = kPowerUpBaud; }
    int Baud() const { return baud_; }

    // Acts on a frame heard with a good checksum (decoded bytes after the lead) and returns the
    // characters of the answer, lead included. Reads get a read reply, everything else an
    // acknowledgement; a reset and an acknowledged speed switch change the line speed, which
    // takes effect after the answer. Block writes ('Y') and working-memory writes ('X') write
    // the one 64 KiB memory; a key frame ('L') keys or de-keys the transmitter; a reset also
    // de-keys it and ends the stop.
    std::string Answer(std::span<const std::uint8_t> frame, const ReplyFaults& faults);

    // Addresses wrap around at the end of the 64 KiB memory.
    std::vector<std::uint8_t> Read(std::uint16_t address, std::size_t count) const;
    void Write(std::uint16_t address, std::span<const std::uint8_t> bytes);

    const RadioState& State() const { return state_; }

private:
    std::string ReadReply(std::uint16_t address, std::size_t count,
                          const ReplyFaults& faults) const;

    std::vector<std::uint8_t> memory_ = std::vector<std::uint8_t>(kMemorySize);
    int baud_ = kPowerUpBaud;
    RadioState state_;
};

}  // namespace radiosim
