/*
 * Works out the divider settings for an LO frequency in Hz and moves them in and out of a 24-bit
 * word. WindowReference and ResolutionReference pick the reference, PrescalerFor the modulus,
 * CountersFor the two counters, and the Pack functions place the fields. ReadLayout1 goes the
 * other way and rebuilds the LO from a word. The functions share no changing state, but
 * CountersFor and CountOf must stay exact inverses, or a stored word would read back as another
 * frequency.
 */
#include "codeplug/synthesizer_word.h"

#include <array>
#include <utility>

namespace quendal {
namespace {

// Fraction windows in hundredths, a pair per pass.
using Window = std::pair<std::int64_t, std::int64_t>;
constexpr std::array<std::array<Window, 2>, 2> kWindowPasses = {{
    {{{5, 45}, {55, 95}}},
    {{{2, 48}, {52, 98}}},
}};

// True when the fraction of lo / hz lies strictly inside the window.
bool Inside(std::int64_t lo, std::uint32_t hz, const Window& window) {
    // The remainder takes the sign of lo, so a negative LO is moved up by one hz. Multiplying by
    // 100 keeps the test in whole numbers: 10,000,000 over 2,100,000 leaves 1,600,000, and
    // 160,000,000 lies between 115,500,000 and 199,500,000, so the 55 to 95 window accepts it.
    std::int64_t remainder = lo % hz;
    if (remainder < 0) {
        remainder += hz;
    }
    return remainder * 100 > window.first * hz && remainder * 100 < window.second * hz;
}

constexpr std::uint32_t Bits(std::uint32_t word, int low, int width) {
    return (word >> low) & ((1u << width) - 1u);
}

constexpr std::uint32_t Place(std::uint32_t value, int low, int width) {
    return (value & ((1u << width) - 1u)) << low;
}

}  // namespace

std::size_t WindowReference(std::int64_t lo) {
    // The pass is the outer loop so that every row is tried against the narrow windows before a
    // wide one may win.
    for (const std::array<Window, 2>& pass : kWindowPasses) {
        for (std::size_t row = 0; row < kReferenceRows.size(); ++row) {
            for (const Window& window : pass) {
                if (Inside(lo, kReferenceRows[row].hz, window)) {
                    return row;
                }
            }
        }
    }
    return 0;
}

std::optional<std::size_t> ResolutionReference(std::size_t row, std::uint16_t step) {
    if (step == 0) {
        return std::nullopt;
    }
    if (kReferenceRows[row].hz % step == 0) {
        return row;
    }
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < kReferenceRows.size(); ++i) {
        if (kReferenceRows[i].hz % step == 0) {
            last = i;
        }
    }
    return last;
}

std::optional<Prescaler> PrescalerFor(std::int64_t lo) {
    if (lo < 70'000'000) {
        return Prescaler{1, 0};
    }
    if (lo < 180'000'000) {
        return Prescaler{4, 1};
    }
    if (lo < 321'600'000) {
        return Prescaler{8, 0};
    }
    if (lo < 600'000'000) {
        return Prescaler{12, 0};
    }
    if (lo < 1'000'000'000) {
        return Prescaler{16, 0};
    }
    return std::nullopt;
}

std::uint16_t ModulusOfNibble(std::uint8_t nibble) {
    switch (nibble) {
        case 0xC:
            return 12;
        case 0x2:
            return 16;
        case 0x4:
            return 8;
        case 0x8:
            return 4;
        case 0xA:
            return 1;
        default:
            return 0;
    }
}

PrescalerCounters CountersFor(int n, std::uint16_t modulus) {
    if (modulus == 1) {
        return {28 - n, 0};
    }
    const int q = (n + 6) / modulus;
    const int r = (n + 6) % modulus;
    // N 100 with P 8 gives 106 = 13 * 8 + 2, so A is 20 and B is 14, and CountOf returns 13 * 8 +
    // 2 - 6 = 100. Without a remainder B would be 16 and overflow its four bits, so B takes over
    // one whole P: N 98 gives A 21 and B 8.
    if (r == 0) {
        return {34 - q, 16 - modulus};
    }
    return {33 - q, 16 - r};
}

int CountOf(int a, int b, std::uint16_t modulus) {
    if (modulus == 1) {
        return 28 - a;
    }
    return (33 - a) * modulus + (16 - b) - 6;
}

std::uint32_t PackLayout1(const Layout1Word& f) {
    return Place(f.referenceCode, 22, 2) | Place(f.stepCode, 20, 2) | Place(f.rangeBit, 19, 1) |
           Place(f.counterM, 9, 10) | Place(f.counterB, 5, 4) | Place(f.counterA, 0, 5);
}

Layout1Word UnpackLayout1(std::uint32_t word) {
    return {
        static_cast<std::uint8_t>(Bits(word, 22, 2)), static_cast<std::uint8_t>(Bits(word, 20, 2)),
        static_cast<std::uint8_t>(Bits(word, 19, 1)), static_cast<std::uint16_t>(Bits(word, 9, 10)),
        static_cast<std::uint8_t>(Bits(word, 5, 4)),  static_cast<std::uint8_t>(Bits(word, 0, 5))};
}

Layout1Reading ReadLayout1(std::uint32_t word, std::uint8_t prescalerNibbles) {
    Layout1Reading r;
    r.fields = UnpackLayout1(word);
    // Range bit 1 selects the low nibble and 0 the high one: 0xC2 gives P 16 or P 12.
    const std::uint8_t nibble =
        r.fields.rangeBit != 0 ? (prescalerNibbles & 0x0F) : (prescalerNibbles >> 4);
    r.modulus = ModulusOfNibble(nibble);
    r.step = AllowedStepOfCode(r.fields.stepCode);
    r.reference = &ReferenceOfCode(r.fields.referenceCode);
    r.countN = CountOf(r.fields.counterA, r.fields.counterB, r.modulus);
    // (N + M / (reference / step)) * reference, formed exactly.
    r.lo = static_cast<std::int64_t>(r.countN) * r.reference->hz +
           static_cast<std::int64_t>(r.fields.counterM) * r.step;
    return r;
}

std::uint32_t PackLayout2(std::uint32_t old, const Layout2Word& f) {
    // Only these three bits survive from the old word; bits above 23 are dropped too.
    constexpr std::uint32_t kKept = Place(1, 21, 1) | Place(1, 19, 1) | Place(1, 0, 1);
    return (old & kKept) | Place(f.stepCode, 22, 2) | Place(f.sideBit, 20, 1) |
           Place(f.quotient, 8, 11) | Place(f.remainder, 1, 7);
}

Layout2Word UnpackLayout2(std::uint32_t word) {
    return {
        static_cast<std::uint8_t>(Bits(word, 22, 2)), static_cast<std::uint8_t>(Bits(word, 20, 1)),
        static_cast<std::uint16_t>(Bits(word, 8, 11)), static_cast<std::uint8_t>(Bits(word, 1, 7))};
}

}  // namespace quendal
