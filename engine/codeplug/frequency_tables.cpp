/*
 * Answers questions about a band index, reference code, step code or frequency from constant
 * tables. Range lookups go in two stages: RangesOf picks the table of a band, then the position of
 * the matching row selects the code. Both step functions work through AllowedSteps and so depend
 * on the mutable AllowedStepCount. A step code is a position in that list, so lowering the count
 * between encoding and decoding can turn a valid code into the fallback step.
 */
#include "codeplug/frequency_tables.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "codeplug/library_settings.h"

namespace quendal {
namespace {

// BandIndex minus 1 selects the row, so the order is fixed: inserting a row renumbers the bands
// behind it. The bands overlap (460 MHz lies in rows 3, 4, 7 and 10), so a frequency alone does
// not identify its band.
constexpr std::array<BandRow, 10> kBandRows = {{
    {136'000'000, 160'000'000, 1, 0x48},
    {150'000'000, 174'000'000, 1, 0x48},
    {450'000'000, 470'000'000, 2, 0xCC},
    {450'000'000, 474'000'000, 2, 0xCC},
    {470'000'000, 494'000'000, 2, 0xCC},
    {490'000'000, 514'000'000, 2, 0xCC},
    {420'000'000, 525'000'000, 2, 0xCC},
    {100'000'000, 300'000'000, 1, 0x48},
    {146'000'000, 174'000'000, 1, 0x48},
    {444'000'000, 474'000'000, 2, 0xCC},
}};
constexpr BandRow kOpenBand = {0, 1'000'000'000, 2, 0xCC};

// A tuning range [low, high) in Hz; a row whose high bound lies below its low bound is empty.
struct RangeRow {
    std::uint32_t low;
    std::uint32_t high;
};
using RangeTable = std::array<RangeRow, 10>;

// Runs parallel to the rows of a RangeTable. Ten rows fold into the codes 0 to 7, the first two
// sharing 0 and the last two sharing 7.
constexpr std::array<std::uint8_t, 10> kRangeCodes = {0, 0, 1, 2, 3, 4, 5, 6, 7, 7};

// Rows whose high bound is the next row's low bound: low_0 ... low_9, then high_9.
constexpr RangeTable Chained(const std::array<std::uint32_t, 11>& bounds) {
    RangeTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = {bounds[i], bounds[i + 1]};
    }
    return table;
}

// Example: 150 MHz falls in row 5, from 148.0 to 151.6 MHz, and kRangeCodes[5] gives code 4.
constexpr RangeTable kBand1Ranges =
    Chained({131'000'000, 133'600'000, 137'200'000, 140'800'000, 144'400'000, 148'000'000,
             151'600'000, 155'200'000, 158'800'000, 162'410'000, 170'000'000});
constexpr RangeTable kBand2Ranges =
    Chained({145'000'000, 147'600'000, 151'200'000, 154'800'000, 158'400'000, 162'000'000,
             165'600'000, 169'200'000, 172'800'000, 176'410'000, 184'000'000});
// Also the default of RangesOf, so it serves bands 3, 4, 7 and 8 and an index outside the band
// table.
constexpr RangeTable kUhfRanges =
    Chained({445'000'000, 447'600'000, 451'200'000, 454'800'000, 458'400'000, 462'000'000,
             465'600'000, 469'200'000, 472'800'000, 476'410'000, 484'000'000});
constexpr RangeTable kBand5Ranges =
    Chained({465'000'000, 467'600'000, 471'200'000, 474'800'000, 478'400'000, 482'000'000,
             485'600'000, 489'200'000, 492'800'000, 496'410'000, 504'000'000});
// Row 9 is empty.
constexpr RangeTable kBand6Ranges =
    Chained({485'000'000, 497'600'000, 501'200'000, 504'800'000, 508'400'000, 512'000'000,
             515'600'000, 519'200'000, 522'800'000, 526'410'000, 524'000'000});
// Row 8 reaches 176.81 MHz, past the start of row 9.
constexpr RangeTable kBand9Ranges = [] {
    RangeTable table =
        Chained({140'000'000, 144'000'000, 148'000'000, 152'000'000, 156'000'000, 160'000'000,
                 164'000'000, 168'000'000, 172'000'000, 176'800'000, 180'800'000});
    // Where rows 8 and 9 now overlap, the lookup stops at row 8; both carry code 7, so the result
    // is the same.
    table[8].high = 176'810'000;
    return table;
}();
// Row 0 is empty.
constexpr RangeTable kBand10Ranges =
    Chained({445'000'000, 441'850'000, 446'150'000, 450'450'000, 454'750'000, 459'050'000,
             463'350'000, 467'650'000, 471'950'000, 476'250'000, 480'500'000});

const RangeTable& RangesOf(std::int16_t bandIndex) {
    switch (bandIndex) {
        case 1:
            return kBand1Ranges;
        case 2:
            return kBand2Ranges;
        case 5:
            return kBand5Ranges;
        case 6:
            return kBand6Ranges;
        case 9:
            return kBand9Ranges;
        case 10:
            return kBand10Ranges;
        default:
            return kUhfRanges;
    }
}

}  // namespace

BandRow BandRowOf(std::int16_t bandIndex) {
    if (bandIndex < 1 || static_cast<std::size_t>(bandIndex) > kBandRows.size()) {
        return kOpenBand;
    }
    return kBandRows[static_cast<std::size_t>(bandIndex) - 1];
}

// The rows stand in the order of the automatic choice, not in code order, hence the explicit
// mapping instead of indexing by code.
const ReferenceRow& ReferenceOfCode(std::uint8_t code) {
    switch (code) {
        case 0:
            return kReferenceRows[1];
        case 2:
            return kReferenceRows[0];
        default:
            return kReferenceRows[2];
    }
}

std::span<const std::uint16_t> AllowedSteps() {
    // Mended: a count set by an export never reaches past the table.
    const std::size_t count =
        AllowedStepCount <= 0
            ? 0
            : std::min(kChannelSteps.size(), static_cast<std::size_t>(AllowedStepCount));
    return std::span<const std::uint16_t>(kChannelSteps).first(count);
}

// Steps run from large to small, so the largest dividing step wins. With the default three steps,
// 453,005,000 Hz leaves a remainder at 6250 but not at 5000 and gets code 1.
std::optional<std::uint8_t> StepCodeDividing(std::int64_t hz) {
    if (hz <= 0) {
        return std::nullopt;
    }
    const std::span<const std::uint16_t> steps = AllowedSteps();
    for (std::size_t code = 0; code < steps.size(); ++code) {
        if (hz % steps[code] == 0) {
            return static_cast<std::uint8_t>(code);
        }
    }
    return std::nullopt;
}

std::uint16_t AllowedStepOfCode(std::uint8_t code) {
    const std::span<const std::uint16_t> steps = AllowedSteps();
    return code < steps.size() ? steps[code] : kFallbackStep;
}

std::uint8_t TuningRangeCodeOf(std::int16_t bandIndex, std::uint32_t hz) {
    const RangeTable& table = RangesOf(bandIndex);
    for (std::size_t row = 0; row < table.size(); ++row) {
        if (table[row].low <= hz && hz < table[row].high) {
            return kRangeCodes[row];
        }
    }
    return 0;
}

// Tests the distance to the multiple above, then to the one below. The bounds use slightly smaller
// and larger spacings than 1.9872 MHz, so the window widens with b. For 451,100,000 Hz b is 227:
// the upper test fails, but 451,085,000 <= 227 * 1,987,399 = 451,139,573 gives true.
bool HasClockSpur(std::uint32_t hz) {
    // b := floor(f / 1.9872 MHz), at most 2161 for a 32-bit f; the bounds are formed in
    // unsigned 32-bit arithmetic.
    const auto b = static_cast<std::uint32_t>(std::floor(hz * 1e-6 * 0.5032206119162641));
    return (b + 1u) * 1'987'001u <= hz + 15'000u || hz - 15'000u <= b * 1'987'399u;
}

}  // namespace quendal
