// A receive frequency on the raster whose local oscillator no allowed step divides, and the
// field's message box.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "codeplug/frequency_text.h"
#include "frequency_fixture.h"

namespace quendal::testing {
namespace {

constexpr std::int32_t kIf45_1 = 45'100'000;  // no multiple of 3750 Hz

struct LoCase {
    const char* name;
    std::int16_t band;
    std::uint16_t rxLayout;
    const char* text;       // typed
    const char* startText;  // stepped up from
};

void PrintTo(const LoCase& c, std::ostream* os) {
    *os << c.name;
}

class ReceiveLoTest : public FrequencyFixture, public ::testing::WithParamInterface<LoCase> {
protected:
    void SetUp() override {
        FrequencyFixture::SetUp();
        BandIndex = GetParam().band;
        ReceiverIf = kIf45_1;
        Bind(field_, kReceiveFrequency);
        field_.rxLayout = GetParam().rxLayout;
    }
};

// Told once: the field shows no box and returns kFrequencyNotStored, which the window reports.
TEST_P(ReceiveLoTest, StoreLeavesTheWordAndShowsNoBox) {
    EXPECT_EQ(field_.StoreText(GetParam().text), kFrequencyNotStored);
    EXPECT_EQ(field_.SetFrequencyMHz(field_.frequency * 1e-6), kFrequencyNotStored);
    EXPECT_EQ(mode_, kBaseline);
    EXPECT_TRUE(boxes_.empty());
}

TEST_P(ReceiveLoTest, StepOntoItChangesNothing) {
    SetText(GetParam().startText);
    field_.frequency = 123;
    EXPECT_EQ(field_.StepFrequency(1), kFrequencyNotStored);
    EXPECT_EQ(Text(), GetParam().startText);
    EXPECT_EQ(field_.frequency, 123u);
    EXPECT_EQ(mode_, kBaseline);
    EXPECT_TRUE(boxes_.empty());
}

// Each steps up to x.00375 MHz, a multiple of 3750 Hz only; its LO is a multiple of none.
INSTANTIATE_TEST_SUITE_P(Layouts, ReceiveLoTest,
                         ::testing::Values(LoCase{"Layout1", 4, 0, "450.00375", "450.00000"},
                                           LoCase{"Layout2Side2", 10, 1, "450.00375", "450.00000"},
                                           LoCase{"Layout2Side1", 2, 1, "150.00375", "150.00000"}),
                         [](const ::testing::TestParamInfo<LoCase>& info) {
                             return info.param.name;
                         });

using FieldSettingsTest = FrequencyFixture;

TEST_F(FieldSettingsTest, ReceiverIfMovesTheLo) {
    ReceiverIf = kIf45_1;
    Bind(field_, kReceiveFrequency);
    EXPECT_EQ(field_.StoreText("460"), kFrequencyStored);
    EXPECT_EQ(WordAt(mode_, kRxOffset), 0x8180B1u);
    EXPECT_EQ(field_.loFrequency, 414'900'000u);
}

TEST_F(FieldSettingsTest, ConstructorResetsIfAndStepCount) {
    ReceiverIf = kIf45_1;
    AllowedStepCount = 4;
    [[maybe_unused]] const FrequencyField field;
    EXPECT_EQ(ReceiverIf, 44'850'000);
    EXPECT_EQ(AllowedStepCount, 3);
}

TEST_F(FieldSettingsTest, BadResolutionBox) {
    detail::ShowBadResolutionBox(kBox);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].owner, kBox);
    EXPECT_EQ(boxes_[0].text,
              "Frequency with Bad Resolution. \n"
              "Please report the problem to Tavrinel product Services.");
    EXPECT_EQ(boxes_[0].caption, "Frequency");
    EXPECT_EQ(boxes_[0].style, platform::kMbOk | platform::kMbTaskModal);
}

}  // namespace
}  // namespace quendal::testing
