/*
 * Describes the layout of a signalling record as constant rows, each giving an identifier's byte,
 * mask, choices and default. The base table combines named fields with one row per generic byte
 * and follows the portable; short override lists replace the rows that differ on a mobile or
 * repeater. A few further rows stay outside the table, because they have no identifier or share
 * one that is already taken. The same bytes serve several types, so which rows apply to a record
 * depends on the type code in byte 0.
 */
#include "radios/editors/signalling_fields.h"

#include <array>
#include <cstddef>

#include "radios/editors/field_rows.h"
#include "radios/radio_model.h"

namespace quendal {
namespace {

constexpr const char* kSquelchCaption[] = {"Signalling Squelch"};
constexpr const char* kPttCaption[] = {"PTT Disabled Sig Squelch"};
constexpr const char* kKnockdownCaption[] = {"ZVRK Repeater Knockdown"};
constexpr const char* kSidetoneCaption[] = {"Sidetone"};
constexpr const char* kShortSidetoneCaption[] = {"Short Sidetone"};
constexpr const char* kAutoMonitorCaption[] = {"Auto Monitor"};
constexpr const char* kBclCaption[] = {"Do Not Override BCL"};
constexpr const char* kAlertResetCaption[] = {"Auto Alert Tone Reset"};
constexpr const char* kConversationResetCaption[] = {"Auto Conversation Reset"};
constexpr const char* kQyCaption[] = {"QY/DQY Required"};

// The order matters: a repeater takes the first kRepeaterTypes entries, so "ZVRK" and "Generic"
// must stay in front, with kTypeCodes in step.
constexpr const char* kTypeTexts[] = {"ZVRK", "Generic", "HWK-5846", "DTMF/PHONE"};
constexpr std::uint8_t kTypeCodes[] = {kZvrkType, kGenericType, kHwkType, kDtmfType};
constexpr std::size_t kRepeaterTypes = 2;
// A list position, not a type code. It has to stay below kRepeaterTypes, since the shortened
// repeater list uses it too.
constexpr std::int16_t kGenericTypeIndex = 1;

constexpr const char* kCallFormatTexts[] = {
    "A-B",        "A-B/A-C",       "A-B/C-B",         "A-B/LongB",
    "A-B/LongC",  "A-B/A-C/LongC", "A-B/LongB/LongC", "A-B/A-C/LongB/LongC",
    "A-B/A-D/C-D"};
constexpr std::uint8_t kCallFormatCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};

constexpr const char* kCallTypeTexts[] = {"Call Alert", "Call Alert w/ Voice", "Voice SelCall"};
constexpr const char* kAlarmCallTypeTexts[] = {"Call Alert & Alarm", "Call Alert w/ Voice & Alarm",
                                               "SelCall & Alarm"};
// Shared by the plain and the alarm texts, so both lists need the same order and length.
constexpr std::uint8_t kCallTypeCodes[] = {0, 1, 2};

constexpr const char* kHornTexts[] = {"No", "Permanent", "Selectable"};
constexpr std::uint8_t kHornCodes[] = {0x00, 0x20, 0x40};
constexpr const char* kHornDelayTexts[] = {"0.0", "5.0", "10.0", "15.0"};
constexpr std::uint8_t kHornDelayCodes[] = {0, 1, 2, 3};
constexpr const char* kHornDurationTexts[] = {"5.0", "10.0", "15.0", "20.0", "25.0", "30.0"};
// The codes are the steps 1 to 6 already placed under mask 0x1C, beside the delay (0x03) and the
// horn choice (0x60) in byte 7. "Permanent" with delay "10.0" and duration "15.0" gives 0x20 +
// 0x02 + 0x0C = 0x2E.
constexpr std::uint8_t kHornDurationCodes[] = {0x04, 0x08, 0x0C, 0x10, 0x14, 0x18};

// DTMF digits. Index 0 is "0", so a missing character or one outside the set stores 0x0A.
constexpr const char* kDtmfTexts[] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                      "8", "9", "*", "#", "A", "B", "D", "-"};
// Digit "0" is 0x0A, while 0x0 stands for "D", so a cleared byte reads as two D digits and not as
// zeros. An unused place is "-", 0xF.
constexpr std::uint8_t kDtmfCodes[] = {0x0A, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7,
                                       0x8,  0x9, 0xB, 0xC, 0xD, 0xE, 0x0, 0xF};
// Two digits fill a byte, so eight take four bytes: access digits use bytes 8 to 11 and de-access
// digits 12 to 15.
constexpr std::uint16_t kDtmfDigits = 8;

// Hexadecimal digits, upper case only; anything else stores 0.
constexpr const char* kHexTexts[] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                     "8", "9", "A", "B", "C", "D", "E", "F"};
constexpr std::uint8_t kHexCodes[] = {0x0, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7,
                                      0x8, 0x9, 0xA, 0xB, 0xC, 0xD, 0xE, 0xF};
constexpr std::uint16_t kHexDigits = 2;

constexpr FieldRow DigitsRow(std::int16_t id, std::uint16_t offset, std::uint16_t length,
                             Texts texts, Codes codes, const char* defaultText) {
    // Default index 0 is the entry used for a missing or unlisted character, so the first entry of
    // each digit list decides what such input stores.
    return {.id = id,
            .fieldClass = FieldClass::DigitString,
            .offset = offset,
            .mask = 0xFF,
            .texts = texts,
            .codes = codes,
            .defaultIndex = 0,
            .length = length,
            .defaultText = defaultText};
}

constexpr FieldRow HexRow(std::int16_t id, std::uint16_t offset, const char* defaultText) {
    return DigitsRow(id, offset, kHexDigits, kHexTexts, kHexCodes, defaultText);
}

// Only offset and default are filled in, which is all the editor's Tone takes from the row besides
// the identifier; the frequency itself is converted by ToneFrequencyField.
constexpr FieldRow ToneRow(std::int16_t id, std::uint16_t offset, double defaultTone) {
    FieldRow row;
    row.id = id;
    row.fieldClass = FieldClass::Special;
    row.offset = offset;
    row.defaultValue = defaultTone;
    return row;
}

// Gives the identifier a row without a field, so a lookup finds it and the editor passes it on to
// the binder instead of returning at its null check.
constexpr FieldRow IgnoredRow(std::int16_t id) {
    FieldRow row;
    row.id = id;
    row.fieldClass = FieldClass::None;
    return row;
}

// Rows overlap on purpose, because their types differ: tones A to D start at bytes 8, 10, 12 and
// 14, where DTMF keeps its digits, and byte 16 is the call format or the tone duration. Scaled
// rows give a step and a default in the same unit: a tone duration of 297.0 at 16.5 per count is
// 18 counts, an interval of 66.0 is 4.
constexpr FieldRow kNamedRows[] = {
    ChoiceRow(kSigType, 0, 0xFF, kTypeTexts, kTypeCodes, kGenericTypeIndex),
    DigitsRow(kSigAccessDigits, 8, kDtmfDigits, kDtmfTexts, kDtmfCodes, "*-------"),
    DigitsRow(kSigDeaccessDigits, 12, kDtmfDigits, kDtmfTexts, kDtmfCodes, "#-------"),
    IgnoredRow(5),
    ToneRow(kSigToneA, 8, 358.2),
    ToneRow(kSigToneB, 10, 902.2),
    ToneRow(kSigToneC, 12, 1076.8),
    ToneRow(kSigToneD, 14, 1476.3),
    ChoiceRow(kSigCallFormat, 16, 0xFF, kCallFormatTexts, kCallFormatCodes, 3),
    CheckRow(kSigSquelch, 5, kCheckCodes<0x04>, kSquelchCaption),
    CheckRow(kSigPttDisablesSquelch, 7, kCheckCodes<0x40>, kPttCaption),
    ChoiceRow(kSigCallType, 6, 0x0F, kCallTypeTexts, kCallTypeCodes, 2),
    CheckRow(kSigKnockdown, 18, kCheckCodes<0x80>, kKnockdownCaption),
    ChoiceRow(kSigHornLights, 7, 0x60, kHornTexts, kHornCodes, 0),
    ChoiceRow(kSigHornDelay, 7, 0x03, kHornDelayTexts, kHornDelayCodes, 2),
    ChoiceRow(kSigHornDuration, 7, 0x1C, kHornDurationTexts, kHornDurationCodes, 1),
    IgnoredRow(18),
    IgnoredRow(19),
    IgnoredRow(20),
    CheckRow(kSigSidetone, 5, kCheckCodes<0x40>, kSidetoneCaption),
    CheckRow(kSigShortSidetone, 5, kCheckCodes<0x20>, kShortSidetoneCaption),
    ScaledRow(kSigPretime, 3, 0xFF, 0.0165, 0.5),
    ScaledRow(kSigToneDuration, 16, 0xFF, 16.5, 297.0),
    ScaledRow(kSigToneInterval, 17, 0xFF, 16.5, 66.0),
    ScaledRow(kSigHoldTime, 18, 0xFF, 16.5, 1006.5),
    ScaledRow(kSigPauseDuration, 2, 0xFF, 0.0165, 2.0),
    CheckRow(kSigAutoMonitor, 19, kCheckCodes<0x80>, kAutoMonitorCaption),
    CheckRow(kSigNoBclOverride, 19, kCheckCodes<0x10>, kBclCaption, 1),
    ScaledRow(kSigPhoneHangTime, 20, 0xFF, 0.066, 6.996),
    CheckRow(kSigAlertToneReset, 6, kCheckCodes<0x40>, kAlertResetCaption),
    CheckRow(kSigConversationReset, 6, kCheckCodes<0x80>, kConversationResetCaption),
    CheckRow(kSigQyRequired, 5, kCheckCodes<0x08>, kQyCaption),
};
constexpr std::size_t kNamedRowCount = std::size(kNamedRows);

// The named rows followed by the generic bytes: id 30 + i is byte i + 1.
constexpr std::array<FieldRow, kNamedRowCount + kGenericByteCount> MakeRows() {
    std::array<FieldRow, kNamedRowCount + kGenericByteCount> rows{};
    for (std::size_t i = 0; i < kNamedRowCount; ++i) {
        rows[i] = kNamedRows[i];
    }
    for (int i = 0; i < kGenericByteCount; ++i) {
        // The last pass, i = 61, makes id 91 for byte 62. Byte 0 gets no generic row, as it holds
        // the type.
        rows[kNamedRowCount + static_cast<std::size_t>(i)] =
            HexRow(static_cast<std::int16_t>(kSigFirstGenericByte + i),
                   static_cast<std::uint16_t>(i + 1), "00");
    }
    return rows;
}
constexpr auto kRows = MakeRows();

// Mobiles and repeaters keep "PTT Disabled Sig Squelch" in byte 5.
constexpr FieldRow kBytePttRow =
    CheckRow(kSigPttDisablesSquelch, 5, kCheckCodes<0x02>, kPttCaption);
// Leaving the PTT bit at 0x40 of byte 7 would make it collide with the mobile's horn lights, whose
// mask is 0x60.
constexpr FieldRow kMobileOverrides[] = {kBytePttRow};
// Texts and codes are cut to the same length so that positions still match. A record with the HWK
// or DTMF code then matches no entry of the repeater's list.
constexpr FieldRow kRepeaterOverrides[] = {
    kBytePttRow,
    ChoiceRow(kSigType, 0, 0xFF, Texts(kTypeTexts).first(kRepeaterTypes),
              Codes(kTypeCodes).first(kRepeaterTypes), kGenericTypeIndex),
};

// Has no caption, and its identifier 0 is only a filler. SetDefaultSignalling copies the row and
// sets the default index by radio kind, so the bit is clear on a mobile and set otherwise.
constexpr FieldRow kDefaultBitRow = CheckRow(0, 7, kCheckCodes<0x80>, {});
// Bytes 1 to 4 in order. The 1E in byte 3 is 30 counts, about the 0.5 default of the DTMF pretime
// kept in that byte: 30 x 0.0165 = 0.495.
constexpr FieldRow kCommonByteRows[] = {HexRow(0, 1, "00"), HexRow(0, 2, "00"), HexRow(0, 3, "1E"),
                                        HexRow(0, 4, "00")};
// Has the identifier, byte, mask and codes of the plain call type and differs in its texts alone.
// It is kept out of the table, where it would compete with that row.
constexpr FieldRow kAlarmCallTypeRow =
    ChoiceRow(kSigCallType, 6, 0x0F, kAlarmCallTypeTexts, kCallTypeCodes, 2);

}  // namespace

std::span<const FieldRow> SignallingRows() {
    return kRows;
}

// A kind other than mobile or repeater gets an empty list, which leaves the base table as it is.
std::span<const FieldRow> SignallingOverrides(std::uint16_t radioKind) {
    switch (radioKind) {
        case kMobileKind:
            return kMobileOverrides;
        case kRepeaterKind:
            return kRepeaterOverrides;
        default:
            return {};
    }
}

// Returned as const and shared by all callers, so a caller that needs another default must change
// a copy.
const FieldRow& DefaultBitRow() {
    return kDefaultBitRow;
}

std::span<const FieldRow> CommonByteRows() {
    return kCommonByteRows;
}

const FieldRow& AlarmCallTypeRow() {
    return kAlarmCallTypeRow;
}

}  // namespace quendal
