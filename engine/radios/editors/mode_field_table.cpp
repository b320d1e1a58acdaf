/*
 * Describes where each field of a mode record lies and how the mobile, portable and repeater kinds
 * differ. One base table gives every field's byte, mask, captions and codes. Per-kind override
 * lists replace rows by identifier, and the `kinds` value limits a row to certain radios. The
 * functions at the end hand out this constant data, so code that uses the base table must also
 * apply the overrides of the chosen kind. Several rows deliberately address the same byte, so
 * masks have to be changed together.
 */
#include "radios/editors/mode_field_table.h"

#include "radios/editors/field_rows.h"

#include "codeplug/fields/button_group_field.h"
#include "codeplug/fields/choice_field.h"
#include "codeplug/fields/control_state.h"

namespace quendal {
namespace {

constexpr std::int16_t kUhfBandClass = 7;
// On a repeater byte 14 belongs whole to the time-out row (mask 0xFF), so the three system
// references sit one byte later there.
constexpr std::uint16_t kRepeaterSystemByte = 15;

// A field with several steps, handled by the editor itself; the row says where it lies.
constexpr FieldRow Special(std::int16_t id, std::uint16_t offset, std::uint8_t mask = 0xFF,
                           Texts texts = {}, Codes codes = {}) {
    // With the default mask the row claims the whole byte; fields not named here keep the defaults
    // of FieldRow.
    return {.id = id,
            .fieldClass = FieldClass::Special,
            .offset = offset,
            .mask = mask,
            .texts = texts,
            .codes = codes};
}

// The row with no entries: binding it hides its control, storing it writes nothing.
constexpr FieldRow Hidden(FieldRow row) {
    // Works on a copy and keeps the identifier, so the result can stand in an override list and
    // replace the visible row of the same field.
    row.texts = {};
    row.codes = {};
    return row;
}

constexpr FieldRow AtByte(FieldRow row, std::uint16_t offset) {
    row.offset = offset;
    return row;
}

constexpr FieldRow ForKinds(FieldRow row, std::uint8_t kinds) {
    row.kinds = kinds;
    return row;
}

constexpr const char* kSquelchTypes[] = {"CSQ", "TQY", "DQY", "INV.DQY"};
// Entries run parallel to kSquelchTypes and use only bits of the receive mask 0x2C. The two bands
// differ just in bit 0x20 of the digital types: 0x28 is "DQY" in this list and matches nothing in
// the UHF one, where "DQY" is 0x08.
constexpr std::uint8_t kVhfReceiveSquelch[] = {0x00, 0x04, 0x28, 0x0C};
constexpr std::uint8_t kUhfReceiveSquelch[] = {0x00, 0x04, 0x08, 0x2C};
// Uses only bits of mask 0x13, which is disjoint from the receive mask, so both types share byte
// 12. With 0x2A in that byte, the receive part is 0x28 (VHF "DQY") and the transmit part 0x02
// ("DQY").
constexpr std::uint8_t kTransmitSquelch[] = {0x00, 0x01, 0x02, 0x13};

constexpr const char* kBatterySaver[] = {"Off", "Short", "Medium", "Long"};
constexpr std::uint8_t kBatterySaverCodes[] = {0x00, 0x10, 0x20, 0x30};

constexpr const char* kChannelType[] = {"Conventional", "Scan"};
// Channel type and receive frequency both start at byte 1, so a scan mode is marked by 0xEE in
// place of the first frequency byte.
constexpr std::uint8_t kChannelTypeCodes[] = {0x00, 0xEE};
constexpr const char* kLocalDistance[] = {"Local", "Distance"};
// The set bit means "Local", the first caption, so the codes run from set to clear, unlike the
// other two-way lists here.
constexpr std::uint8_t kLocalDistanceCodes[] = {0x10, 0x00};
constexpr const char* kPower[] = {"Low", "High"};
constexpr std::uint8_t kPowerCodes[] = {0x00, 0x80};
constexpr const char* kSpacing[] = {"20/25/30kHz", "12.5kHz"};
constexpr std::uint8_t kSpacingCodes[] = {0x00, 0x08};
constexpr const char* kDisplayChoice[] = {"Mode #", "Alias"};
constexpr std::uint8_t kDisplayChoiceCodes[] = {0x00, kAliasChoiceCode};
constexpr const char* kFrontEnd[] = {"Low", "Medium", "High"};
constexpr std::uint8_t kFrontEndCodes[] = {0x01, 0x02, 0x04};

constexpr const char* kBusyChannel[] = {"Busy Chan LockOut"};
constexpr const char* kSelcallBoard[] = {"Selcall Opt Board"};
constexpr const char* kDynamicAudio[] = {"Dynamic Audio Level"};
constexpr const char* kVox[] = {"VOX"};
constexpr const char* kTransmitInhibit[] = {"TX Inhibit on Busy"};
constexpr const char* kQVorn[] = {"Q-Vorn"};
constexpr const char* kScan[] = {"Scan"};
constexpr const char* kAutoPower[] = {"Auto Power Adjust"};
// The check boxes have one caption but two codes: index 0 has the bit clear, index 1 has it set.
constexpr std::uint8_t kBit7Codes[] = {0x00, 0x80};
constexpr std::uint8_t kBit6Codes[] = {0x00, 0x40};
constexpr std::uint8_t kBit5Codes[] = {0x00, 0x20};
constexpr std::uint8_t kBit4Codes[] = {0x00, 0x10};
constexpr std::uint8_t kScanCodes[] = {0x10, 0x10};  // on exactly when the bit is set

constexpr const char* kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr std::uint8_t kDigitCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Signalling-system references: type names and type bytes; index 0 is "None".
constexpr const char* kSelectiveTypes[] = {"None", "Generic", "ZVRK"};
// These are type bytes to compare with a system's type, not values for the masked bits: 0x2D would
// not fit in the three bits of mask 0x07.
constexpr std::uint8_t kSelectiveCodes[] = {0x00, 0x2D, 0x2B};
constexpr const char* kGenericTypes[] = {"None", "Generic"};
constexpr std::uint8_t kGenericCodes[] = {0x00, 0x2D};
constexpr const char* kPhoneTypes[] = {"None", "DTMF/Phone"};
constexpr std::uint8_t kPhoneCodes[] = {0x00, 0x29};

constexpr FieldRow kChannelTypeRow =
    GroupRow(kChannelTypeField, 1, 0xFF, kChannelType, kChannelTypeCodes, ButtonGroupField::kFrame);
// Configured by the mobile only.
constexpr FieldRow kLocalDistanceRow =
    ForKinds(Hidden(GroupRow(kLocalDistanceField, 11, 0x10, {}, {}, ButtonGroupField::kFrame)),
             kMobileRow | kPortableRow);
// Mask 0x30 includes bit 0x10 of byte 11, which Local/Distance and Scan also use. The portable
// shows this row and the mobile shows Local/Distance, so only one of those two is offered for the
// bit.
constexpr FieldRow kBatterySaverRow =
    ChoiceRow(kBatterySaverField, 11, 0x30, kBatterySaver, kBatterySaverCodes);
constexpr FieldRow kDynamicAudioRow =
    GroupRow(kDynamicAudioField, 13, 0x80, kDynamicAudio, kBit7Codes);
constexpr FieldRow kVoxRow = GroupRow(kVoxField, 13, 0x20, kVox, kBit5Codes);
// The phone, selective and generic references divide one byte without overlap: 0xC0, 0x07 and
// 0x38.
constexpr FieldRow kPhoneSystemRow = Special(kPhoneSystemField, 14, 0xC0, kPhoneTypes, kPhoneCodes);
constexpr FieldRow kSelectiveSystemRow =
    Special(kSelectiveSystemField, 14, 0x07, kSelectiveTypes, kSelectiveCodes);
constexpr FieldRow kGenericSystemRow =
    Special(kGenericSystemField, 14, 0x38, kGenericTypes, kGenericCodes);

// Unmodified, this is the portable's view, since that kind has no overrides. Busy-channel lockout
// and transmit inhibit are the same bit, 0x80 of byte 12, so storing one changes the other. The
// receive squelch row starts with the VHF codes; the UHF ones come from ReceiveSquelchCodes.
constexpr FieldRow kModeRows[] = {
    kChannelTypeRow,
    Special(kReceiveFrequencyField, 1),
    Special(kTransmitFrequencyField, 4),
    ChoiceRow(kReceiveSquelchTypeField, 12, 0x2C, kSquelchTypes, kVhfReceiveSquelch),
    Special(kReceiveSquelchCodeField, 7),
    ChoiceRow(kTransmitSquelchTypeField, 12, 0x13, kSquelchTypes, kTransmitSquelch),
    Special(kTransmitSquelchCodeField, 9),
    GroupRow(kBusyChannelField, 12, 0x80, kBusyChannel, kBit7Codes),
    kLocalDistanceRow,
    kBatterySaverRow,
    kPhoneSystemRow,
    kSelectiveSystemRow,
    kGenericSystemRow,
    GroupRow(kPowerField, 11, 0x80, kPower, kPowerCodes, ButtonGroupField::kFrame),
    GroupRow(kSelcallBoardField, 13, 0x40, kSelcallBoard, kBit6Codes),
    kDynamicAudioRow,
    kVoxRow,
    GroupRow(kTransmitInhibitField, 12, 0x80, kTransmitInhibit, kBit7Codes),
    GroupRow(kQVornField, 11, 0x40, kQVorn, kBit6Codes),
    GroupRow(kScanField, 11, 0x10, kScan, kScanCodes),
    GroupRow(kChannelSpacingField, 13, 0x08, kSpacing, kSpacingCodes, ButtonGroupField::kFrame),
    GroupRow(kDisplayChoiceField, kModeNumberByte, kDisplayChoiceMask, kDisplayChoice,
             kDisplayChoiceCodes, ButtonGroupField::kFrame),
    Special(kAliasField, kModeNumberByte, kModeNumberMask),
    GroupRow(kAutoPowerField, 13, 0x10, kAutoPower, kBit4Codes),
    {.id = kFirstStateField, .fieldClass = FieldClass::State, .texts = {}, .codes = {}},
    {.id = kSecondStateField, .fieldClass = FieldClass::State, .texts = {}, .codes = {}},
    Special(kReceiveStepUpField, 1),
    Special(kReceiveStepDownField, 1),
    Special(kTransmitStepUpField, 4),
    Special(kTransmitStepDownField, 4),
    {.id = kChannelAliasField,
     .fieldClass = FieldClass::DigitString,
     .offset = kModeNumberByte,
     .mask = 0xFF,
     .texts = kDigits,
     .codes = kDigitCodes,
     .defaultIndex = 0,
     .length = 2,
     .defaultText = "01",
     .kinds = kRepeaterRow},
    {.id = kTimeOutField,
     .fieldClass = FieldClass::NumericBits,
     .offset = 14,
     .mask = 0xFF,
     .texts = {},
     .codes = {},
     .kinds = kRepeaterRow},
    ForKinds(
        GroupRow(kFrontEndField, 13, 0x07, kFrontEnd, kFrontEndCodes, ButtonGroupField::kFrame),
        kRepeaterRow),
};

// Reverses the base table's choice for byte 11: the battery saver loses its entries and
// Local/Distance gets its captions back.
constexpr FieldRow kMobileOverrides[] = {
    Hidden(kChannelTypeRow),
    Hidden(kBatterySaverRow),
    Hidden(kDynamicAudioRow),
    Hidden(kVoxRow),
    GroupRow(kLocalDistanceField, 11, 0x10, kLocalDistance, kLocalDistanceCodes,
             ButtonGroupField::kFrame),
};

// Moves only the byte of the system references; their masks and type lists stay as in the base
// rows.
constexpr FieldRow kRepeaterOverrides[] = {
    Hidden(kChannelTypeRow),
    Hidden(kBatterySaverRow),
    Hidden(kDynamicAudioRow),
    Hidden(kVoxRow),
    AtByte(kPhoneSystemRow, kRepeaterSystemByte),
    AtByte(kSelectiveSystemRow, kRepeaterSystemByte),
    AtByte(kGenericSystemRow, kRepeaterSystemByte),
};

constexpr ModeKindSettings kMobile{.kindRow = kMobileRow,
                                   .overrides = kMobileOverrides,
                                   .firstState = ControlState::kShow,
                                   .secondState = ControlState::kHide,
                                   .receiveLayout = 0};
// The two state fields are the mirror image of those of the mobile and repeater, so controls bound
// to identifiers 36 and 37 swap visibility.
constexpr ModeKindSettings kPortable{.kindRow = kPortableRow,
                                     .overrides = {},
                                     .firstState = ControlState::kHide,
                                     .secondState = ControlState::kShow,
                                     .receiveLayout = 0};
constexpr ModeKindSettings kRepeater{.kindRow = kRepeaterRow,
                                     .overrides = kRepeaterOverrides,
                                     .firstState = ControlState::kShow,
                                     .secondState = ControlState::kHide,
                                     .receiveLayout = 1};

}  // namespace

// Returns the rows of all kinds together, repeater-only ones included; the caller has to filter by
// `kinds`.
std::span<const FieldRow> ModeFieldRows() {
    return kModeRows;
}

std::span<const std::uint8_t> ReceiveSquelchCodes(std::int16_t bandClass) {
    // Both lists hold four codes in the same order, so a squelch type index keeps its meaning when
    // the band class changes.
    return bandClass == kUhfBandClass ? Codes(kUhfReceiveSquelch) : Codes(kVhfReceiveSquelch);
}

// The settings and the rows they point to are constants with static lifetime, so the reference may
// be kept.
const ModeKindSettings& MobileModeSettings() {
    return kMobile;
}

const ModeKindSettings& PortableModeSettings() {
    return kPortable;
}

const ModeKindSettings& RepeaterModeSettings() {
    return kRepeater;
}

}  // namespace quendal
