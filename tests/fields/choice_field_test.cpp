/*
 * Checks how ChoiceField moves a coded choice between masked bits of a record byte and a control.
 * The parameterised test binds a field to the middle byte of a three-byte record, runs one
 * operation, then compares the result, the record, currentIndex, the control's state and the
 * message log. The log comes from the fixture's in-memory host and is compared in order, so the
 * sequence of messages is part of the expectation. Two further tests create no control: one writes
 * bits directly, the other rebinds one object to a second record.
 */
#include "codeplug/fields/choice_field.h"

#include <gtest/gtest.h>

#include "codeplug/fields/field_bits.h"
#include "field_fixture.h"

namespace quendal::testing {
namespace {

constexpr platform::Hwnd kCombo = 7;

// A two-bit field under mask 0x2C at byte 1. Code 0x04 stands at indexes 1 and 4, text "Low"
// at indexes 1 and 3; index 2 is longer than a text control shows.
constexpr const char* kTexts[] = {"Off", "Low", "High power 25 watts!", "Low", "Max"};
// Codes are held already in mask position, so no shift is involved: byte 0xD7 & 0x2C gives 0x04,
// which matches indexes 1 and 4, and the later one wins. 0x08 lies inside the mask but is not
// listed, which makes it the unknown code of the cases.
constexpr std::uint8_t kCodes[] = {0x00, 0x04, 0x20, 0x2C, 0x04};
constexpr std::uint8_t kMask = 0x2C;
constexpr std::uint8_t kOther = 0xD3;  // the bits of the byte outside the mask

enum class Op { kShow, kStoreFromControl, kStoreDefault };

struct ChoiceCase {
    const char* name;
    Op op;
    std::int16_t count;
    std::int16_t kind;
    std::uint8_t byteIn;
    std::string textIn;
    std::uint8_t byteOut;
    // An expected 2 means the operation left the index alone, except where code 0x20 is shown,
    // whose own index is 2.
    std::int16_t indexOut;  // currentIndex starts at 2
    std::string textOut;
    int selectionOut;
    bool visibleOut;
    std::vector<Sent> log;
    FieldResult result = FieldResult::kOk;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter, so a
// failure names the case instead of dumping its bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<Sent> AddAll() {
    std::vector<Sent> log;
    for (const char* text : kTexts) {
        log.push_back(msg::Add(kCombo, text));
    }
    return log;
}

std::vector<Sent> Concat(std::vector<Sent> head, const std::vector<Sent>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

class ChoiceFieldTest : public FieldFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceFieldTest, MovesTheCodeBetweenRecordAndControl) {
    const ChoiceCase& c = GetParam();
    host_.Create(kCombo, platform::ControlKind::ComboBox);
    // Seeds the control directly, not through a message, so the log holds only what the field
    // itself sends.
    host_.Find(kCombo)->text = c.textIn;
    SetRecord({0x11, c.byteIn, 0x22});

    ChoiceField field;
    field.texts = kTexts;
    field.codes = kCodes;
    field.count = c.count;
    field.defaultIndex = 1;
    field.currentIndex = 2;
    field.displayKind = c.kind;
    field.window = kCombo;
    field.mask = kMask;
    // Bound after SetRecord, which assigns a new record to record_; what the field writes then
    // shows in Bytes().
    field.record = RecordBytes(record_);
    field.offset = 1;

    FieldResult result = FieldResult::kOk;
    switch (c.op) {
        case Op::kShow:
            result = field.Show();
            break;
        case Op::kStoreFromControl:
            result = field.StoreFromControl();
            break;
        // Writes the code of defaultIndex without touching the control or currentIndex: 0xFF
        // becomes 0xD7 while the index remains 2.
        case Op::kStoreDefault:
            result = field.StoreDefault();
            break;
    }

    EXPECT_STREQ(Name(result), Name(c.result));
    // The neighbours 0x11 and 0x22 catch a write at the wrong offset. The extra parentheses keep
    // the macro from splitting the braced list at its commas.
    EXPECT_EQ(Bytes(), (std::vector<std::uint8_t>{0x11, c.byteOut, 0x22}));
    EXPECT_EQ(field.currentIndex, c.indexOut);
    const platform::MemoryControl& combo = *host_.Find(kCombo);
    EXPECT_EQ(combo.text, c.textOut);
    EXPECT_EQ(combo.selection, c.selectionOut);
    EXPECT_EQ(combo.visible, c.visibleOut);
    EXPECT_EQ(Log(), c.log);
}

// The editable combo gets its text before the list entries, whereas the drop-down list is filled
// first and selected last. Storing "Low" picks index 3, not 1, so 0xD3 becomes 0xD3 | 0x2C = 0xFF.
// Text without an exact match, such as "max", stores code 0x04 of default index 1 and stays in the
// control as typed: 0xF3 becomes (0xF3 & 0xD3) | 0x04 = 0xD7. A count of 0 hides the control and
// still returns kOk.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceFieldTest,
    ::testing::Values(
        ChoiceCase{"DropDownListSelectsTheLastIndexOfADuplicatedCode", Op::kShow, 5,
                   ChoiceField::kDropDownList, kOther | 0x04, "", kOther | 0x04, 4, "Max", 4, true,
                   Concat(Concat({msg::Reset(kCombo)}, AddAll()), {msg::Select(kCombo, 4)})},
        ChoiceCase{"EditableComboShowsTheDefaultForAnUnknownCode", Op::kShow, 5,
                   ChoiceField::kEditableCombo, kOther | 0x08, "old", kOther | 0x08, 1, "Low", -1,
                   true, Concat({msg::Reset(kCombo), msg::SetText(kCombo, "Low")}, AddAll())},
        ChoiceCase{"TextControlShowsAtMost19Characters",
                   Op::kShow,
                   5,
                   ChoiceField::kTextControl,
                   kOther | 0x20,
                   "",
                   kOther | 0x20,
                   2,
                   "High power 25 watts",
                   -1,
                   true,
                   {msg::SetText(kCombo, "High power 25 watts")}},
        ChoiceCase{"OtherKindLoadsButSendsNothing",
                   Op::kShow,
                   5,
                   1,
                   0xFF,
                   "old",
                   0xFF,
                   3,
                   "old",
                   -1,
                   true,
                   {}},
        ChoiceCase{"CountZeroHidesTheControlAndLoadsNothing",
                   Op::kShow,
                   0,
                   ChoiceField::kDropDownList,
                   kOther | 0x04,
                   "old",
                   kOther | 0x04,
                   2,
                   "old",
                   -1,
                   false,
                   {msg::Show(kCombo, false)}},
        ChoiceCase{"ListedTextStoresTheCodeOfItsLastIndex",
                   Op::kStoreFromControl,
                   5,
                   ChoiceField::kEditableCombo,
                   kOther,
                   "Low",
                   kOther | 0x2C,
                   3,
                   "Low",
                   -1,
                   true,
                   {msg::GetText(kCombo, 25)}},
        ChoiceCase{"TypedUnlistedTextStoresTheDefaultCode",
                   Op::kStoreFromControl,
                   5,
                   ChoiceField::kEditableCombo,
                   0xFF,
                   "Medium",
                   kOther | 0x04,
                   1,
                   "Medium",
                   -1,
                   true,
                   {msg::GetText(kCombo, 25)}},
        ChoiceCase{"TextComparisonIsCaseSensitive",
                   Op::kStoreFromControl,
                   5,
                   ChoiceField::kEditableCombo,
                   kOther | 0x20,
                   "max",
                   kOther | 0x04,
                   1,
                   "max",
                   -1,
                   true,
                   {msg::GetText(kCombo, 25)}},
        ChoiceCase{"StoreDefaultKeepsTheCurrentIndex",
                   Op::kStoreDefault,
                   5,
                   ChoiceField::kEditableCombo,
                   0xFF,
                   "",
                   kOther | 0x04,
                   2,
                   "",
                   -1,
                   true,
                   {}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST(ChoiceFieldBitsTest, WriteBitsChangesOnlyTheMaskedBits) {
    ByteRecord record(1);
    record[0] = 0x81;
    ChoiceField field;
    field.record = RecordBytes(record);
    field.mask = 0x2C;

    // WriteBits returns the whole new byte, not just the field's bits: (0x81 & 0xD3) | 0x2C =
    // 0xAD. The next value, 0x10, has no bit in the mask, so it clears the field and gives 0x81
    // again. The offset is not set here, so the test relies on its initial value selecting byte 0.
    EXPECT_EQ(field.WriteBits(0xFF), 0xAD);
    EXPECT_EQ(field.WriteBits(0x10), 0x81);
    EXPECT_EQ(record[0], 0x81);
}

// An editor keeps one object per kind of field and retargets it before every call.
TEST(ChoiceFieldBitsTest, ARetargetedObjectWritesOnlyItsLastBinding) {
    ByteRecord first(2);
    ByteRecord second(2);
    first.Fill(0x00);
    second.Fill(0x00);
    constexpr std::uint8_t kOnOff[] = {0x00, 0x03};
    constexpr const char* kOnOffTexts[] = {"Off", "On"};
    ChoiceField field;
    field.texts = kOnOffTexts;
    field.codes = kOnOff;
    field.count = 2;

    field.record = RecordBytes(first);
    field.offset = 1;
    field.mask = 0x03;
    ASSERT_EQ(field.StoreText("On"), FieldResult::kOk);
    // "On" is still index 1 but now stands for 0xC0. Codes and mask have to change together,
    // because codes are held in mask position.
    constexpr std::uint8_t kHighCodes[] = {0x00, 0xC0};
    field.codes = kHighCodes;
    field.record = RecordBytes(second);
    field.offset = 0;
    field.mask = 0xC0;
    ASSERT_EQ(field.StoreText("On"), FieldResult::kOk);

    EXPECT_EQ(first[0], 0x00);
    EXPECT_EQ(first[1], 0x03);
    EXPECT_EQ(second[0], 0xC0);
    EXPECT_EQ(second[1], 0x00);
}

}  // namespace
}  // namespace quendal::testing
