/*
 * Describes the radio-wide fields as constant rows, each tying an identifier to a byte, a mask and
 * the texts and codes of its entries. The named rows and generated scan rows are joined at compile
 * time into one table covering several radio kinds, so a reader must filter it by the kinds of
 * each row. Portable and repeater rows are then laid over that selection by identifier. Three flag
 * rows stay outside the table because they reuse the identifier of the field they accompany, and
 * are fetched by their own functions.
 */
#include "radios/editors/radio_wide_fields.h"

#include <array>
#include <cstddef>

#include "radios/editors/repeater_options.h"
#include "radios/radio_model.h"

namespace quendal {
namespace {

constexpr const char* kRekeyCaption[] = {"TOT Rekey Delay Enable"};
constexpr const char* kHandsetCaption[] = {"Handset Enable"};
constexpr const char* kBatteryStatusCaption[] = {"Battery Status Indicator"};
constexpr const char* kPriorityToneCaption[] = {"Priority Channel Tone"};
constexpr const char* kActiveToneCaption[] = {"Active Channel Tone"};
constexpr const char* kTalkBackCaption[] = {"Scan TalkBack"};
constexpr const char* kActivateToneCaption[] = {"Scan Activate Tone"};
constexpr const char* kTalkAroundCaption[] = {"TalkAround CSQ"};
constexpr const char* kEnabledCaption[] = {"Enabled"};
constexpr const char* kHomeTalkBackCaption[] = {"Home TalkBack"};

// Text and code lists are parallel: entry i of one belongs to entry i of the other. The order here
// is not numeric, as "Headset Only" is 0x20 and "Speaker Mic" is 0x10, so an entry must be moved
// in both lists together.
constexpr const char* kAccessories[] = {"Auto Sense", "Headset Only", "Speaker Mic"};
constexpr std::uint8_t kAccessoryCodes[] = {0x00, 0x20, 0x10};
// The last text is compared literally in StoreOptionBoard to set the serial flag, so its wording
// has to change in both places.
constexpr const char* kOptionBoards[] = {"None", "Simple SelCall", "Simple Decoder Code",
                                         "Full Serial Interface"};
constexpr std::uint8_t kOptionBoardCodes[] = {0x00, 0x01, 0x02, 0x03};
constexpr const char* kSerialFlag[] = {"Disabled", "Enabled"};
constexpr const char* kProtocols[] = {"TRUVO 1.0", "TRUVO 2.0"};
constexpr const char* kPowerUp[] = {"Standard", "Monitor"};
constexpr const char* kMuteTypes[] = {"AND/OR", "AND/STD"};
constexpr const char* kBatteryAlerts[] = {"Off", "Light", "Tone", "Lght/Tone"};
// Light and tone are separate bits, 0x40 and 0x08, and the last entry is both of them, 0x48. The
// field's mask is therefore 0x48, with a gap between its bits.
constexpr std::uint8_t kBatteryAlertCodes[] = {0x00, 0x40, 0x08, 0x48};
constexpr const char* kScanButtons[] = {"Scan/NuisDel", "Scan/NuisDel/Prog", "Null"};
constexpr std::uint8_t kScanButtonCodes[] = {0x85, 0x85, 0x00};
// These repeat the first two scan button texts in the same order. StoreScanButton passes the
// button text to this list and ShowScanButton uses its index as a button position, so both wording
// and order must agree.
constexpr const char* kScanPrograms[] = {"Scan/NuisDel", "Scan/NuisDel/Prog"};

constexpr const char* kMobileButtons[] = {"Null/Opt Board Button",
                                          "Local/Distance",
                                          "Talkaround",
                                          "Volume Set",
                                          "Mon/VolSet",
                                          "Selectable/HL",
                                          "Opt Board Disable",
                                          "Hi/Low Power",
                                          "Phone Repertoire",
                                          "LCD BackLight"};
// The same code can stand at another position in the portable list: "Talkaround" is 0x09 in both,
// but entry 2 here and entry 1 there. Positions must not be carried between radio kinds; codes can
// be compared.
constexpr std::uint8_t kMobileButtonCodes[] = {0x00, 0x0A, 0x09, 0x04, 0x83,
                                               0x0B, 0x0E, 0x12, 0x0C, 0x08};
constexpr const char* kPortableButtons[] = {"Null/Opt Board Button",
                                            "Talkaround",
                                            "Opt Board Disable",
                                            "Volume Set",
                                            "Mon/VolSet",
                                            "Hi/Low Power",
                                            "Tight/Loose Squelch",
                                            "Nuisance Delete",
                                            "Scan/NuisDel",
                                            "Mem"};
constexpr std::uint8_t kPortableButtonCodes[] = {0x00, 0x09, 0x0E, 0x04, 0x83,
                                                 0x12, 0x11, 0x06, 0x85, 0x0D};

constexpr const char* kVoxSides[] = {"Voice Side", "Beep Side"};
constexpr const char* kColours[] = {"Green", "Amber"};
constexpr const char* kStartUpPower[] = {"Hi", "Low"};
// "Hi" comes first and is the entry that sets the bit, so the codes run from 0x10 down to 0x00.
constexpr std::uint8_t kStartUpPowerCodes[] = {0x10, 0x00};
constexpr const char* kAccessoryConfigs[] = {"General I/O", "Remote", "Phone Patch",
                                             "Public Address"};
// The accessory presets are looked up by position in this list, not by code, so reordering or
// inserting an entry also changes which preset is applied.
constexpr std::uint8_t kAccessoryConfigCodes[] = {0x01, 0x02, 0x03, 0x08};
constexpr const char* kRxAudio[] = {"Muted/De-emphasized", "Unmuted/Flat"};
constexpr const char* kExternalMic[] = {"No External Mic.", "External Mic. Audio"};
constexpr const char* kNoYes[] = {"No", "Yes"};
constexpr const char* kPrePost[] = {"Pre", "Post"};

// Output and input pins reuse the same small codes with other meanings: 1 is "External Alarm" here
// but "External PTT" in the input list. Code 4 exists for inputs only.
constexpr const char* kOutputPins[] = {"Null", "External Alarm", "QY/DQY - CSQ Detect",
                                       "CSQ Detect"};
constexpr std::uint8_t kOutputPinCodes[] = {0, 1, 2, 3};
constexpr const char* kInputPins[] = {"Null", "External PTT", "I/O Hook", "Rx Audio Mute",
                                      "Public Address"};
constexpr std::uint8_t kInputPinCodes[] = {0, 1, 2, 3, 4};
// The order of this list and of the two below is relied on when a preset is written: position 1
// means output, debounce on or level high. The editor also compares the text "Output".
constexpr const char* kDirections[] = {"Input", "Output"};
constexpr const char* kOffOn[] = {"Off", "On"};
constexpr const char* kLowHigh[] = {"Low", "High"};

constexpr const char* kPriorityTypes[] = {"Non-priority", "Single Priority", "Dual Priority"};
constexpr std::uint8_t kPriorityTypeCodes[] = {0x00, 0x40, 0x80};
// The portable takes this many entries from the front of the priority list, which leaves out "Dual
// Priority" and its code 0x80.
constexpr std::size_t kPortablePriorityTypes = 2;
constexpr const char* kBatteryOffsets[] = {"0.0", "0.05", "0.10", "0.15"};
constexpr std::uint8_t kBatteryOffsetCodes[] = {0, 1, 2, 3};
constexpr const char* kModeCounts[] = {"20 Channels", "24 Channels"};
// The texts are also the keys of the editor's threshold table; a type renamed only here would
// still be stored, but without its thresholds.
constexpr const char* kBatteryTypes[] = {"NiCad", "FM NiCad", "NiMH", "FM NiMH"};
constexpr std::uint8_t kBatteryTypeCodes[] = {0x00, 0x10, 0x20, 0x30};
constexpr const char* kPowerTimers[] = {"5 sec", "10 sec", "15 sec", "20 sec", "25 sec", "30 sec"};
// Each entry adds 0x10, as the timer sits in bits 4 to 6 of byte 22: "20 sec" is entry 3 and code
// 0x30. Row 85 uses the low four bits of that byte.
constexpr std::uint8_t kPowerTimerCodes[] = {0x00, 0x10, 0x20, 0x30, 0x40, 0x50};

// A mode-number choice: the "no channel" text with 0xFF, then "1" to "24".
constexpr const char* kChannelNumbers[] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                           "9",  "10", "11", "12", "13", "14", "15", "16",
                                           "17", "18", "19", "20", "21", "22", "23", "24"};
constexpr std::size_t kChannelEntries = std::size(kChannelNumbers) + 1;
// Entry 0 takes the given text and the rest are filled from the numbers shifted by one, so channel
// n stands at position n. The size is 25: one "no channel" entry and 24 channels.
constexpr std::array<const char*, kChannelEntries> ChannelTexts(const char* none) {
    std::array<const char*, kChannelEntries> texts{none};
    for (std::size_t i = 1; i < kChannelEntries; ++i) {
        texts[i] = kChannelNumbers[i - 1];
    }
    return texts;
}
// Follows the same layout as ChannelTexts, so position, channel number and stored byte agree from
// 1 to 24. Only position 0 differs, with 0xFF, which keeps it apart from every channel number.
constexpr std::array<std::uint8_t, kChannelEntries> MakeChannelCodes() {
    std::array<std::uint8_t, kChannelEntries> codes{0xFF};
    for (std::size_t i = 1; i < kChannelEntries; ++i) {
        codes[i] = static_cast<std::uint8_t>(i);
    }
    return codes;
}
constexpr auto kPriorityChannels = ChannelTexts("No Priority");
constexpr auto kHomeChannels = ChannelTexts("None");
constexpr auto kChannelCodes = MakeChannelCodes();

// Pin 08 is described with the output list, unlike pins 12 and 14. The editor's starting list flag
// for the pin agrees with this; change the two together.
constexpr FieldRow kPin08Function =
    RadioWideChoice(kRwPin08Function, 28, 0x0F, kOutputPins, kOutputPinCodes);

// Some rows claim the same bits: row 21 and kRwModeCount both use bit 0 of byte 8, and the pin 04
// function overlaps the battery offset in byte 31. Storing one such field changes what the other
// reads, so the kinds of each row decide which of them an editor offers.
constexpr FieldRow kNamedRows[] = {
    ScaledRow(kRwTimeOut, 9, 0xFF, 1.0, 60.0),
    CheckRow(8, 8, kCheckCodes<0x40>, kRekeyCaption),
    CheckRow(9, 12, kCheckCodes<0x20>, kHandsetCaption),
    RadioWideChoice(10, 12, 0x30, kAccessories, kAccessoryCodes),
    RadioWideChoice(kRwOptionBoard, 32, 0x03, kOptionBoards, kOptionBoardCodes),
    RadioWideChoice(12, 32, 0x40, kProtocols, kCheckCodes<0x40>),
    FrameRow(13, 8, 0x80, kPowerUp, kCheckCodes<0x80>),
    FrameRow(14, 8, 0x20, kMuteTypes, kCheckCodes<0x20>),
    CheckRow(15, 31, kCheckCodes<0x80>, kBatteryStatusCaption),
    RadioWideChoice(16, 31, 0x48, kBatteryAlerts, kBatteryAlertCodes, 3),
    RadioWideChoice(kRwScanButton, 4, 0xFF, kScanButtons, kScanButtonCodes, 1),
    RadioWideChoice(kRwOptionButtonA, 5, 0xFF, kMobileButtons, kMobileButtonCodes, 4),
    RadioWideChoice(kRwOptionButtonB, 6, 0xFF, kMobileButtons, kMobileButtonCodes, 1),
    RadioWideChoice(kRwOptionButtonC, 7, 0xFF, kMobileButtons, kMobileButtonCodes, 7),
    FrameRow(21, 8, 0x01, kVoxSides, kCheckCodes<0x01>, 1),
    FrameRow(22, 8, 0x08, kColours, kCheckCodes<0x08>),
    FrameRow(23, 8, 0x10, kStartUpPower, kStartUpPowerCodes),
    RadioWideChoice(kRwAccessoryConfig, 24, 0x0F, kAccessoryConfigs, kAccessoryConfigCodes, 1),
    RadioWideChoice(25, 12, 0x02, kRxAudio, kCheckCodes<0x02>, 1),
    RadioWideChoice(26, 12, 0x08, kExternalMic, kCheckCodes<0x08>, 1),
    RadioWideText(RadioWideChoice(27, 24, 0x80, kNoYes, kCheckCodes<0x80>)),
    ScaledRow(28, 25, 0xFF, 0.0165, 2.5),
    RadioWideChoice(29, 12, 0x01, kPrePost, kCheckCodes<0x01>),
    RadioWideChoice(kRwPin04Function, 31, 0x0F, kOutputPins, kOutputPinCodes),
    RadioWideChoice(kRwPin06Function, 26, 0x0F, kInputPins, kInputPinCodes),
    RadioWideChoice(kRwPin09Function, 27, 0x0F, kInputPins, kInputPinCodes),
    kPin08Function,
    RadioWideChoice(kRwPin12Function, 29, 0x0F, kInputPins, kInputPinCodes),
    RadioWideChoice(kRwPin14Function, 30, 0x0F, kInputPins, kInputPinCodes),
    RadioWideChoice(kRwPin08Direction, 28, 0x80, kDirections, kCheckCodes<0x80>, 1),
    RadioWideChoice(kRwPin12Direction, 29, 0x80, kDirections, kCheckCodes<0x80>),
    RadioWideChoice(kRwPin14Direction, 30, 0x80, kDirections, kCheckCodes<0x80>),
    RadioWideChoice(kRwPin06Debounce, 26, 0x20, kOffOn, kCheckCodes<0x20>),
    RadioWideChoice(kRwPin09Debounce, 27, 0x20, kOffOn, kCheckCodes<0x20>),
    RadioWideChoice(kRwPin08Debounce, 28, 0x20, kOffOn, kCheckCodes<0x20>),
    RadioWideChoice(kRwPin12Debounce, 29, 0x20, kOffOn, kCheckCodes<0x20>),
    RadioWideChoice(kRwPin14Debounce, 30, 0x20, kOffOn, kCheckCodes<0x20>),
    RadioWideChoice(kRwPin04Level, 31, 0x40, kLowHigh, kCheckCodes<0x40>),
    RadioWideChoice(kRwPin06Level, 26, 0x40, kLowHigh, kCheckCodes<0x40>),
    RadioWideChoice(kRwPin09Level, 27, 0x40, kLowHigh, kCheckCodes<0x40>),
    RadioWideChoice(kRwPin08Level, 28, 0x40, kLowHigh, kCheckCodes<0x40>),
    RadioWideChoice(kRwPin12Level, 29, 0x40, kLowHigh, kCheckCodes<0x40>),
    RadioWideChoice(kRwPin14Level, 30, 0x40, kLowHigh, kCheckCodes<0x40>),
    RadioWideChoice(50, 15, 0xC0, kPriorityTypes, kPriorityTypeCodes),
    ScaledRow(kRwScanHangTime, 14, 0xFF, 0.0165, 2.5),
    ScaledRow(kRwSamplingRate, 13, 0xFF, 0.0165, 0.9),
    RadioWideChoice(53, 21, 0xFF, kPriorityChannels, kChannelCodes),
    CheckRow(54, 15, kCheckCodes<0x08>, kPriorityToneCaption),
    CheckRow(55, 15, kCheckCodes<0x02>, kActiveToneCaption),
    CheckRow(56, 15, kCheckCodes<0x20>, kTalkBackCaption),
    RadioWideChoice(kRwHomeChannel, 20, 0xFF, kHomeChannels, kChannelCodes),
    CheckRow(58, 15, kCheckCodes<0x04>, kActivateToneCaption),
    CheckRow(83, 8, kCheckCodes<0x04>, kTalkAroundCaption),
    RadioWideChoice(84, 31, 0x03, kBatteryOffsets, kBatteryOffsetCodes, 2),
    ScaledRow(85, 22, 0x0F, 1.0, 5.0),
    FrameRow(kRwModeCount, 8, 0x01, kModeCounts, kCheckCodes<0x01>),
    RadioWideChoice(kRwBatteryType, 31, 0x30, kBatteryTypes, kBatteryTypeCodes, 1),
    RadioWideChoice(kRwAutoPowerTimer, 22, 0x70, kPowerTimers, kPowerTimerCodes),
};
constexpr std::size_t kNamedRowCount = std::size(kNamedRows);
constexpr std::size_t kScanModes = kRwLastScanMode - kRwFirstScanMode + 1;

// Mode n takes part in scan when bit (n - 1) mod 8 of byte 19 - (n - 1) div 8 is set.
constexpr std::array<std::array<std::uint8_t, 2>, 8> kScanBitCodes = {{
    {0x00, 0x01},
    {0x00, 0x02},
    {0x00, 0x04},
    {0x00, 0x08},
    {0x00, 0x10},
    {0x00, 0x20},
    {0x00, 0x40},
    {0x00, 0x80},
}};
// Modes 1 to 8 are in this byte and each further group of eight is one byte lower, so the byte
// number falls as the mode number rises.
constexpr std::uint16_t kFirstScanByte = 19;

// Copies the named rows, then appends one check row per scan mode with consecutive identifiers.
// For mode 10, n is 9: the byte is 19 - 1 = 18 and the codes are those of entry 1, 0x00 and 0x02.
constexpr std::array<FieldRow, kNamedRowCount + kScanModes> MakeRows() {
    std::array<FieldRow, kNamedRowCount + kScanModes> rows{};
    for (std::size_t i = 0; i < kNamedRowCount; ++i) {
        rows[i] = kNamedRows[i];
    }
    for (std::size_t n = 0; n < kScanModes; ++n) {
        rows[kNamedRowCount + n] = CheckRow(static_cast<std::int16_t>(kRwFirstScanMode + n),
                                            static_cast<std::uint16_t>(kFirstScanByte - n / 8),
                                            kScanBitCodes[n % 8], kEnabledCaption, 1);
    }
    return rows;
}
constexpr auto kRows = MakeRows();

// The identifiers, bytes and masks equal those of the general rows; what changes is the entry
// lists. Texts and codes of the priority type are cut to the same length, so that each remaining
// text keeps its code.
constexpr FieldRow kPortableOverrides[] = {
    RadioWideChoice(kRwOptionButtonA, 5, 0xFF, kPortableButtons, kPortableButtonCodes, 4),
    RadioWideChoice(kRwOptionButtonB, 6, 0xFF, kPortableButtons, kPortableButtonCodes, 9),
    RadioWideChoice(kRwOptionButtonC, 7, 0xFF, kPortableButtons, kPortableButtonCodes, 5),
    RadioWideChoice(50, 15, 0xC0, Texts(kPriorityTypes).first(kPortablePriorityTypes),
                    Codes(kPriorityTypeCodes).first(kPortablePriorityTypes)),
};

// Shares byte 32 with the option board, whose mask is 0x03, but covers only bit 4, so the two can
// be stored one after the other without disturbing each other.
constexpr FieldRow kSerialInterfaceFlagRow =
    RadioWideChoice(kRwOptionBoard, 32, 0x10, kSerialFlag, kCheckCodes<0x10>);
constexpr FieldRow kScanProgramFlagRow =
    RadioWideChoice(kRwScanButton, 15, 0x10, kScanPrograms, kCheckCodes<0x10>);
// Bit 0 of byte 15, written when the home channel in byte 20 is stored. The other bits of this
// byte belong to the priority, tone, talk-back and scan program fields.
constexpr FieldRow kHomeTalkBackRow =
    CheckRow(kRwHomeChannel, 15, kCheckCodes<0x01>, kHomeTalkBackCaption);

}  // namespace

// These identifiers have no row in the general table. The editor asks here after a failed lookup,
// to report success with nothing bound or stored instead of an unknown identifier.
bool IsRepeaterOnlyField(std::int16_t id) {
    return id == kRwPin10Function || id == kRwPin10Debounce || id == kRwPin10Level ||
           id == kRwOperationMode;
}

// The result is unfiltered and views a constant table, so it stays valid for the life of the
// program.
std::span<const FieldRow> RadioWideRows() {
    return kRows;
}

// Takes a radio kind, not the row mask given to the editor's constructor, so the caller must
// choose both for the same radio. Kinds without a case get an empty span and keep the general
// rows.
std::span<const FieldRow> RadioWideOverrides(std::uint16_t radioKind) {
    switch (radioKind) {
        case kPortableKind:
            return kPortableOverrides;
        case kRepeaterKind:
            return RepeaterRadioWideOverrides();
        default:
            return {};
    }
}

const FieldRow& SerialInterfaceFlagRow() {
    return kSerialInterfaceFlagRow;
}

const FieldRow& ScanProgramFlagRow() {
    return kScanProgramFlagRow;
}

const FieldRow& HomeTalkBackRow() {
    return kHomeTalkBackRow;
}

// The pair used by the general rows of pins 04 and 08, with four entries.
PinList OutputPinList() {
    return {kOutputPins, kOutputPinCodes};
}

// The pair used by the general rows of pins 06, 09, 12 and 14, with five entries. Overrides are
// not considered, so the list in force for a given editor comes from its PinFunctionList.
PinList MobileInputPinList() {
    return {kInputPins, kInputPinCodes};
}

}  // namespace quendal
