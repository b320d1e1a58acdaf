// The test modes that LOADPERSONALITY writes into the radio's test personality buffer, laid out
// like a codeplug mode record (byte 0 mode number, 1-3 receive word, 4-6 transmit word, 11 power
// and tuning range).
#pragma once

#include <array>
#include <cstdint>

namespace quendal::align {

inline constexpr std::array<std::uint8_t, 15> kTestPersonalityA{
    0x01, 0x82, 0x11, 0x35, 0x88, 0xC1, 0x8F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00};
inline constexpr std::array<std::uint8_t, 16> kTestPersonalityB{
    0x40, 0xB6, 0x19, 0x51, 0x76, 0x05, 0x70, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x3C, 0x00};

// Offsets in a test personality.
inline constexpr std::uint16_t kTransmitWordOffset = 4;
inline constexpr std::uint16_t kPowerRangeOffset = 11;
inline constexpr std::uint16_t kSecondHalfOffset = 8;  // each template goes in two frames

inline constexpr std::uint8_t kHighPowerBit = 0x80;
inline constexpr std::uint8_t kTuningRangeMask = 0x07;

}  // namespace quendal::align
