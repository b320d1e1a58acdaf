// SignallingEditor: binding and storing the fields of a signalling-system record by field
// identifier, on each radio kind's configuration.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "radios/editors/signalling_editor.h"
#include "radios/radio_model.h"
#include "signalling_fixture.h"

namespace quendal::testing {
namespace {

// The kind picks the SignallingOverrides given to the editor. The cases show what depends on it:
// the repeater's type list is shorter, and the PTT bit is 0x40 in byte 7 on the portable but 0x02
// in byte 5 on the mobile and the repeater.
constexpr std::uint16_t kMobile = kMobileKind;
constexpr std::uint16_t kPortable = kPortableKind;
constexpr std::uint16_t kRepeater = kRepeaterKind;

class SignallingEditorTest : public SignallingFixture {};

// One store: bind the field, put a state into the control, store, then compare the whole record.
// The name becomes part of the test's name, so it must be unique in the suite and made of letters,
// digits and underscores.
struct StoreCase {
    const char* name;
    std::uint16_t kind;
    std::int16_t id;
    Control control;
    const char* typed;   // control text; nullptr for a check box
    int check;           // check box state
    const char* passed;  // the text given with the call
    // A fill of 0x00 shows bits set outside the field's mask, 0xFF shows bits cleared outside it.
    std::uint8_t fill;
    // Whole bytes after the store, not masks: SquelchOff starts from 0xFF and expects 0xFB, so bit
    // 2 goes and its seven neighbours stay. An empty list means that the store must leave the
    // record as it was.
    Patches changed;
};

// GoogleTest finds this overload through the parameter's namespace, so it has to stay beside
// StoreCase; without it a failure would print the struct as raw bytes.
void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base. The leading colons are needed, because plain testing would
// mean quendal::testing here.
class StoreTest : public SignallingEditorTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StoreTest, StoresUnderTheMaskFromTheBoundControl) {
    const StoreCase& c = GetParam();
    SignallingEditor editor(SignallingOverrides(c.kind));
    SystemRecord record(kMaxSystemEntryLength, c.fill);
    // Binding comes first for two reasons: the store looks up the control bound to the identifier,
    // and binding writes the record's current value into the control, which would overwrite
    // anything typed earlier.
    editor.InitSignallingField(c.id, c.control, record.entry());
    if (c.typed != nullptr) {
        Type(c.control, c.typed);
    } else {
        Of(c.control).check = c.check;
    }
    editor.StoreSignallingField(c.id, c.passed, record.entry());
    EXPECT_EQ(record.bytes(), Filled(kMaxSystemEntryLength, c.fill, c.changed));
}

// Times are stored as counts of a step: pretime 0.5 over 0.0165 is 30.3, stored as 30, and phone
// hang time 6.996 over 0.066 is 106. Access digits go two to a byte, high half first: * is B, # is
// C, A and B are D and E, D is 0, a dash is F, and the digit 0 is A, which also replaces missing
// or unknown characters. Thus #CD9ABxx becomes CA 09 DE AA. A generic byte's offset is its
// identifier less 29, so 91 is byte 62.
INSTANTIATE_TEST_SUITE_P(
    Fields, StoreTest,
    ::testing::Values(
        StoreCase{"TypeFromItsList", kPortable, 2, kCombo, "DTMF/PHONE", 0, "", 0x00, {{0, 0x29}}},
        StoreCase{"TypeNotListedTakesGeneric",
                  kPortable,
                  2,
                  kCombo,
                  "dtmf/phone",
                  0,
                  "",
                  0x00,
                  {{0, 0x2D}}},
        StoreCase{"RepeaterTypeOutsideItsList",
                  kRepeater,
                  2,
                  kCombo,
                  "DTMF/PHONE",
                  0,
                  "",
                  0x00,
                  {{0, 0x2D}}},
        StoreCase{"RepeaterZvrk", kRepeater, 2, kCombo, "ZVRK", 0, "", 0x00, {{0, 0x2B}}},
        StoreCase{"AccessDigitsMissingOnesAreZero",
                  kPortable,
                  3,
                  kText,
                  "*1",
                  0,
                  "",
                  0x00,
                  {{8, 0xB1}, {9, 0xAA}, {10, 0xAA}, {11, 0xAA}}},
        StoreCase{"AccessDigitsWithEmptyPositions",
                  kPortable,
                  3,
                  kText,
                  "*1------",
                  0,
                  "",
                  0x00,
                  {{8, 0xB1}, {9, 0xFF}, {10, 0xFF}, {11, 0xFF}}},
        StoreCase{"DeaccessDigitsHaveNoC",
                  kPortable,
                  4,
                  kText,
                  "#CD9ABxx",
                  0,
                  "",
                  0x00,
                  {{12, 0xCA}, {13, 0x09}, {14, 0xDE}, {15, 0xAA}}},
        StoreCase{"CallFormat", kPortable, 10, kCombo, "A-B/A-D/C-D", 0, "", 0x00, {{16, 8}}},
        StoreCase{"CallFormatNotListed", kPortable, 10, kCombo, "A-B/A-E", 0, "", 0x00, {{16, 3}}},
        StoreCase{"SquelchOn", kPortable, 11, kCheck, nullptr, 1, "", 0x00, {{5, 0x04}}},
        StoreCase{"SquelchOff", kPortable, 11, kCheck, nullptr, 0, "", 0xFF, {{5, 0xFB}}},
        StoreCase{"PortablePttInByte7", kPortable, 12, kCheck, nullptr, 1, "", 0x00, {{7, 0x40}}},
        StoreCase{"MobilePttInByte5", kMobile, 12, kCheck, nullptr, 1, "", 0x00, {{5, 0x02}}},
        StoreCase{"RepeaterPttInByte5", kRepeater, 12, kCheck, nullptr, 0, "", 0xFF, {{5, 0xFD}}},
        StoreCase{"CallTypeFromTheCombo",
                  kPortable,
                  13,
                  kCombo,
                  "Call Alert w/ Voice",
                  0,
                  "",
                  0xFF,
                  {{6, 0xF1}}},
        StoreCase{"CallTypeNotListed", kPortable, 13, kCombo, "Alert", 0, "", 0xFF, {{6, 0xF2}}},
        StoreCase{"AlarmTextWinsOverTheCombo",
                  kPortable,
                  13,
                  kCombo,
                  "Call Alert",
                  0,
                  "SelCall & Alarm",
                  0xFF,
                  {{6, 0xF2}}},
        StoreCase{"AlarmTextCallAlert",
                  kPortable,
                  13,
                  kCombo,
                  "Voice SelCall",
                  0,
                  "Call Alert & Alarm",
                  0xFF,
                  {{6, 0xF0}}},
        StoreCase{"AlarmTextWithVoice",
                  kMobile,
                  13,
                  kCombo,
                  "Voice SelCall",
                  0,
                  "Call Alert w/ Voice & Alarm",
                  0x00,
                  {{6, 0x01}}},
        StoreCase{"Knockdown", kRepeater, 14, kCheck, nullptr, 1, "", 0x00, {{18, 0x80}}},
        StoreCase{"HornSelectable", kMobile, 15, kCombo, "Selectable", 0, "", 0x00, {{7, 0x40}}},
        StoreCase{"HornNo", kMobile, 15, kCombo, "No", 0, "", 0xFF, {{7, 0x9F}}},
        StoreCase{"HornDelay", kMobile, 16, kCombo, "15.0", 0, "", 0x00, {{7, 0x03}}},
        StoreCase{"HornDuration", kRepeater, 17, kCombo, "5.0", 0, "", 0xFF, {{7, 0xE7}}},
        StoreCase{"Sidetone", kPortable, 21, kCheck, nullptr, 1, "", 0x00, {{5, 0x40}}},
        StoreCase{"ShortSidetone", kPortable, 22, kCheck, nullptr, 1, "", 0x00, {{5, 0x20}}},
        StoreCase{"Pretime", kPortable, 23, kText, "0.5", 0, "", 0x00, {{3, 30}}},
        StoreCase{"EmptyPretimeIsItsDefault", kPortable, 23, kText, "", 0, "", 0x00, {{3, 30}}},
        StoreCase{"ToneDuration", kPortable, 24, kText, "297", 0, "", 0x00, {{16, 18}}},
        StoreCase{"ToneInterval", kPortable, 25, kText, "66.0", 0, "", 0x00, {{17, 4}}},
        StoreCase{"HoldTime", kPortable, 26, kText, "1006.5", 0, "", 0x00, {{18, 61}}},
        StoreCase{"PauseDuration", kPortable, 27, kText, "2.0", 0, "", 0x00, {{2, 121}}},
        StoreCase{"AutoMonitor", kPortable, 28, kCheck, nullptr, 1, "", 0x00, {{19, 0x80}}},
        StoreCase{"BclOff", kPortable, 29, kCheck, nullptr, 0, "", 0xFF, {{19, 0xEF}}},
        StoreCase{"PhoneHangTime", kPortable, 92, kText, "6.996", 0, "", 0x00, {{20, 106}}},
        StoreCase{"AlertToneReset", kPortable, 93, kCheck, nullptr, 1, "", 0x00, {{6, 0x40}}},
        StoreCase{"ConversationReset", kPortable, 94, kCheck, nullptr, 1, "", 0x00, {{6, 0x80}}},
        StoreCase{"QyRequired", kPortable, 95, kCheck, nullptr, 1, "", 0x00, {{5, 0x08}}},
        StoreCase{
            "ToneARangeZero", kPortable, 6, kText, "1000.0", 0, "", 0x00, {{8, 0x24}, {9, 0x0B}}},
        StoreCase{
            "ToneDRangeOne", kMobile, 9, kText, "1500.0", 0, "", 0x00, {{14, 0x1B}, {15, 0x8B}}},
        // Generic bytes store the text given, not the control's.
        StoreCase{
            "GenericByteFromThePassedText", kPortable, 35, kText, "00", 0, "1E", 0x00, {{6, 0x1E}}},
        StoreCase{
            "GenericByteLowerCaseIsZero", kPortable, 35, kText, "1E", 0, "ff", 0xFF, {{6, 0x00}}},
        StoreCase{"GenericByteMissingDigit", kPortable, 30, kText, "", 0, "A", 0xFF, {{1, 0xA0}}},
        StoreCase{"LastGenericByte", kPortable, 91, kText, "", 0, "7F", 0x00, {{62, 0x7F}}},
        // Identifiers without a field change nothing.
        StoreCase{"Id5", kPortable, 5, kText, "12", 0, "12", 0x00, {}},
        StoreCase{"Id18", kPortable, 18, kCheck, nullptr, 1, "", 0x00, {}},
        StoreCase{"Id1", kPortable, 1, kText, "ZVRK", 0, "", 0x00, {}},
        StoreCase{"Id96", kPortable, 96, kCheck, nullptr, 1, "", 0x00, {}},
        StoreCase{"IdMinus1", kPortable, -1, kText, "1E", 0, "1E", 0x00, {}},
        StoreCase{"Id32767", kPortable, 32767, kText, "1E", 0, "1E", 0x00, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShowCase {
    const char* name;
    std::uint16_t kind;
    std::int16_t id;
    Control control;
    Patches bytes;  // on a record of zeros
    // For a check box this is the caption, which binding writes as well.
    const char* text;
    int check;  // -1: not a check box
    std::vector<std::string> list;
};

void PrintTo(const ShowCase& c, std::ostream* os) {
    *os << c.name;
}

class ShowTest : public SignallingEditorTest, public ::testing::WithParamInterface<ShowCase> {};

// Covers the other direction: binding alone must bring the record's value into the control, fill
// the list and remember the control, without a store.
TEST_P(ShowTest, ShowsTheRecordsValue) {
    const ShowCase& c = GetParam();
    SignallingEditor editor(SignallingOverrides(c.kind));
    SystemRecord record(kMaxSystemEntryLength, 0x00);
    for (const auto& [offset, value] : c.bytes) {
        record.storage[offset] = value;
    }
    // Copied after the patches and before binding, so the later comparison proves that showing a
    // field does not write to the record.
    const Bytes before = record.bytes();
    editor.InitSignallingField(c.id, c.control, record.entry());
    EXPECT_EQ(Of(c.control).text, c.text);
    if (c.check >= 0) {
        EXPECT_EQ(Of(c.control).check, c.check);
    }
    EXPECT_EQ(Of(c.control).list, c.list);
    EXPECT_EQ(record.bytes(), before);
    EXPECT_EQ(editor.BoundWindow(c.id), c.control);
}

// In the order in which binding fills the list. The repeater offers just the first two, so its
// case spells out its own list.
const std::vector<std::string> kAllTypes{"ZVRK", "Generic", "HWK-5846", "DTMF/PHONE"};

// The access digits read back half by half: BF 12 DE 0A gives *, -, 1, 2, A, B, D, 0. A time is
// shown as the count times its step, so pretime 30 appears as 0.49500, not as the 0.5 that led to
// it. The call type uses the low half of byte 6, so F1 shows type 1. Type 0x29, DTMF/PHONE on a
// portable, shows as Generic on the repeater, whose list lacks it.
INSTANTIATE_TEST_SUITE_P(
    Fields, ShowTest,
    ::testing::Values(
        ShowCase{"Type", kPortable, 2, kCombo, {{0, 0x2E}}, "HWK-5846", -1, kAllTypes},
        ShowCase{
            "UnknownTypeShowsGeneric", kMobile, 2, kCombo, {{0, 0x31}}, "Generic", -1, kAllTypes},
        ShowCase{"RepeaterTypeList",
                 kRepeater,
                 2,
                 kCombo,
                 {{0, 0x29}},
                 "Generic",
                 -1,
                 {"ZVRK", "Generic"}},
        ShowCase{"AccessDigits",
                 kPortable,
                 3,
                 kText,
                 {{8, 0xBF}, {9, 0x12}, {10, 0xDE}, {11, 0x0A}},
                 "*-12ABD0",
                 -1,
                 {}},
        ShowCase{"ToneA", kPortable, 6, kText, {{8, 0x0D}, {9, 0x06}}, " 357.5", -1, {}},
        ShowCase{"CallType",
                 kPortable,
                 13,
                 kCombo,
                 {{6, 0xF1}},
                 "Call Alert w/ Voice",
                 -1,
                 {"Call Alert", "Call Alert w/ Voice", "Voice SelCall"}},
        ShowCase{
            "PortablePtt", kPortable, 12, kCheck, {{7, 0x40}}, "PTT Disabled Sig Squelch", 1, {}},
        ShowCase{"MobilePttIgnoresByte7",
                 kMobile,
                 12,
                 kCheck,
                 {{7, 0x40}},
                 "PTT Disabled Sig Squelch",
                 0,
                 {}},
        ShowCase{
            "RepeaterPtt", kRepeater, 12, kCheck, {{5, 0x02}}, "PTT Disabled Sig Squelch", 1, {}},
        ShowCase{"Bcl", kPortable, 29, kCheck, {{19, 0x10}}, "Do Not Override BCL", 1, {}},
        ShowCase{"Pretime", kPortable, 23, kText, {{3, 30}}, "0.49500", -1, {}},
        ShowCase{"HoldTime", kPortable, 26, kText, {{18, 61}}, "1006.50000", -1, {}},
        ShowCase{"GenericByte", kPortable, 35, kText, {{6, 0x1E}}, "1E", -1, {}},
        ShowCase{"LastGenericByte", kPortable, 91, kText, {{62, 0xC3}}, "C3", -1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignallingEditorTest, IdentifiersWithoutAFieldTouchNeitherControlNorRecord) {
    SignallingEditor editor;
    SystemRecord record(kMaxSystemEntryLength, 0x5A);
    Type(kText, "kept");
    // Identifiers from the gaps between the fields, from just past both ends of the table and from
    // the limits of int16_t, where an index computed from the identifier would leave the table.
    for (const std::int16_t id : {-32768, -1, 0, 1, 5, 18, 19, 20, 96, 32767}) {
        SCOPED_TRACE(id);
        host_.ClearLog();
        EXPECT_EQ(editor.InitSignallingField(id, kText, record.entry()), FieldResult::kOk);
        EXPECT_EQ(editor.StoreSignallingField(id, "1E", record.entry()), FieldResult::kOk);
        EXPECT_TRUE(host_.Log().empty());
        EXPECT_EQ(Of(kText).text, "kept");
    }
    EXPECT_EQ(record.bytes(), Filled(kMaxSystemEntryLength, 0x5A));
}

TEST_F(SignallingEditorTest, GenericBytesBehindTheEntryAreNeitherShownNorStored) {
    SignallingEditor editor(SignallingOverrides(kRepeater));
    // The entry has offsets 0 to 21, but the storage goes on to 63 bytes, so a write at byte 23
    // would land in memory that the test can inspect.
    SystemRecord record(22, 0x00);
    Type(kText, "kept");
    // Id 52 is byte 23, behind a 22-byte entry; id 50 is byte 21, its last.
    EXPECT_EQ(editor.InitSignallingField(52, kText, record.entry()), FieldResult::kOutsideRecord);
    EXPECT_EQ(Of(kText).text, "kept");
    EXPECT_EQ(editor.StoreSignallingField(52, "AB", record.entry()), FieldResult::kOutsideRecord);
    // Identifier 50 was never bound here: a generic byte takes the passed text and needs no
    // control.
    EXPECT_EQ(editor.StoreSignallingField(50, "AB", record.entry()), FieldResult::kOk);
    EXPECT_EQ(record.bytes(), Filled(22, 0x00, {{21, 0xAB}}));
    // bytes() stops at the end of the entry, so a write to byte 23 would go unseen without this
    // check.
    EXPECT_TRUE(record.behindUntouched());
}

// The index runs from 0 to 61 and stands for identifiers 30 to 91, which are bytes 1 to 62.
TEST_F(SignallingEditorTest, GenericByteIndexOutsideTheFieldsBindsNothing) {
    SignallingEditor editor;
    SystemRecord record;
    // Turned into identifiers, -1 and 62 would be 29 and 92, which are real fields next to the
    // range; hence the check of those two bindings below.
    for (const int index : {-1, 62, 32767}) {
        EXPECT_EQ(editor.SetGenericByte(index, kText, record.entry()), FieldResult::kNoEntry);
    }
    // Nothing bound to the identifiers beside the generic bytes.
    EXPECT_EQ(editor.BoundWindow(29), 0);
    EXPECT_EQ(editor.BoundWindow(92), 0);
    EXPECT_TRUE(host_.Log().empty());
    EXPECT_EQ(editor.SetGenericByte(61, kText, record.entry()), FieldResult::kOk);
    EXPECT_EQ(editor.BoundWindow(91), kText);
    EXPECT_EQ(Of(kText).text, "00");
}

// Each identifier keeps its own control, bound last for it.
TEST_F(SignallingEditorTest, StoreReadsTheControlBoundLastToThatIdentifier) {
    SignallingEditor editor;
    SystemRecord record;
    editor.InitSignallingField(11, kCheck, record.entry());
    editor.InitSignallingField(21, kOtherCheck, record.entry());
    // The two boxes hold opposite states, so reading the wrong one would give a different bit.
    // They are set after both bindings, which write the record's state into the boxes.
    Of(kCheck).check = 1;
    Of(kOtherCheck).check = 0;
    editor.StoreSignallingField(11, "", record.entry());
    EXPECT_EQ(record.storage[5], 0x04);
    editor.InitSignallingField(11, kOtherCheck, record.entry());
    // Binding has just ticked this box, because bit 2 is set in the record, so it is cleared again
    // here. If the store still read the first box, which is ticked, byte 5 would stay 0x04.
    Of(kOtherCheck).check = 0;
    Of(kCheck).check = 1;
    editor.StoreSignallingField(11, "", record.entry());
    EXPECT_EQ(record.storage[5], 0x00);
}

}  // namespace
}  // namespace quendal::testing
