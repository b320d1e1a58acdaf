// The synthesizer's arithmetic: the reference choice, the prescaler and its counters, and the
// two layouts of the 24-bit word (bit 23 first).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "codeplug/frequency_tables.h"

namespace quendal {

inline constexpr std::uint32_t kScanWord = 0xEEEEEE;   // receive only: the mode scans
inline constexpr std::uint32_t kBlankWord = 0xFFFFFF;  // no frequency
inline constexpr std::uint32_t kWordMask = 0xFFFFFF;

// The row of kReferenceRows chosen by the fraction of LO / reference: the first row whose
// fraction lies strictly inside (0.05, 0.45) or (0.55, 0.95), else the first inside
// (0.02, 0.48) or (0.52, 0.98), else row 0 (2.1 MHz). The fractions are exact.
std::size_t WindowReference(std::int64_t lo);

// `row` when its reference is a whole multiple of the step, else the last row whose reference
// is; nullopt when none is.
std::optional<std::size_t> ResolutionReference(std::size_t row, std::uint16_t step);

struct Prescaler {
    std::uint16_t modulus;
    std::uint8_t rangeBit;
};

// The prescaler modulus P and range bit for an LO; nullopt at or above 1 GHz.
std::optional<Prescaler> PrescalerFor(std::int64_t lo);

// P as a word's prescaler nibble gives it on decoding: 0 for a nibble without a modulus.
std::uint16_t ModulusOfNibble(std::uint8_t nibble);

struct PrescalerCounters {
    int a;
    int b;
};

// The counters A and B that make the integer count N with modulus P.
PrescalerCounters CountersFor(int n, std::uint16_t modulus);
// The integer count N that counters A and B make with modulus P.
int CountOf(int a, int b, std::uint16_t modulus);

// Layout 1: reference code (23-22), step code (21-20), range bit (19), M (18-9), B (8-5),
// A (4-0). Packing keeps each value to its bits.
struct Layout1Word {
    std::uint8_t referenceCode = 0;
    std::uint8_t stepCode = 0;
    std::uint8_t rangeBit = 0;
    std::uint16_t counterM = 0;
    std::uint8_t counterB = 0;
    std::uint8_t counterA = 0;
};
std::uint32_t PackLayout1(const Layout1Word& fields);
Layout1Word UnpackLayout1(std::uint32_t word);

// What a layout-1 word stands for in a band with these prescaler nibbles.
struct Layout1Reading {
    Layout1Word fields;
    std::uint16_t modulus = 0;
    std::uint16_t step = 0;  // the allowed step of its code, else kFallbackStep
    const ReferenceRow* reference = nullptr;
    int countN = 0;
    std::int64_t lo = 0;  // Hz: N * reference + M * step; below 0 for a nonsense word
};
Layout1Reading ReadLayout1(std::uint32_t word, std::uint8_t prescalerNibbles);

// Layout 2: step code (23-22), side bit (20), N div P (18-8), N mod P (7-1); bits 21, 19 and 0
// belong to someone else.
struct Layout2Word {
    std::uint8_t stepCode = 0;
    std::uint8_t sideBit = 0;  // 1: P 64, 0: P 128
    std::uint16_t quotient = 0;
    std::uint8_t remainder = 0;
};
inline constexpr std::uint16_t kLayout2QuotientLimit = 0x7FF;
constexpr std::uint16_t Layout2Modulus(std::uint8_t sideBit) {
    return sideBit != 0 ? 64 : 128;
}
// `old` with the layout-2 fields replaced and its other bits kept.
std::uint32_t PackLayout2(std::uint32_t old, const Layout2Word& fields);
Layout2Word UnpackLayout2(std::uint32_t word);

}  // namespace quendal
