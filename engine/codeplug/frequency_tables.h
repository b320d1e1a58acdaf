// The tables behind the channel frequency field: frequency bands, synthesizer references,
// channel steps, transmit tuning ranges and receive clock spurs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace quendal {

// One row of the band table. Side 1: the receive LO lies ReceiverIf above the receive
// frequency; side 2: below it.
struct BandRow {
    std::uint32_t low;   // Hz
    std::uint32_t high;  // Hz
    std::uint16_t side;
    std::uint8_t prescalerNibbles;
};

// The row of a BandIndex; an index outside 1 to 10 gives the open row (0 to 1 GHz, side 2).
BandRow BandRowOf(std::int16_t bandIndex);

// A synthesizer reference: the 16.8 MHz oscillator divided by `divider`.
struct ReferenceRow {
    std::uint8_t code;
    double mhz;
    double divider;
    std::uint32_t hz;
};

inline constexpr std::uint32_t kOscillatorHz = 16'800'000;

// The references in the order the automatic choice tries them.
inline constexpr std::array<ReferenceRow, 3> kReferenceRows = {{
    {2, 2.1, 8.0, 2'100'000},
    {0, 2.4, 7.0, 2'400'000},
    {1, 2.225, 7.550561797752809, 2'225'000},
}};

// The reference a word's 2-bit reference code stands for; code 3 reads as code 1.
const ReferenceRow& ReferenceOfCode(std::uint8_t code);

// Channel steps in Hz; the step code is the row.
inline constexpr std::array<std::uint16_t, 4> kChannelSteps = {6250, 5000, 3750, 2500};
inline constexpr std::uint16_t kFallbackStep = kChannelSteps[0];

// The first AllowedStepCount rows of the step table: none for a count of 0 or below, the whole
// table for a count above its size.
std::span<const std::uint16_t> AllowedSteps();

// The code of the first allowed step that divides hz exactly; nullopt when none does (and for
// a frequency of 0 Hz or below).
std::optional<std::uint8_t> StepCodeDividing(std::int64_t hz);

// The allowed step of a step code; kFallbackStep when the code is not among the allowed rows.
std::uint16_t AllowedStepOfCode(std::uint8_t code);

// The transmit tuning-range code (0 to 7) of a frequency in a band; 0 in no row of the table.
// Compared in whole hertz, so a frequency on a row bound belongs to the row it opens.
std::uint8_t TuningRangeCodeOf(std::int16_t bandIndex, std::uint32_t hz);

// True when a receive frequency lies within 15 kHz of a multiple of about 1.9872 MHz.
bool HasClockSpur(std::uint32_t hz);

}  // namespace quendal
