// The channel raster of the allowed steps, and stepping the text box's frequency along it.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "frequency_fixture.h"

namespace quendal::testing {
namespace {

struct RasterCase {
    // The count selects a prefix of the steps 6250, 5000, 3750 and 2500 Hz, so 450'002'500 Hz is
    // off the raster with three steps and on it with four.
    std::int16_t steps;
    std::uint32_t hz;
    bool onRaster;
    // The smallest multiple strictly above the frequency, so a frequency already on the raster
    // still moves: 450'000'000 Hz with three steps goes to 450'003'750.
    std::uint32_t up;
    // The largest multiple strictly below, but never under 0; with no step to try, the result is 0
    // as well.
    std::uint32_t down;
};

void PrintTo(const RasterCase& c, std::ostream* os) {
    *os << c.steps << " steps, " << c.hz << " Hz";
}

class RasterTest : public FrequencyFixture, public ::testing::WithParamInterface<RasterCase> {};

TEST_P(RasterTest, NearestMultiplesOfTheAllowedSteps) {
    const RasterCase& c = GetParam();
    // Constructing a FrequencyField sets this back to 3, so it is assigned here, after the fixture
    // has built its fields.
    AllowedStepCount = c.steps;
    EXPECT_EQ(FrequencyField::IsOnChannelRaster(c.hz), c.onRaster);
    EXPECT_EQ(FrequencyField::NextChannelUp(c.hz), c.up);
    EXPECT_EQ(FrequencyField::NextChannelDown(c.hz), c.down);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, RasterTest,
    ::testing::Values(RasterCase{3, 450'000'000, true, 450'003'750, 449'996'250},
                      RasterCase{3, 450'002'500, false, 450'003'750, 450'000'000},
                      RasterCase{4, 450'002'500, true, 450'003'750, 450'000'000},
                      RasterCase{1, 450'005'000, false, 450'006'250, 450'000'000},
                      RasterCase{2, 450'005'000, true, 450'006'250, 450'000'000},
                      RasterCase{3, 0, true, 3'750, 0},
                      RasterCase{3, 999'998'000, false, 1'000'000'000, 999'997'500},
                      // Up goes no higher than its start value, 1 GHz.
                      RasterCase{3, 1'000'000'000, true, 1'000'000'000, 999'997'500},
                      RasterCase{3, 4'294'967'295, false, 1'000'000'000, 4'294'965'000},
                      // Counts outside 1 to 4: only the rows that exist, none for 0 or below.
                      RasterCase{9, 450'002'500, true, 450'003'750, 450'000'000},
                      RasterCase{0, 450'000'000, false, 1'000'000'000, 0},
                      RasterCase{0, 0, false, 1'000'000'000, 0},
                      RasterCase{-3, 450'000'000, false, 1'000'000'000, 0}));

struct StepCase {
    const char* name;
    std::int16_t band;
    std::uint16_t kind;
    const char* text;
    // 1 steps up; the rows use both 0 and 2 for stepping down.
    int direction;
    const char* shown;
    std::uint32_t word;
    std::uint8_t derived;  // tuning-range code (transmit) or clock-spur flag (receive)
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class StepFrequencyTest : public FrequencyFixture,
                          public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepFrequencyTest, MovesOneRasterStepWithinTheBand) {
    const StepCase& c = GetParam();
    BandIndex = c.band;
    Bind(field_, c.kind);
    // The step starts from this text and not from the record, whose word still holds the baseline
    // filler at this point.
    SetText(c.text);
    std::array<std::uint8_t, 15> expected = mode_;
    PutWord(expected, field_.offset, c.word);
    if (c.kind == kReceiveFrequency) {
        // The baseline has bit 6 of this byte and bits 2-0 of the tuning byte clear, so OR yields
        // the exact byte expected and the comparison also proves the other bits were kept.
        expected[kSpurByte] |= c.derived;
    } else {
        expected[kTuningByte] |= c.derived;
    }

    EXPECT_EQ(field_.StepFrequency(c.direction), kFrequencyStored);
    EXPECT_EQ(Text(), c.shown);
    EXPECT_EQ(mode_, expected);
}

// From 151.00125 MHz the multiples below are 151'000'000 Hz for 6250 and 5000 and 150'997'500 Hz
// for 3750; the highest wins, a move of only 1250 Hz. At a band limit the step still reports
// success and rewrites the text with five decimals. Text without a frequency, "Blank" or "Scan",
// leads to the low limit.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepFrequencyTest,
    ::testing::Values(
        // The nearest multiple above of 6250, 5000 or 3750 Hz.
        StepCase{"UpBy3_75kHz", 4, kTransmitFrequency, "450.00000", 1, "450.00375", 0xA1438F, 0},
        StepCase{"DownStopsAtLowLimit", 4, kTransmitFrequency, "450", 2, "450.00000", 0x80C18F, 0},
        StepCase{"UpStopsAtHighLimit", 4, kTransmitFrequency, "474", 1, "474.00000", 0x81E1AE, 7},
        StepCase{"UpFromBlankToLowLimit", 4, kTransmitFrequency, "Blank", 1, "450.00000", 0x80C18F,
                 0},
        StepCase{"FromScanToLowLimit", 4, kReceiveFrequency, "Scan", 0, "450.00000", 0x827151, 0},
        StepCase{"DownOntoClockSpur", 2, kReceiveFrequency, "151.00125", 0, "151.00000", 0x80B1B5,
                 0x40}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

using StepBandTest = FrequencyFixture;

TEST_F(StepBandTest, LimitsAreThoseOfTheCurrentBand) {
    Bind(field_, kTransmitFrequency);
    PutWord(mode_, kTxOffset, 0x80C58F);  // 450.0125 MHz in band 4
    // Decoding first makes the field work in band 4, so the step below would end at 450 MHz if it
    // kept using that band's limits.
    ASSERT_EQ(field_.ShowFrequency(), FieldResult::kOk);
    BandIndex = 2;  // another radio: 150 to 174 MHz
    PutWord(mode_, kTxOffset, 0xFFFFFF);
    SetText("Blank");

    EXPECT_EQ(field_.StepFrequency(1), kFrequencyStored);
    EXPECT_EQ(Text(), "150.00000");
    // The member must follow the new band together with the text and the word.
    EXPECT_EQ(field_.frequency, 150'000'000u);
    EXPECT_EQ(WordAt(mode_, kTxOffset), 0x8921EEu);
}

}  // namespace
}  // namespace quendal::testing
