/*
 * Checks how NumericBitField moves a decimal number between masked bits of a record byte and a
 * text box. Show shifts the bits down to a number and writes it as text; StoreFromControl parses
 * the text, shifts the number up to the mask's lowest bit and keeps the other bits of the byte.
 * The member value holds the whole parsed number, not the part that fits.
 */
#include "codeplug/fields/numeric_bit_field.h"

#include <gtest/gtest.h>

#include "codeplug/fields/field_bits.h"
#include "field_fixture.h"

namespace quendal::testing {
namespace {

constexpr platform::Hwnd kBox = 31;
// Differs from every expected value, so a case passes only if the operation sets value, even with
// a zero mask.
constexpr std::int16_t kValueBefore = -7;

enum class Op { kShow, kStoreFromControl };

struct NumericCase {
    const char* name;
    Op op;
    std::uint8_t mask;
    std::uint8_t byteIn;
    std::string textIn;
    std::uint8_t byteOut;
    // May exceed what the record keeps: "12" under mask 0x70 leaves 12 here, but 12 << 4 = 0xC0 is
    // cut to 0x40 and the byte 0xFF becomes 0xCF.
    std::int16_t valueOut;
    std::string textOut;
    std::vector<Sent> log;
};

void PrintTo(const NumericCase& c, std::ostream* os) {
    *os << c.name;
}

class NumericBitFieldTest : public FieldFixture,
                            public ::testing::WithParamInterface<NumericCase> {};

TEST_P(NumericBitFieldTest, MovesTheNumberBetweenRecordAndTextBox) {
    const NumericCase& c = GetParam();
    host_.Create(kBox, platform::ControlKind::TextBox);
    host_.Find(kBox)->text = c.textIn;
    SetRecord({0x11, c.byteIn, 0x22});

    NumericBitField field;
    field.window = kBox;
    field.mask = c.mask;
    field.record = RecordBytes(record_);
    field.offset = 1;
    field.value = kValueBefore;

    const FieldResult result = c.op == Op::kShow ? field.Show() : field.StoreFromControl();

    // Cut, wrapped and non-digit input all count as success, so the cases carry no result of their
    // own.
    EXPECT_EQ(result, FieldResult::kOk);
    EXPECT_EQ(Bytes(), (std::vector<std::uint8_t>{0x11, c.byteOut, 0x22}));
    EXPECT_EQ(field.value, c.valueOut);
    EXPECT_EQ(host_.Find(kBox)->text, c.textOut);
    EXPECT_EQ(Log(), c.log);
}

const std::vector<Sent> kRead = {msg::GetText(kBox, 20)};

// Parsing works as value * 10 + (character - '0') with no test for digits: "1a" is 10 + 49 = 59.
// "70000" wraps to 70000 - 65536 = 4464, or 0x1170, and the byte gets 0x70. Empty text counts as
// 23, or 0x17, of which mask 0x0F keeps 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumericBitFieldTest,
    ::testing::Values(NumericCase{"EmptyTextStores23CutToTheMask", Op::kStoreFromControl, 0x0F,
                                  0xA0, "", 0xA7, 23, "", kRead},
                      NumericCase{"DigitsAreShiftedToTheMask", Op::kStoreFromControl, 0x70, 0x8F,
                                  "5", 0xDF, 5, "5", kRead},
                      NumericCase{"ValueBeyondTheMaskIsCut", Op::kStoreFromControl, 0x70, 0xFF,
                                  "12", 0xCF, 12, "12", kRead},
                      NumericCase{"CharactersAreNotTestedForDigits", Op::kStoreFromControl, 0xFF,
                                  0x00, "1a", 59, 59, "1a", kRead},
                      NumericCase{"ArithmeticWrapsAt16Bits", Op::kStoreFromControl, 0xFF, 0x00,
                                  "70000", 0x70, 4464, "70000", kRead},
                      NumericCase{"ZeroMaskWritesNothing", Op::kStoreFromControl, 0x00, 0x5C, "9",
                                  0x5C, 9, "9", kRead},
                      NumericCase{"ShowLoadsTheShiftedBits",
                                  Op::kShow,
                                  0x70,
                                  0xDF,
                                  "",
                                  0xDF,
                                  5,
                                  "5",
                                  {msg::SetText(kBox, "5")}},
                      NumericCase{"ShowOfAZeroMaskGivesZero",
                                  Op::kShow,
                                  0x00,
                                  0xFF,
                                  "x",
                                  0xFF,
                                  0,
                                  "0",
                                  {msg::SetText(kBox, "0")}}),
    [](const ::testing::TestParamInfo<NumericCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quendal::testing
