// The transmit tuning-range code and the receive clock-spur flag.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "codeplug/frequency_tables.h"
#include "frequency_fixture.h"

namespace quendal::testing {
namespace {

struct RangeCase {
    std::int16_t band;
    std::uint32_t hz;
    // 0 is ambiguous: it is the code of some rows and also the answer when no row holds the
    // frequency, as for 130'999'999 Hz in band 1.
    std::uint8_t code;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << "band " << c.band << ", " << c.hz << " Hz";
}

class TuningRangeTest : public FrequencyFixture, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(TuningRangeTest, CodeOfTheFirstRowHoldingTheFrequency) {
    // The lookup takes its rows from this global, so it has to be set before the call; the
    // fixture's TearDown puts the old value back.
    BandIndex = GetParam().band;
    EXPECT_EQ(FrequencyField::TuningRangeCode(GetParam().hz), GetParam().code);
}

// Rows include their lower bound and exclude their upper one: 137'199'999 Hz still gives 0 and
// 137'200'000 Hz gives 1. The tests are named by position, so a case inserted in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Rows, TuningRangeTest,
    ::testing::Values(RangeCase{2, 155'000'000, 2},  // row 3
                      RangeCase{1, 130'999'999, 0},  // below row 0
                      RangeCase{1, 137'200'000, 1},  // a bound opens the next row
                      RangeCase{1, 137'199'999, 0}, RangeCase{1, 162'409'999, 7},  // row 8
                      RangeCase{1, 169'999'999, 7},                                // row 9
                      RangeCase{1, 170'000'000, 0},                                // above row 9
                      RangeCase{4, 458'400'000, 3}, RangeCase{7, 472'800'000, 7},
                      RangeCase{8, 155'000'000, 0},  // band 8 uses the UHF rows
                      RangeCase{99, 469'200'000, 6}, RangeCase{5, 474'800'000, 2},
                      RangeCase{6, 490'000'000, 0},  // row 0 reaches 497.6 MHz
                      RangeCase{6, 501'200'000, 1}, RangeCase{6, 526'410'000, 0},  // row 9 is empty
                      RangeCase{9, 168'000'000, 6}, RangeCase{9, 176'805'000, 7},
                      RangeCase{9, 180'800'000, 0}, RangeCase{10, 441'849'999, 0},
                      RangeCase{10, 446'150'000, 1}, RangeCase{10, 480'500'000, 0}));

struct SpurCase {
    std::uint32_t hz;
    bool spur;
};

void PrintTo(const SpurCase& c, std::ostream* os) {
    *os << c.hz << " Hz";
}

// The check is given nothing but a frequency, so no band, record or text box is prepared.
class ClockSpurTest : public ::testing::TestWithParam<SpurCase> {};

TEST_P(ClockSpurTest, MarksFrequenciesNearAMultipleOf1_9872MHz) {
    // Both edges count as spurs: 75 * 1,987,399 + 15,000 = 149,069,925 and 76 * 1,987,001 - 15,000
    // = 150,997,076 are marked, and one hertz further into the gap between them is not.
    EXPECT_EQ(HasClockSpur(GetParam().hz), GetParam().spur);
}

// Around 75 and 76 times about 1.9872 MHz: within 15 kHz above 75 * 1,987,399 Hz and below
// 76 * 1,987,001 Hz.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ClockSpurTest,
    ::testing::Values(SpurCase{151'000'000, true}, SpurCase{460'000'000, false},
                      SpurCase{149'069'925, true}, SpurCase{149'069'926, false},
                      SpurCase{150'997'075, false}, SpurCase{150'997'076, true}));

}  // namespace
}  // namespace quendal::testing
