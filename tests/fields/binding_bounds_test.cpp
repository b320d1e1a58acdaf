// Every field class refuses a binding whose bytes reach past the record's length.
#include <gtest/gtest.h>

#include <functional>

#include "codeplug/fields/button_group_field.h"
#include "codeplug/fields/choice_field.h"
#include "codeplug/fields/digit_string_field.h"
#include "codeplug/fields/field_bits.h"
#include "codeplug/fields/numeric_bit_field.h"
#include "codeplug/fields/scaled_value_field.h"
#include "codeplug/fields/text_field.h"
#include "field_fixture.h"

namespace quendal::testing {
namespace {

constexpr platform::Hwnd kControl = 70;
// Valid offsets in the two-byte record are 0 and 1, so a field bound at 2 starts with its first
// byte already outside.
constexpr std::uint16_t kPastEnd = 2;  // the record's length
// The control's text in the test is "1", which is listed here, so a store from the control cannot
// be turned down merely for an unlisted text.
constexpr const char* kTexts[] = {"0", "1"};
constexpr std::uint8_t kCodes[] = {0x00, 0x01};

using Operation = std::function<FieldResult(std::span<std::uint8_t> record)>;

// The operation builds its own field over the record it is given and makes one call. The name
// becomes the test's suffix, so it has to be unique and made of letters, digits or underscores.
struct BoundsCase {
    const char* name;
    Operation operation;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const BoundsCase& c, std::ostream* os) {
    *os << c.name;
}

// Fills in what the field classes share. The span still refers to the fixture's bytes, so a write
// that slipped through would show up in the test's comparison.
template <typename Field>
Field Bound(std::span<std::uint8_t> record, std::uint16_t offset) {
    Field field;
    field.window = kControl;
    field.record = record;
    field.offset = offset;
    // The check depends on the template parameter, so a class without a length member drops the
    // branch instead of failing to compile. The text cases bind at offset 1, inside the record, so
    // their refusal has to come from the extent and not from the starting byte.
    if constexpr (requires { field.length; }) {
        field.length = 2;
    }
    return field;
}

// Texts, codes, count and mask are all valid and agree with each other, which leaves the offset as
// the reason to refuse.
ChoiceField Choice(std::span<std::uint8_t> record) {
    auto field = Bound<ChoiceField>(record, kPastEnd);
    field.texts = kTexts;
    field.codes = kCodes;
    field.count = 2;
    field.mask = 0xFF;
    return field;
}

ButtonGroupField Buttons(std::span<std::uint8_t> record) {
    auto field = Bound<ButtonGroupField>(record, kPastEnd);
    field.codes = kCodes;
    field.mask = 0xFF;
    return field;
}

DigitStringField Digits(std::span<std::uint8_t> record) {
    // Offset 1 holds the first of the two characters; the record has no byte for the second.
    auto field = Bound<DigitStringField>(record, 1);
    // Replaces the 2 that Bound has already set.
    field.length = 3;
    field.texts = kTexts;
    field.codes = kCodes;
    field.count = 2;
    return field;
}

class BindingBoundsTest : public FieldFixture, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(BindingBoundsTest, RefusesAndChangesNothing) {
    // The same text box serves every case, the button cases included, and must exist before Find
    // is dereferenced on the next line.
    host_.Create(kControl, platform::ControlKind::TextBox);
    host_.Find(kControl)->text = "1";
    SetRecord({0x33, 0x44});

    // Comparing the names as strings makes a failure print the two results in words.
    EXPECT_STREQ(Name(GetParam().operation(RecordBytes(record_))),
                 Name(FieldResult::kOutsideRecord));
    EXPECT_EQ(Bytes(), (std::vector<std::uint8_t>{0x33, 0x44}));
    EXPECT_EQ(Spare(), kSpare);
    EXPECT_EQ(host_.Find(kControl)->text, "1");
    // An operation may read the text before it reaches the bounds check, so that message is
    // allowed. Sending anything else fails, and an empty log passes.
    for (const Sent& sent : Log()) {
        EXPECT_TRUE(sent.message == platform::kMsgGetText) << "only the control's text is read";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BindingBoundsTest,
    ::testing::Values(
        BoundsCase{"UnboundChoice",
                   [](auto) {
                       // No window or record is bound and the record argument is ignored, so here
                       // the result is what matters and the byte checks hold by themselves.
                       ChoiceField field;
                       field.count = 2;
                       return field.Show();
                   }},
        BoundsCase{"ChoiceShow", [](auto r) { return Choice(r).Show(); }},
        BoundsCase{"ChoiceStoreFromControl", [](auto r) { return Choice(r).StoreFromControl(); }},
        BoundsCase{"ChoiceStoreDefault", [](auto r) { return Choice(r).StoreDefault(); }},
        BoundsCase{"ChoiceWriteBits",
                   [](auto r) {
                       // WriteBits answers with a bool, so its false is mapped to the result that
                       // the shared expectation compares.
                       return Choice(r).WriteBits(1) ? FieldResult::kOk
                                                     : FieldResult::kOutsideRecord;
                   }},
        BoundsCase{"ButtonsShow", [](auto r) { return Buttons(r).Show(); }},
        BoundsCase{"ButtonsStoreFromControl", [](auto r) { return Buttons(r).StoreFromControl(); }},
        BoundsCase{"ButtonsSelectByValue", [](auto r) { return Buttons(r).SelectByValue(1); }},
        BoundsCase{"ButtonsStoreDefault", [](auto r) { return Buttons(r).StoreDefault(); }},
        BoundsCase{"ScaledShow",
                   [](auto r) { return Bound<ScaledValueField>(r, kPastEnd).Show(); }},
        BoundsCase{"ScaledStoreFromControl",
                   [](auto r) { return Bound<ScaledValueField>(r, kPastEnd).StoreFromControl(); }},
        BoundsCase{"NumericShow",
                   [](auto r) { return Bound<NumericBitField>(r, kPastEnd).Show(); }},
        BoundsCase{"NumericStoreFromControl",
                   [](auto r) { return Bound<NumericBitField>(r, kPastEnd).StoreFromControl(); }},
        BoundsCase{"DigitsShow", [](auto r) { return Digits(r).Show(); }},
        BoundsCase{"DigitsStoreFromControl", [](auto r) { return Digits(r).StoreFromControl(); }},
        BoundsCase{"TextShow", [](auto r) { return Bound<TextField>(r, 1).Show(); }},
        BoundsCase{"TextStoreFromControl",
                   [](auto r) { return Bound<TextField>(r, 1).StoreFromControl(); }}),
    [](const ::testing::TestParamInfo<BoundsCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quendal::testing
