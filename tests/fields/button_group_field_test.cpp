/*
 * Runs one ButtonGroupField operation per table row and compares everything it could have touched:
 * the result, the record bytes, the current index, the check states, the visibility and the
 * messages sent. A row supplies the starting byte and check states, and the test body binds the
 * field either to a frame of four option buttons or to a single check box. The byte under test
 * sits between two neighbours, and the index starts at a value no row can produce, so stray writes
 * and missing ones both show. Small helpers build the expected message lists, whose order matters
 * because they are compared element by element. A separate test at the end covers a code that is
 * wider than its mask.
 */
#include "codeplug/fields/button_group_field.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "codeplug/fields/field_bits.h"
#include "field_fixture.h"

namespace quendal::testing {
namespace {

constexpr platform::Hwnd kFrame = 10;
// The position in this array is the button's index, and it lines up with the frame's codes and
// captions: button 13 is index 2, with code 0x20 and caption "C".
constexpr platform::Hwnd kButtons[] = {11, 12, 13, 14};
constexpr platform::Hwnd kCheckBox = 20;

// A frame of four option buttons under mask 0x30, code 0x10 at indexes 1 and 3; a check box
// under mask 0x08.
constexpr std::uint8_t kFrameCodes[] = {0x00, 0x10, 0x20, 0x10};
constexpr const char* kFrameCaptions[] = {"A", "B", "C", "D"};
// A check box has one window but two codes, index 0 for unchecked and index 1 for checked, which
// is why its rows use a count of 2.
constexpr std::uint8_t kBoxCodes[] = {0x00, 0x08};
constexpr const char* kBoxCaptions[] = {"Scan"};
// In binary 1100 0101, so bits 0x30 and 0x08 are free for the codes. Bit 0x02 is clear as well, so
// a store that sets an unrelated bit is caught just like one that clears one.
constexpr std::uint8_t kOther = 0xC5;  // bits outside both masks
// Outside the index range of both the frame and the check box, so finding 9 afterwards proves that
// the operation did not assign the index.
constexpr std::int16_t kUnset = 9;     // currentIndex before the operation

enum class Op { kShow, kStoreFromControl, kStoreDefault, kSelectByValue };

// The rows fill this aggregate by position, so a new or moved member shifts the meaning of the
// values in every row.
struct ButtonCase {
    const char* name;
    Op op;
    bool frame;
    // For the frame this is the number of buttons in use, for the check box the number of codes.
    std::int16_t count;
    std::uint16_t value;  // for SelectByValue
    std::uint8_t byteIn;
    std::vector<int> checksIn;  // the four buttons, or the check box
    std::uint8_t byteOut;
    std::int16_t indexOut;
    std::vector<int> checksOut;
    bool visibleOut;
    std::vector<Sent> log;  // for a frame without the child walk (see below)
    // Last and defaulted, so that only the rows expecting a failure need to spell it out.
    FieldResult result = FieldResult::kOk;
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonGroupFieldTest : public FieldFixture, public ::testing::WithParamInterface<ButtonCase> {
protected:
    // Both kinds of control exist in every case, and the row's frame flag decides which one the
    // field is bound to.
    void SetUp() override {
        FieldFixture::SetUp();
        host_.Create(kFrame, platform::ControlKind::Frame);
        for (const platform::Hwnd button : kButtons) {
            // The buttons are made children of the frame, in index order, because the field is
            // given only the frame's window and has to reach them through it.
            host_.Create(button, platform::ControlKind::OptionButton, kFrame);
        }
        host_.Create(kCheckBox, platform::ControlKind::CheckBox);
    }

    // The order returned here is the order in which checksIn and checksOut are read.
    std::vector<platform::Hwnd> Controls(bool frame) const {
        if (frame) {
            return {std::begin(kButtons), std::end(kButtons)};
        }
        return {kCheckBox};
    }

    // The frame's child walk (first child, next sibling), and the unchecking of the other
    // option buttons that the platform does itself when one is checked, are left out.
    std::vector<Sent> FrameLog() const {
        // Works on a copy of the log. Dropping the messages with a zero wparam would also hide an
        // uncheck sent by the field itself, so the final check states are what prove that the
        // other buttons ended up unchecked. The check box rows use the full log, since an uncheck
        // is an expected message there.
        std::vector<Sent> log = Log();
        std::erase_if(log, [](const Sent& s) {
            return s.message == platform::kMsgGetFirstChild ||
                   s.message == platform::kMsgGetNextSibling ||
                   (s.message == platform::kMsgButtonSetCheck && s.wparam == 0);
        });
        return log;
    }
};

TEST_P(ButtonGroupFieldTest, MovesTheCodeBetweenRecordAndButtons) {
    const ButtonCase& c = GetParam();
    const std::vector<platform::Hwnd> controls = Controls(c.frame);
    // Stops the test before the loop below could index past the end of a row that lists too few
    // states.
    ASSERT_EQ(c.checksIn.size(), controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Set directly on the host's control and not through a message, so that the expected logs
        // hold only what the operation causes.
        host_.Find(controls[i])->check = c.checksIn[i];
    }
    // The field is bound to offset 1, so 0x11 and 0x22 reveal a write that lands one byte too
    // early or too late.
    SetRecord({0x11, c.byteIn, 0x22});

    ButtonGroupField field;
    if (c.frame) {
        field.codes = kFrameCodes;
        field.captions = kFrameCaptions;
        field.displayKind = ButtonGroupField::kFrame;
        field.window = kFrame;
        field.mask = 0x30;
        // Index 2 has code 0x20. Show falls back to it for an unknown code, and StoreDefault
        // writes its code.
        field.defaultIndex = 2;
    } else {
        // The display kind and the default index are left at the class defaults here, so the check
        // box rows also depend on those defaults.
        field.codes = kBoxCodes;
        field.captions = kBoxCaptions;
        field.window = kCheckBox;
        field.mask = 0x08;
    }
    field.count = c.count;
    // Must be set before the operation runs, since several rows expect to find it unchanged.
    field.currentIndex = kUnset;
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
        case Op::kStoreDefault:
            result = field.StoreDefault();
            break;
        case Op::kSelectByValue:
            result = field.SelectByValue(c.value);
            break;
    }

    EXPECT_STREQ(Name(result), Name(c.result));
    EXPECT_EQ(Bytes(), (std::vector<std::uint8_t>{0x11, c.byteOut, 0x22}));
    EXPECT_EQ(field.currentIndex, c.indexOut);
    // Read straight from the host after the operation, so the checks of all the controls are
    // compared, including buttons beyond the row's count.
    std::vector<int> checks;
    for (const platform::Hwnd control : controls) {
        checks.push_back(host_.Find(control)->check);
    }
    EXPECT_EQ(checks, c.checksOut);
    // The window is the frame itself in the frame rows, so the visibility of the single buttons is
    // not compared.
    EXPECT_EQ(host_.Find(field.window)->visible, c.visibleOut);
    // Compares order and number as well as content, so one extra or repeated message fails the
    // row.
    EXPECT_EQ(c.frame ? FrameLog() : Log(), c.log);
}

// Showing the frame is expected to set one caption per button, in index order.
std::vector<Sent> Captions() {
    std::vector<Sent> log;
    for (std::size_t i = 0; i < 4; ++i) {
        log.push_back(msg::SetText(kButtons[i], kFrameCaptions[i]));
    }
    return log;
}

// n is how many buttons are asked before the search ends. With the third button checked it is 3,
// because the search stops at the first match; with none checked it equals the count.
std::vector<Sent> GetChecks(std::size_t n) {
    std::vector<Sent> log;
    for (std::size_t i = 0; i < n; ++i) {
        log.push_back(msg::GetCheck(kButtons[i]));
    }
    return log;
}

// The check message is expected right after the checked button's own caption and before the next
// one. For index 2 the list is: text A, text B, text C, check button 13, text D.
std::vector<Sent> CaptionsCheckingAfter(std::size_t checked) {
    std::vector<Sent> log = Captions();
    // Captions holds one message per button, so position checked + 1 is just behind that button's
    // text. For index 3 this is the end of the list, which insert accepts.
    log.insert(log.begin() + static_cast<std::ptrdiff_t>(checked) + 1,
               msg::SetCheck(kButtons[checked], 1));
    return log;
}

// In the frame rows the code is the byte under mask 0x30. Byte 0xD5 gives 0x10, found at indexes 1
// and 3, and the later one wins. Byte 0xF5 gives 0x30, which has no button, so the default is
// checked while the byte stays as it was. Storing index 2 into 0xF5 clears the masked bits and
// sets 0x20, giving 0xE5. A check state of 2 does not count for an option button but does for the
// check box. SelectByValue and StoreDefault change the record without sending a message, and
// StoreDefault also leaves the index alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonGroupFieldTest,
    ::testing::Values(ButtonCase{"FrameChecksTheLastIndexOfADuplicatedCode",
                                 Op::kShow,
                                 true,
                                 4,
                                 0,
                                 kOther | 0x10,
                                 {1, 0, 0, 0},
                                 kOther | 0x10,
                                 3,
                                 {0, 0, 0, 1},
                                 true,
                                 CaptionsCheckingAfter(3)},
                      ButtonCase{"FrameChecksTheDefaultForAnUnknownCode",
                                 Op::kShow,
                                 true,
                                 4,
                                 0,
                                 kOther | 0x30,
                                 {0, 0, 0, 0},
                                 kOther | 0x30,
                                 2,
                                 {0, 0, 1, 0},
                                 true,
                                 CaptionsCheckingAfter(2)},
                      ButtonCase{"CountZeroHidesTheFrameAndLoadsNothing",
                                 Op::kShow,
                                 true,
                                 0,
                                 0,
                                 kOther | 0x10,
                                 {0, 1, 0, 0},
                                 kOther | 0x10,
                                 kUnset,
                                 {0, 1, 0, 0},
                                 false,
                                 {msg::Show(kFrame, false)}},
                      ButtonCase{"ThirdOfFourCheckedStoresItsCode",
                                 Op::kStoreFromControl,
                                 true,
                                 4,
                                 0,
                                 kOther | 0x30,
                                 {0, 0, 1, 0},
                                 kOther | 0x20,
                                 2,
                                 {0, 0, 1, 0},
                                 true,
                                 GetChecks(3)},
                      ButtonCase{"OnlyAnAnswerOfExactlyOneCounts",
                                 Op::kStoreFromControl,
                                 true,
                                 4,
                                 0,
                                 kOther,
                                 {0, 2, 0, 1},
                                 kOther | 0x10,
                                 3,
                                 {0, 2, 0, 1},
                                 true,
                                 GetChecks(4)},
                      ButtonCase{"NoCheckedButtonLeavesTheRecordUnchanged",
                                 Op::kStoreFromControl,
                                 true,
                                 4,
                                 0,
                                 kOther | 0x20,
                                 {0, 2, 0, 0},
                                 kOther | 0x20,
                                 kUnset,
                                 {0, 2, 0, 0},
                                 true,
                                 GetChecks(4),
                                 FieldResult::kNothingChecked},
                      ButtonCase{"OnlyTheFirstCountButtonsAreAsked",
                                 Op::kStoreFromControl,
                                 true,
                                 3,
                                 0,
                                 kOther | 0x20,
                                 {0, 0, 0, 1},
                                 kOther | 0x20,
                                 kUnset,
                                 {0, 0, 0, 1},
                                 true,
                                 GetChecks(3),
                                 FieldResult::kNothingChecked},
                      ButtonCase{"SelectByValueStoresTheCodeOfTheValuesIndex",
                                 Op::kSelectByValue,
                                 true,
                                 4,
                                 2,
                                 kOther,
                                 {0, 0, 0, 0},
                                 kOther | 0x20,
                                 2,
                                 {0, 0, 0, 0},
                                 true,
                                 {}},
                      ButtonCase{"SelectByAnUnknownValueTakesIndexZero",
                                 Op::kSelectByValue,
                                 true,
                                 4,
                                 7,
                                 kOther | 0x30,
                                 {0, 0, 0, 0},
                                 kOther,
                                 0,
                                 {0, 0, 0, 0},
                                 true,
                                 {}},
                      ButtonCase{"StoreDefaultKeepsTheCurrentIndex",
                                 Op::kStoreDefault,
                                 true,
                                 4,
                                 0,
                                 kOther,
                                 {0, 0, 0, 0},
                                 kOther | 0x20,
                                 kUnset,
                                 {0, 0, 0, 0},
                                 true,
                                 {}},
                      ButtonCase{"CheckBoxShowsItsCaptionAndCheck",
                                 Op::kShow,
                                 false,
                                 2,
                                 0,
                                 kOther | 0x08,
                                 {0},
                                 kOther | 0x08,
                                 1,
                                 {1},
                                 true,
                                 {msg::SetText(kCheckBox, "Scan"), msg::SetCheck(kCheckBox, 1)}},
                      ButtonCase{"CheckBoxIsUncheckedForIndexZero",
                                 Op::kShow,
                                 false,
                                 2,
                                 0,
                                 kOther,
                                 {1},
                                 kOther,
                                 0,
                                 {0},
                                 true,
                                 {msg::SetText(kCheckBox, "Scan"), msg::SetCheck(kCheckBox, 0)}},
                      ButtonCase{"IndeterminateCheckBoxCountsAsChecked",
                                 Op::kStoreFromControl,
                                 false,
                                 2,
                                 0,
                                 kOther,
                                 {2},
                                 kOther | 0x08,
                                 1,
                                 {2},
                                 true,
                                 {msg::GetCheck(kCheckBox)}},
                      ButtonCase{"UncheckedCheckBoxStoresCodeZero",
                                 Op::kStoreFromControl,
                                 false,
                                 2,
                                 0,
                                 0xFF,
                                 {0},
                                 0xF7,
                                 0,
                                 {0},
                                 true,
                                 {msg::GetCheck(kCheckBox)}}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

// Without the masking, a code of 0xFF would overwrite the neighbouring settings in the same byte.
// Here 0xFF under mask 0x08 leaves 0x08, and the other seven bits must stay clear.
TEST(ButtonGroupFieldBitsTest, ACodeBeyondItsMaskSetsOnlyTheMaskedBits) {
    ByteRecord record(1);
    record[0] = 0x00;
    constexpr std::uint8_t kWide[] = {0x00, 0xFF};
    ButtonGroupField field;
    field.codes = kWide;
    field.mask = 0x08;
    // The field works on the bytes of the local record, so the result can be read from there
    // afterwards. The offset is left at its default, and the expectation below relies on that
    // being the first byte.
    field.record = RecordBytes(record);

    // An assertion that stops the test, because the byte says nothing about masking if the store
    // was refused.
    ASSERT_EQ(field.SelectByValue(1), FieldResult::kOk);
    EXPECT_EQ(record[0], 0x08);
}

}  // namespace
}  // namespace quendal::testing
