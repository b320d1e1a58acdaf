// Every operation refuses a binding whose bytes reach past the record's length.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "codeplug/dqy_code_field.h"
#include "codeplug/tone_frequency_field.h"
#include "codeplug/tqy_code_field.h"
#include "tone_fixture.h"

namespace quendal::testing {
namespace {

constexpr std::uint16_t kLastByte = 3;  // of a 4-byte record: a 2-byte value does not fit

using Operation = std::function<FieldResult(std::span<std::uint8_t> record)>;

struct BoundsCase {
    const char* name;
    Operation operation;
};

void PrintTo(const BoundsCase& c, std::ostream* os) {
    *os << c.name;
}

// Fills the members that the field types share, so one template serves them all. The field holds a
// view of the fixture's record and must not be used after a new SetRecord.
template <typename Field>
Field Bound(std::span<std::uint8_t> record, std::uint16_t offset) {
    Field field;
    field.window = kControl;
    field.record = record;
    field.offset = offset;
    return field;
}

// A receive field whose word fits but whose flag byte lies past the record.
TqyCodeField FlagPastEnd(std::span<std::uint8_t> record) {
    // The word at bytes 0 and 1 lies inside the record, so only the flag's place can cause the
    // refusal. Byte 4 equals the length, which makes it the first byte outside and the place of
    // the fixture's spare byte.
    auto field = Bound<TqyCodeField>(record, 0);
    field.flagOffset = 4;
    field.flagMask = 0x08;
    return field;
}

class BindingBoundsTest : public ToneFixture, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(BindingBoundsTest, RefusesAndChangesNothing) {
    // The first two bytes form a zero word, which ShowTqyField replaces by the 67.0 tone when the
    // binding fits. The TqyFlagShow row therefore needs the flag's place to be checked before that
    // store.
    const std::vector<std::uint8_t> bytes = {0x00, 0x00, 0x33, 0x44};
    const std::span<std::uint8_t> record = SetRecord(bytes);
    Type("100.0");

    EXPECT_STREQ(Name(GetParam().operation(record)), Name(FieldResult::kOutsideRecord));

    EXPECT_EQ(Bytes(), bytes);
    EXPECT_EQ(Spare(), kSpare);
    EXPECT_EQ(Control().text, "100.0");
    EXPECT_TRUE(boxes_.empty());
    // The log may be empty, or a store may have fetched the text before it checked the bounds. A
    // message that sets the text or adds to the list fails here.
    for (const std::uint16_t message : Messages()) {
        EXPECT_EQ(message, platform::kMsgGetText) << "only the control's text is read";
    }
}

// The row names become part of the test names, so they must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fields, BindingBoundsTest,
    ::testing::Values(
        BoundsCase{"TqyShow",
                   [](auto r) { return Bound<TqyCodeField>(r, kLastByte).ShowTqyField(); }},
        BoundsCase{"TqyStore",
                   [](auto r) { return Bound<TqyCodeField>(r, kLastByte).StoreFromControl(); }},
        BoundsCase{"TqyFlagShow", [](auto r) { return FlagPastEnd(r).ShowTqyField(); }},
        BoundsCase{"TqyFlagStore", [](auto r) { return FlagPastEnd(r).StoreFromControl(); }},
        BoundsCase{"DqyShow", [](auto r) { return Bound<DqyCodeField>(r, kLastByte).Show(); }},
        BoundsCase{"DqyStore",
                   [](auto r) { return Bound<DqyCodeField>(r, kLastByte).StoreFromControl(); }},
        BoundsCase{"ToneShow",
                   [](auto r) { return Bound<ToneFrequencyField>(r, kLastByte).Show(); }},
        BoundsCase{
            "ToneStore",
            [](auto r) { return Bound<ToneFrequencyField>(r, kLastByte).StoreFromControl(); }},
        BoundsCase{"ToneStoreDefault",
                   [](auto r) { return Bound<ToneFrequencyField>(r, kLastByte).StoreDefault(); }}),
    [](const ::testing::TestParamInfo<BoundsCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quendal::testing
