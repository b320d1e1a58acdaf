/*
 * Checks how a tone in hertz is turned into two count bytes and how those bytes give a tone again.
 * Typed text goes through StoreFromControl, which writes the record and then replaces the text
 * with the tone that the stored bytes give. StoreDefault starts from a number and leaves the
 * control alone, and Load only fills the field from the record. A refused tone must leave the
 * bytes as they were, so the store tests begin with a known tone of 1000.0 in the record.
 */
#include "codeplug/tone_frequency_field.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tone_fixture.h"

namespace quendal::testing {
namespace {

constexpr std::uint16_t kOffset = 1;
constexpr std::uint8_t kStoredN = 0x24;  // 1000.0 Hz
constexpr std::uint8_t kStoredM = 0x0B;

// Places the counts at kOffset and the byte after it, with a guard byte on each side to catch a
// stray write.
std::vector<std::uint8_t> ToneRecord(std::uint8_t n, std::uint8_t m) {
    return {0x11, n, m, 0x22};
}

ToneFrequencyField Bound(std::span<std::uint8_t> record) {
    ToneFrequencyField field;
    field.window = kControl;
    field.record = record;
    field.offset = kOffset;
    // An empty text stores this value. It differs from the 1000.0 already in the record, so a
    // store of the default can be told from no store.
    field.defaultValue = 1500.0;
    return field;
}

struct StoreCase {
    const char* name;
    std::string typed;
    std::uint8_t n;
    std::uint8_t m;
    std::string shown;
    FieldResult result = FieldResult::kOk;
};

void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.name;
}

class ToneStoreTest : public ToneFixture, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(ToneStoreTest, TypedToneGivesCountsAndShownTone) {
    const StoreCase& c = GetParam();
    ToneFrequencyField field = Bound(SetRecord(ToneRecord(kStoredN, kStoredM)));
    Type(c.typed);

    EXPECT_STREQ(Name(field.StoreFromControl()), Name(c.result));

    EXPECT_EQ(Bytes(), ToneRecord(c.n, c.m));
    EXPECT_EQ(Spare(), kSpare);
    EXPECT_EQ(Control().text, c.shown);
    // A refused text causes the same two messages, because it is replaced by the tone still in the
    // record.
    EXPECT_EQ(Messages(),
              (std::vector<std::uint16_t>{platform::kMsgGetText, platform::kMsgSetText}));
}

// One result stands both for text that is no number and for numbers whose counts do not fit their
// bytes.
constexpr FieldResult kRefused = FieldResult::kBadNumber;

// The top bit of the M byte holds the range, which leaves M seven bits and a limit of 127: 0x8B is
// range 1 with M = 11. The text shows what the bytes give, not what was typed, so 358.2 comes back
// as 357.5. It is padded to six characters, hence the blank in " 357.5". 13900 already needs N =
// 255, the most a byte holds, so 20000 is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToneStoreTest,
    ::testing::Values(
        StoreCase{"RangeZero", "1000.0", 0x24, 0x0B, "1000.0"},
        StoreCase{"RangeOne", "1500.0", 0x1B, 0x8B, "1500.0"},
        StoreCase{"ShowsLowerBecauseMIsCut", "358.2", 0x0D, 0x06, " 357.5"},
        StoreCase{"StepMovesUpByAHundredth", "751.5", 0x1B, 0x0C, " 751.5"},
        StoreCase{"HighestN", "13900", 0xFF, 0x81, "13888.9"},
        StoreCase{"EmptyTextStoresTheDefaultTone", "", 0x1B, 0x8B, "1500.0"},
        // Refused tones leave both bytes and show the stored tone again.
        StoreCase{"MAbove127IsRefused", "50", kStoredN, kStoredM, "1000.0", kRefused},
        StoreCase{"NAbove255IsRefused", "20000", kStoredN, kStoredM, "1000.0", kRefused},
        StoreCase{"HugeToneIsRefused", "3e9", kStoredN, kStoredM, "1000.0", kRefused},
        StoreCase{"NoNumberIsRefused", "abc", kStoredN, kStoredM, "1000.0", kRefused},
        StoreCase{"NegativeIsRefused", "-5", kStoredN, kStoredM, "1000.0", kRefused},
        StoreCase{"InfIsRefused", "INF", kStoredN, kStoredM, "1000.0", kRefused},
        StoreCase{"NanIsRefused", "NAN", kStoredN, kStoredM, "1000.0", kRefused},
        StoreCase{"OverflowIsRefused", "1e999", kStoredN, kStoredM, "1000.0", kRefused}),
    [](const ::testing::TestParamInfo<StoreCase>& info) { return info.param.name; });

struct DefaultCase {
    const char* name;
    double defaultValue;
    std::uint8_t n;
    std::uint8_t m;
    FieldResult result = FieldResult::kOk;
};

void PrintTo(const DefaultCase& c, std::ostream* os) {
    *os << c.name;
}

class ToneDefaultTest : public ToneFixture, public ::testing::WithParamInterface<DefaultCase> {};

// The tone 751.5 separates the two ways to store: typed in the control it gives M = 0x0C, but
// StoreDefault leaves out the step and gives 0x0B.
TEST_P(ToneDefaultTest, StoresTheDefaultWithoutTheStepAndShowsNothing) {
    const DefaultCase& c = GetParam();
    ToneFrequencyField field = Bound(SetRecord(ToneRecord(kStoredN, kStoredM)));
    field.defaultValue = c.defaultValue;

    EXPECT_STREQ(Name(field.StoreDefault()), Name(c.result));

    EXPECT_EQ(Bytes(), ToneRecord(c.n, c.m));
    // This holds for refused defaults too: unlike StoreFromControl, this call does not put the
    // stored tone back into the control.
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToneDefaultTest,
    ::testing::Values(DefaultCase{"NoStep", 751.5, 0x1B, 0x0B},
                      DefaultCase{"ZeroIsRefused", 0.0, kStoredN, kStoredM, kRefused},
                      DefaultCase{"NegativeIsRefused", -1000.0, kStoredN, kStoredM, kRefused},
                      DefaultCase{"NanIsRefused", std::numeric_limits<double>::quiet_NaN(),
                                  kStoredN, kStoredM, kRefused},
                      DefaultCase{"InfinityIsRefused", std::numeric_limits<double>::infinity(),
                                  kStoredN, kStoredM, kRefused}),
    [](const ::testing::TestParamInfo<DefaultCase>& info) { return info.param.name; });

class ToneFrequencyFieldTest : public ToneFixture {};

TEST_F(ToneFrequencyFieldTest, NegativeDefaultOfAnEmptyTextIsRefused) {
    ToneFrequencyField field = Bound(SetRecord(ToneRecord(kStoredN, kStoredM)));
    // An empty text selects the default, which must then pass the same checks as a typed tone. The
    // refusal shows 1000.0 from the record, not the default.
    field.defaultValue = -1500.0;
    Type("");

    EXPECT_STREQ(Name(field.StoreFromControl()), Name(kRefused));

    EXPECT_EQ(Bytes(), ToneRecord(kStoredN, kStoredM));
    EXPECT_EQ(Control().text, "1000.0");
}

TEST_F(ToneFrequencyFieldTest, LoadTakesTheCountsAndTheRangeBit) {
    ToneFrequencyField field = Bound(SetRecord(ToneRecord(0x1B, 0x8B)));

    EXPECT_STREQ(Name(field.Load()), Name(FieldResult::kOk));

    // 0x1B is 27, and 0x8B splits into the range bit 0x80 and the count 0x0B, which is 11. The
    // counts must match exactly, while the tone computed from them is allowed a tiny rounding
    // error.
    EXPECT_DOUBLE_EQ(field.countN, 27.0);
    EXPECT_DOUBLE_EQ(field.countM, 11.0);
    EXPECT_EQ(field.rangeBit, 1);
    EXPECT_NEAR(field.toneValue, 1500.0, 1e-9);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace quendal::testing
