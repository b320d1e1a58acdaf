// The radio-wide block (block 2, 50 bytes) and its field identifiers: one row per identifier as
// the mobile keeps it, the rows the portable and the repeater put in its place, and the rows
// without an identifier that the multi-step stores use.
#pragma once

#include <cstdint>
#include <span>

#include "radios/editors/field_rows.h"
#include "radios/editors/field_table.h"

namespace quendal {

enum RadioWideField : std::int16_t {
    kRwTimeOut = 7,
    kRwOptionBoard = 11,
    kRwScanButton = 17,
    kRwOptionButtonA = 18,
    kRwOptionButtonB = 19,
    kRwOptionButtonC = 20,
    kRwAccessoryConfig = 24,
    kRwPin04Function = 30,
    kRwPin06Function = 31,
    kRwPin09Function = 32,
    kRwPin08Function = 33,
    kRwPin12Function = 34,
    kRwPin14Function = 35,
    kRwPin08Direction = 36,
    kRwPin12Direction = 37,
    kRwPin14Direction = 38,
    kRwPin06Debounce = 39,
    kRwPin09Debounce = 40,
    kRwPin08Debounce = 41,
    kRwPin12Debounce = 42,
    kRwPin14Debounce = 43,
    kRwPin04Level = 44,
    kRwPin06Level = 45,
    kRwPin09Level = 46,
    kRwPin08Level = 47,
    kRwPin12Level = 48,
    kRwPin14Level = 49,
    kRwScanHangTime = 51,
    kRwSamplingRate = 52,
    kRwHomeChannel = 57,
    kRwFirstScanMode = 59,
    kRwLastScanMode = 82,
    kRwModeCount = 86,
    kRwPin10Function = 87,
    kRwNone = 88,
    kRwPin10Debounce = 89,
    kRwPin10Level = 90,
    kRwBatteryType = 91,
    kRwOperationMode = 101,
    kRwAutoPowerTimer = 127,
};

// Row builders of the radio-wide and CWID tables. Choices are drop-down lists unless made a
// text control; check-box masks are their second code.
constexpr FieldRow RadioWideChoice(std::int16_t id, std::uint16_t offset, std::uint8_t mask,
                                   Texts texts, Codes codes, std::int16_t defaultIndex = 0) {
    return ChoiceRow(id, offset, mask, texts, codes, defaultIndex, ChoiceField::kDropDownList);
}
constexpr FieldRow RadioWideText(FieldRow row) {
    row.displayKind = ChoiceField::kTextControl;
    return row;
}
constexpr FieldRow ForRepeater(FieldRow row) {
    row.kinds = kRepeaterRow;
    return row;
}

// Identifiers that name a repeater field: on mobiles and portables they are known but bind and
// store nothing.
bool IsRepeaterOnlyField(std::int16_t id);

// Every identifier's row, mobile configuration (repeater-only rows carry kRepeaterRow).
std::span<const FieldRow> RadioWideRows();
// The rows a radio kind (1 mobile, 2 portable, 3 repeater) puts in place of the mobile's.
std::span<const FieldRow> RadioWideOverrides(std::uint16_t radioKind);

// Rows without an identifier: the second object of ids 11 and 17 and the "Home TalkBack" bit.
const FieldRow& SerialInterfaceFlagRow();
const FieldRow& ScanProgramFlagRow();
const FieldRow& HomeTalkBackRow();

// A function list of an accessory pin.
struct PinList {
    std::span<const char* const> texts;
    std::span<const std::uint8_t> codes;
};
// The fixed output list (pin 04) and the mobile input list.
PinList OutputPinList();
PinList MobileInputPinList();

}  // namespace quendal
