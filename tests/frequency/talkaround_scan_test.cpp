// The talkaround derivation and the one scan mode.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "frequency_fixture.h"

namespace quendal::testing {
namespace {

constexpr std::uint32_t kRx460 = 0x81D0B1;
constexpr std::size_t kTalkaroundTuningByte = 13;

// Set up as the codeplug memory's converter: the 3-byte talkaround entry holds a copy of the
// mode's receive word; the tuning-range code goes under mask 7 into mode byte 13.
class TalkaroundTest : public FrequencyFixture {
protected:
    void SetUp() override {
        FrequencyFixture::SetUp();
        field_.tuningRangeOffset = kTalkaroundTuningByte;
        field_.tuningRangeMask = 0x07;
    }
    int Derive() {
        entry_ = {mode_[kRxOffset], mode_[kRxOffset + 1], mode_[kRxOffset + 2]};
        field_.kind = kReceiveFrequency;
        field_.offset = 0;
        return field_.CopyTuningRange(mode_, entry_);
    }
    std::array<std::uint8_t, 3> entry_{};
};

TEST_F(TalkaroundTest, ReceiveWordBecomesTransmitWordOfTheSameFrequency) {
    PutWord(mode_, kRxOffset, kRx460);
    std::array<std::uint8_t, 15> expected = mode_;
    expected[kTalkaroundTuningByte] = 0x63;  // 0x66 with code 3 (458.4 to 462 MHz)
    field_.forcedReference = 2;  // left from earlier work: the automatic choice is taken

    EXPECT_EQ(Derive(), kFrequencyStored);
    EXPECT_EQ(entry_, (std::array<std::uint8_t, 3>{0x02, 0x01, 0x71}));
    EXPECT_EQ(mode_, expected);
    EXPECT_EQ(field_.kind, kTransmitFrequency);
}

TEST_F(TalkaroundTest, KeepsAReceiveFrequencyWithinTheShiftedDigitMargin) {
    FrequencyField receive;
    Bind(receive, kReceiveFrequency);
    ASSERT_EQ(receive.StoreText("48)"), kFrequencyStored);  // 480 MHz, above band 4

    EXPECT_EQ(Derive(), kFrequencyStored);
    EXPECT_EQ(entry_, (std::array<std::uint8_t, 3>{0x81, 0x81, 0x4E}));  // 480 MHz, not 474
    EXPECT_EQ(mode_[kTalkaroundTuningByte] & 0x07, 7);
}

TEST_F(TalkaroundTest, FrequencyOffEveryRasterIsReported) {
    PutWord(mode_, kRxOffset, kRx460);
    AllowedStepCount = 0;
    EXPECT_EQ(Derive(), kFrequencyNotStored);
    EXPECT_EQ(entry_, (std::array<std::uint8_t, 3>{0x81, 0xD0, 0xB1}));
}

using ScanModeTest = FrequencyFixture;

TEST_F(ScanModeTest, FirstMarkerIsClaimedLaterOnesTakeTheLowLimit) {
    std::array<std::array<std::uint8_t, 15>, 3> modes{};
    modes.fill(kBaseline);
    PutWord(modes[0], kRxOffset, kRx460);
    PutWord(modes[1], kRxOffset, 0xEEEEEE);
    PutWord(modes[2], kRxOffset, 0xEEEE00);  // the first two bytes make the marker
    Bind(field_, kReceiveFrequency);
    field_.record = modes[0];
    ASSERT_EQ(field_.DecodeFrequency(), FieldResult::kOk);  // band 4 limits loaded
    BandIndex = 2;

    for (std::int16_t mode = 1; mode <= 3; ++mode) {
        field_.record = modes[mode - 1];
        EXPECT_EQ(field_.ClaimScanMode(mode), kFrequencyStored) << "mode " << mode;
    }
    EXPECT_EQ(ScanModeNumber, 2);
    EXPECT_EQ(WordAt(modes[0], kRxOffset), kRx460);
    EXPECT_EQ(WordAt(modes[1], kRxOffset), 0xEEEEEEu);
    EXPECT_EQ(WordAt(modes[2], kRxOffset), 0x8211D5u);  // 150 MHz, band 2's low limit

    // Asked again, the mode holding the claim keeps its marker.
    field_.record = modes[1];
    EXPECT_EQ(field_.ClaimScanMode(2), kFrequencyStored);
    EXPECT_EQ(WordAt(modes[1], kRxOffset), 0xEEEEEEu);
    EXPECT_EQ(ScanModeNumber, 2);
}

}  // namespace
}  // namespace quendal::testing
