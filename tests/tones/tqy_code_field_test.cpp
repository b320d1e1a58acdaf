/*
 * Checks how the text typed for a tone becomes a word and, for receive, a flag bit in a record,
 * and how a word becomes text again. Each store row makes a full circle: one field turns text into
 * bytes, then a second field turns those bytes into text. A word stands for a tone only together
 * with a direction and the global ReferenceClock, so the clock must be the same for both halves.
 * The remaining tests fix the message boxes, the order of the control's messages, the replacement
 * of a zero word and the search through the whole table.
 */
#include "codeplug/tqy_code_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tone_fixture.h"

namespace quendal::testing {
namespace {

// The clock changes the word of a tone: 67.0 on receive is 0x1CF7 with this clock and 0x1E9C with
// the repeater's.
constexpr double kStandard = kStandardReferenceClock;
constexpr double kRepeater = kRepeaterReferenceClock;
constexpr std::int16_t kRx = TqyCodeField::kReceive;
constexpr std::int16_t kTx = TqyCodeField::kTransmit;

// A mode record: the receive word at bytes 7 and 8, the transmit word at 9 and 10, the receive
// tone's flag in byte 11 under mask 0x08.
constexpr std::uint16_t kRxOffset = 7;
constexpr std::uint16_t kTxOffset = 9;
constexpr std::uint16_t kFlagOffset = 11;
constexpr std::uint8_t kFlagMask = 0x08;
// This value and the next differ only in bit 0x08. The other bits that are set must survive every
// change of the flag.
constexpr std::uint8_t kFlagSet = 0xAA;
constexpr std::uint8_t kFlagClear = 0xA2;

// These are the captions of the two boxes. The first appears for a tone outside 60.0 to 254.2 and
// for text that reads as no number, the second for a tone whose word reads back as a different
// one.
const char* const kRange = "Invalid TQY Code";
const char* const kResolution = "Error storing value";

// The two words start as EE EE and DD DD, so a comparison of the whole record exposes a store that
// lands in the other direction's word. The flag byte is the last one inside the length.
std::vector<std::uint8_t> ModeRecord(std::uint8_t flags) {
    return {0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0xEE, 0xEE, 0xDD, 0xDD, flags};
}

// The flag's place is set for transmit as well, which lets the transmit rows prove that their
// stores leave it alone.
TqyCodeField Bound(std::span<std::uint8_t> record, std::int16_t direction) {
    TqyCodeField field;
    field.window = kControl;
    field.record = record;
    field.offset = direction == kRx ? kRxOffset : kTxOffset;
    field.direction = direction;
    field.flagOffset = kFlagOffset;
    field.flagMask = kFlagMask;
    return field;
}

class TqyCodeFieldTest : public ToneFixture {};

// One row describes a store and then a load of the word it wrote, both with the same clock and
// direction.
struct TqyCase {
    const char* name;
    double clock;
    std::int16_t direction;
    std::string typed;
    std::uint16_t word;
    // On receive the tone decides the flag, whatever it was before. On transmit this value and the
    // next are equal.
    std::uint8_t flagsIn;
    std::uint8_t flagsOut;
    std::string stored;  // the combo box's text after the store
    // The captions are listed in the order the boxes appear; an empty list means that the store
    // was silent.
    std::vector<std::string> boxes;
    std::string shown;  // the combo box's text after showing the stored word
};

void PrintTo(const TqyCase& c, std::ostream* os) {
    *os << c.name;
}

class TqyStoreTest : public ToneFixture, public ::testing::WithParamInterface<TqyCase> {};

TEST_P(TqyStoreTest, TypedTextGivesWordFlagAndShownText) {
    const TqyCase& c = GetParam();
    // This has to precede the store and stay unchanged for the load, as the record does not say
    // which clock made its word. The fixture restores the old value afterwards.
    ReferenceClock = c.clock;
    // The span looks into the fixture's record, and both fields below share it. Another SetRecord
    // in between would replace that record.
    const std::span<std::uint8_t> record = SetRecord(ModeRecord(c.flagsIn));
    Type(c.typed);

    TqyCodeField field = Bound(record, c.direction);
    EXPECT_STREQ(Name(field.StoreFromControl()), Name(FieldResult::kOk));

    // Only the bound word and the flag byte are changed in the expectation, so the other
    // direction's word and the leading bytes are checked too.
    std::vector<std::uint8_t> expected = ModeRecord(c.flagsOut);
    expected[field.offset] = static_cast<std::uint8_t>(c.word >> 8);
    expected[field.offset + 1u] = static_cast<std::uint8_t>(c.word & 0xFF);
    EXPECT_EQ(Bytes(), expected);
    EXPECT_EQ(Spare(), kSpare);
    EXPECT_EQ(Control().text, c.stored);
    EXPECT_EQ(BoxCaptions(), c.boxes);

    // The store's boxes are dropped here so that the last check speaks for the load alone.
    boxes_.clear();
    // A new field carries nothing over from the store, so the text it shows has to come from the
    // bytes and the clock.
    TqyCodeField shower = Bound(record, c.direction);
    EXPECT_STREQ(Name(shower.ShowTqyField()), Name(FieldResult::kOk));
    EXPECT_EQ(Control().text, c.shown);
    // The load also leaves its text in this buffer, which is shared and not a member of the field.
    EXPECT_STREQ(ToneTextBuffer.data(), c.shown.c_str());
    // Showing a word other than zero writes nothing, not even the flag.
    EXPECT_EQ(Bytes(), expected);
    EXPECT_TRUE(boxes_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TqyStoreTest,
    ::testing::Values(
        TqyCase{"ReceiveCode",
                kStandard,
                kRx,
                "XZ",
                0x1CF7,
                kFlagClear,
                kFlagSet,
                "67.0 XZ",
                {},
                "67.0 XZ"},
        TqyCase{"ReceiveTone",
                kStandard,
                kRx,
                "67.0",
                0x1CF7,
                kFlagClear,
                kFlagSet,
                "67.0 XZ",
                {},
                "67.0 XZ"},
        TqyCase{"CodeMatchesTheFirstTwoCharacters",
                kStandard,
                kRx,
                "1A 103.5",
                0x12C0,
                kFlagClear,
                kFlagSet,
                "103.5 1A",
                {},
                "103.5 1A"},
        TqyCase{"BlanksAreCut",
                kStandard,
                kRx,
                "  1A  ",
                0x12C0,
                kFlagClear,
                kFlagSet,
                "103.5 1A",
                {},
                "103.5 1A"},
        TqyCase{"ToneOutsideTheTableClearsTheFlag",
                kStandard,
                kRx,
                "100.5",
                4943,
                kFlagSet,
                kFlagClear,
                "100.5",
                {},
                "100.5 "},
        TqyCase{"FlagZeroRowClearsTheFlag",
                kStandard,
                kRx,
                "118.8",
                0x1056,
                kFlagSet,
                kFlagClear,
                "118.8 2B",
                {},
                "118.8 2B"},
        TqyCase{"FlagOneRowSetsTheFlag",
                kStandard,
                kRx,
                "114.8",
                0x10E8,
                kFlagClear,
                kFlagSet,
                "114.8 2A",
                {},
                "114.8 2A"},
        TqyCase{"ReceiveUnrepresentableTone",
                kStandard,
                kRx,
                "226.9",
                0x088E,
                kFlagSet,
                kFlagClear,
                "226.8",
                {kResolution},
                "226.8 "},
        TqyCase{
            "LowestTone", kStandard, kRx, "60", 0x2058, kFlagSet, kFlagClear, "60.0", {}, "60.0 "},
        TqyCase{"BelowTheRange",
                kStandard,
                kRx,
                "59.9",
                0x2058,
                kFlagSet,
                kFlagClear,
                "60.0",
                {kRange},
                "60.0 "},
        TqyCase{"AboveTheRange",
                kStandard,
                kRx,
                "300",
                0x07A2,
                kFlagSet,
                kFlagClear,
                "254.2",
                {kRange},
                "254.2 "},
        TqyCase{"LowerCaseCodeIsNoNumber",
                kStandard,
                kRx,
                "xz",
                0x2058,
                kFlagSet,
                kFlagClear,
                "60.0",
                {kRange},
                "60.0 "},
        TqyCase{"EmptyText",
                kStandard,
                kRx,
                "",
                0x2058,
                kFlagSet,
                kFlagClear,
                "60.0",
                {kRange},
                "60.0 "},
        TqyCase{"BlankRow",
                kStandard,
                kRx,
                "Blank",
                0x2058,
                kFlagSet,
                kFlagClear,
                "60.0",
                {kRange},
                "60.0 "},
        // A negative or non-finite number reads as no number, so 1e999 gives 60.0, not 254.2.
        TqyCase{"NegativeIsNoNumber",
                kStandard,
                kRx,
                "-5",
                0x2058,
                kFlagSet,
                kFlagClear,
                "60.0",
                {kRange},
                "60.0 "},
        TqyCase{"InfIsNoNumber",
                kStandard,
                kRx,
                "INF",
                0x2058,
                kFlagSet,
                kFlagClear,
                "60.0",
                {kRange},
                "60.0 "},
        TqyCase{"NanIsNoNumber",
                kStandard,
                kRx,
                "NAN",
                0x2058,
                kFlagSet,
                kFlagClear,
                "60.0",
                {kRange},
                "60.0 "},
        TqyCase{"OverflowIsNoNumber",
                kStandard,
                kRx,
                "1e999",
                0x2058,
                kFlagSet,
                kFlagClear,
                "60.0",
                {kRange},
                "60.0 "},
        TqyCase{"TransmitTone",
                kStandard,
                kTx,
                "67.0",
                0x09A8,
                kFlagClear,
                kFlagClear,
                "67.0 XZ",
                {},
                "67.0 XZ"},
        TqyCase{"TransmitLeavesTheFlag",
                kStandard,
                kTx,
                "118.8",
                0x0572,
                kFlagSet,
                kFlagSet,
                "118.8 2B",
                {},
                "118.8 2B"},
        // 250.0 Hz has the word of row M7, so the table search finds it and no box appears.
        TqyCase{"TransmitToneSharingARowsWord",
                kStandard,
                kTx,
                "250.0",
                662,
                kFlagSet,
                kFlagSet,
                "250.3 M7",
                {},
                "250.3 M7"},
        TqyCase{"TransmitUnrepresentableTone",
                kStandard,
                kTx,
                "131.9",
                0x04E7,
                kFlagSet,
                kFlagSet,
                "132.0",
                {kResolution},
                "132.0 "},
        TqyCase{"TransmitHighestToneIsUnrepresentable",
                kStandard,
                kTx,
                "254.2",
                0x028B,
                kFlagSet,
                kFlagSet,
                "254.4",
                {kResolution},
                "254.4 "},
        TqyCase{"TransmitAboveTheRangeGivesBothBoxes",
                kStandard,
                kTx,
                "300",
                0x028B,
                kFlagSet,
                kFlagSet,
                "254.4",
                {kRange, kResolution},
                "254.4 "},
        TqyCase{"RepeaterReceiveTone",
                kRepeater,
                kRx,
                "67.0",
                0x1E9C,
                kFlagClear,
                kFlagSet,
                "67.0 XZ",
                {},
                "67.0 XZ"},
        TqyCase{"RepeaterReceiveUnrepresentableTone",
                kRepeater,
                kRx,
                "233.8",
                0x08C6,
                kFlagSet,
                kFlagClear,
                "233.7",
                {kResolution},
                "233.7 "},
        TqyCase{"RepeaterReceiveAboveTheRange",
                kRepeater,
                kRx,
                "300",
                0x0811,
                kFlagSet,
                kFlagClear,
                "254.2",
                {kRange},
                "254.2 "},
        TqyCase{"RepeaterTransmitTone",
                kRepeater,
                kTx,
                "67.0",
                0x0A34,
                kFlagSet,
                kFlagSet,
                "67.0 XZ",
                {},
                "67.0 XZ"},
        TqyCase{"RepeaterTransmitToneOutsideTheTable",
                kRepeater,
                kTx,
                "250.0",
                0x02BC,
                kFlagSet,
                kFlagSet,
                "250.0",
                {},
                "250.0 "},
        TqyCase{"RepeaterTransmitUnrepresentableTone",
                kRepeater,
                kTx,
                "135.5",
                0x050C,
                kFlagSet,
                kFlagSet,
                "135.4",
                {kResolution},
                "135.4 "},
        TqyCase{"RepeaterTransmitAboveTheRangeGivesBothBoxes",
                kRepeater,
                kTx,
                "300",
                0x02B0,
                kFlagSet,
                kFlagSet,
                "254.4",
                {kRange, kResolution},
                "254.4 "}),
    [](const ::testing::TestParamInfo<TqyCase>& info) { return info.param.name; });

// EncodeTqyText takes its text as an argument, so nothing is typed into the control. 300 on
// transmit raises two boxes and 226.9 on receive a third, and the order of the calls fixes the
// indices below.
TEST_F(TqyCodeFieldTest, BoxesCarryTheirTextsAndTitles) {
    const std::span<std::uint8_t> record = SetRecord(ModeRecord(kFlagClear));
    constexpr unsigned kStyle = platform::kMbOk | platform::kMbTaskModal | platform::kMbIconStop;

    TqyCodeField transmit = Bound(record, kTx);
    EXPECT_STREQ(Name(transmit.EncodeTqyText("300")), Name(FieldResult::kOk));
    TqyCodeField receive = Bound(record, kRx);
    EXPECT_STREQ(Name(receive.EncodeTqyText("226.9")), Name(FieldResult::kOk));

    // The lines below index three entries, so a wrong count must end the test here.
    ASSERT_EQ(boxes_.size(), 3u);
    EXPECT_EQ(boxes_[0].text,
              "TQY codes must lie in the range 60.0 to 254.2.  Using nearest valid code.");
    EXPECT_EQ(boxes_[0].caption, "Invalid TQY Code");
    // The box names 254.2, the tone after the range correction, and not the 300 that was passed
    // in.
    EXPECT_EQ(boxes_[1].text,
              "The radio's codeplug cannot contain the value 254.2 as the TQY's\rTX value.  Try "
              "another value or one of the predefined values in\rthe drop-down box. (Using "
              "nearest available value: 254.4)");
    EXPECT_EQ(boxes_[1].caption, "Error storing value");
    // Here the tone was in range, so the box names it as it was passed in, and the direction reads
    // RX instead of TX.
    EXPECT_EQ(boxes_[2].text,
              "The radio's codeplug cannot contain the value 226.9 as the TQY's\rRX value.  Try "
              "another value or one of the predefined values in\rthe drop-down box. (Using "
              "nearest available value: 226.8)");
    EXPECT_EQ(boxes_[2].caption, "Error storing value");
    for (const platform::MessageBoxRequest& box : boxes_) {
        EXPECT_EQ(box.style, kStyle);
    }
}

// The list texts: frequency, code and a trailing blank.
const std::vector<std::string> kListed = {
    "67.0 XZ ",  "69.3 WZ ",  "71.9 XA ",  "74.4 WA ",  "77.0 XB ",  "79.7 WB ",  "82.5 YZ ",
    "85.4 YA ",  "88.5 YB ",  "91.5 ZZ ",  "94.8 ZA ",  "97.4 ZB ",  "100.0 1Z ", "103.5 1A ",
    "107.2 1B ", "110.9 2Z ", "114.8 2A ", "118.8 2B ", "123.0 3Z ", "127.3 3A ", "131.8 3B ",
    "136.5 4Z ", "141.3 4A ", "146.2 4B ", "151.4 5Z ", "156.7 5A ", "162.2 5B ", "167.9 6Z ",
    "173.8 6A ", "179.9 6B ", "186.2 7Z ", "192.8 7A ", "203.5 M1 ", "206.5 8Z ", "210.7 M2 ",
    "218.1 M3 ", "225.7 M4 ", "229.1 9Z ", "233.6 M5 ", "241.8 M6 ", "250.3 M7 ", "254.1 0Z ",
};

// Builds the log expected of a load: the text messages come first, then one addition for each
// listed tone. `setTexts` is 1 for an ordinary word and 2 when a zero word is replaced.
std::vector<std::uint16_t> ShowMessages(std::size_t setTexts) {
    std::vector<std::uint16_t> messages(setTexts, platform::kMsgSetText);
    messages.insert(messages.end(), kListed.size(), platform::kMsgComboAddString);
    return messages;
}

// No clock is set here, so the expected word relies on ReferenceClock holding its standard value.
// The fixture's restore keeps tests that change the clock from disturbing this one.
TEST_F(TqyCodeFieldTest, ShowSetsTheTextThenAddsThePredefinedTones) {
    std::vector<std::uint8_t> bytes = ModeRecord(kFlagClear);
    // 0x1CF7 is the receive word of 67.0, stored high byte first.
    bytes[kRxOffset] = 0x1C;
    bytes[kRxOffset + 1] = 0xF7;
    TqyCodeField field = Bound(SetRecord(bytes), kRx);

    EXPECT_STREQ(Name(field.ShowTqyField()), Name(FieldResult::kOk));

    EXPECT_EQ(Messages(), ShowMessages(1)) << "the list is not cleared first";
    EXPECT_EQ(Control().text, "67.0 XZ");
    EXPECT_EQ(Control().list, kListed);
    // Row 0 of the table is not listed, so the index is one more than the place in the list: 67.0
    // is row 1 but list entry 0.
    EXPECT_EQ(field.currentIndex, 1);
    EXPECT_DOUBLE_EQ(field.toneValue, 67.0);
    // The flag stays clear although storing 67.0 on receive would set it, so a load does not bring
    // the flag into line with the word.
    EXPECT_EQ(Bytes(), bytes);
}

class TqyZeroWordTest : public ToneFixture, public ::testing::WithParamInterface<std::int16_t> {};

// A zero word is the case in which showing also writes: the 67.0 tone goes into the record before
// the list is filled.
TEST_P(TqyZeroWordTest, ShowingAZeroWordStoresThe67HzTone) {
    const std::int16_t direction = GetParam();
    const std::span<std::uint8_t> record = SetRecord(ModeRecord(kFlagClear));
    TqyCodeField field = Bound(record, direction);
    // ModeRecord fills the words with other bytes, so the zero is written afterwards, through the
    // span and straight into the fixture's record.
    record[field.offset] = 0x00;
    record[field.offset + 1u] = 0x00;

    EXPECT_STREQ(Name(field.ShowTqyField()), Name(FieldResult::kOk));

    // On receive the replacement behaves like a store of 67.0 and sets the flag. On transmit the
    // flag byte keeps its value.
    std::vector<std::uint8_t> expected = ModeRecord(direction == kRx ? kFlagSet : kFlagClear);
    const std::uint16_t word = direction == kRx ? 0x1CF7 : 0x09A8;
    expected[field.offset] = static_cast<std::uint8_t>(word >> 8);
    expected[field.offset + 1u] = static_cast<std::uint8_t>(word & 0xFF);
    EXPECT_EQ(Bytes(), expected);
    // The text is set twice, against once for an ordinary word, and both times before the list is
    // filled. No message reads the control, so the tone does not come from its text.
    EXPECT_EQ(Messages(), ShowMessages(2));
    EXPECT_EQ(Control().text, "67.0 XZ");
    EXPECT_EQ(field.currentIndex, 1);
    EXPECT_TRUE(boxes_.empty());
}

INSTANTIATE_TEST_SUITE_P(Directions, TqyZeroWordTest, ::testing::Values(kRx, kTx),
                         [](const ::testing::TestParamInfo<std::int16_t>& info) {
                             return info.param == kRx ? "Receive" : "Transmit";
                         });

struct ClockCase {
    const char* name;
    double clock;
    std::int16_t direction;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs the table checks for each pairing of clock and direction, because the words differ in all
// four: 67.0 gives 0x1CF7, 0x09A8, 0x1E9C and 0x0A34.
class TqyTableTest : public ToneFixture, public ::testing::WithParamInterface<ClockCase> {};

// Receive flags of rows 1 to 42.
constexpr std::string_view kFlags = "111111111111111110000000000001001100110011";

// Looks up each row by its frequency and then by its code. Different tones can round to one word,
// as 250.0 and 250.3 do on transmit with the standard clock; if two rows did so, one of them could
// be found as the other.
TEST_P(TqyTableTest, EveryPredefinedToneHasAWordOfItsOwn) {
    const ClockCase& c = GetParam();
    ReferenceClock = c.clock;
    const std::span<std::uint8_t> record = SetRecord(ModeRecord(kFlagClear));
    TqyCodeField field = Bound(record, c.direction);

    // Row 0 answers to a frequency of zero and has no tone of its own to check, so the loop starts
    // at row 1.
    EXPECT_EQ(field.FindTqyEntry(0.0), 0);
    // The row count includes row 0. A row added to the table needs a character in kFlags too, as
    // the receive check reads one for each row.
    for (std::int16_t row = 1; row < static_cast<std::int16_t>(kTqyToneRows); ++row) {
        const TqyToneRow& tone = TqyToneTable[static_cast<std::size_t>(row)];
        EXPECT_EQ(field.FindTqyEntry(tone.hz), row) << tone.code;
        // The record is not reset between rows, so a receive row has to clear the bit as well as
        // set it: 114.8 sets it, and the next row, 118.8, must clear it again.
        ASSERT_STREQ(Name(field.EncodeTqyText(tone.code)), Name(FieldResult::kOk));
        EXPECT_EQ(field.currentIndex, row) << tone.code;
        if (c.direction == kRx) {
            const bool flagged = (record[kFlagOffset] & kFlagMask) != 0;
            EXPECT_EQ(flagged, kFlags[static_cast<std::size_t>(row - 1)] == '1') << tone.code;
        }
    }
    // A tone that has a row raises no box with either clock, in either direction.
    EXPECT_TRUE(boxes_.empty());
}

INSTANTIATE_TEST_SUITE_P(Clocks, TqyTableTest,
                         ::testing::Values(ClockCase{"StandardReceive", kStandard, kRx},
                                           ClockCase{"StandardTransmit", kStandard, kTx},
                                           ClockCase{"RepeaterReceive", kRepeater, kRx},
                                           ClockCase{"RepeaterTransmit", kRepeater, kTx}),
                         [](const ::testing::TestParamInfo<ClockCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace quendal::testing
