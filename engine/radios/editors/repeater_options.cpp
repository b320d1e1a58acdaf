/*
 * Builds one constant table that tells how the repeater's settings sit in the bytes of the
 * radio-wide block, and hands it out as a span. A choice pairs a text list with a code list in the
 * same order, so an entry's position links the shown text to the stored bits. The row builders
 * join these lists to an identifier, a byte offset and a mask, and ForRepeater then limits a row
 * to the repeater. Nothing changes at run time, so altering a setting means altering its lists or
 * its row.
 */
#include "radios/editors/repeater_options.h"

#include <array>
#include <cstdint>

#include "radios/editors/radio_wide_fields.h"

namespace quendal {
namespace {

constexpr const char* kPin10Functions[] = {"Null", "Repeater Knockdown"};
// The code is not the list position: entry 1 stores 0x09, the one value from 0x00 to 0x0E that
// kInputPinCodes leaves out.
constexpr std::uint8_t kPin10FunctionCodes[] = {0x00, 0x09};
constexpr const char* kOffOn[] = {"Off", "On"};
constexpr const char* kLowHigh[] = {"Low", "High"};

constexpr const char* kCourtesyCaption[] = {"Courtesy Over Beep"};
constexpr const char* kCwidCaption[] = {"CWID Signalling"};
constexpr const char* kOnHookCaption[] = {"Permanent On-Hook"};
constexpr const char* kKnockdownCaption[] = {"Remote Repeater Knockdown"};
constexpr const char* kSpeakerMuteCaption[] = {"Internal Speaker Mute"};
constexpr const char* kDownLoadCaption[] = {"SS Down Load"};
constexpr const char* kValidationCaption[] = {"HWK-5846 ID Validation"};
constexpr const char* kPolarityCaption[] = {"Flat Tx DQY Polarity"};

constexpr const char* kOperationModes[] = {"Base-Station", "Uni-Directional Repeater",
                                           "Bi-Directional Repeater", "Linked Repeater",
                                           "Repeater w/Ext Controller"};
// Texts, codes and button values go by position, so a new mode needs an entry in all three arrays,
// and its code must fit mask 0x07 of byte 8.
constexpr std::uint8_t kOperationModeCodes[] = {0x00, 0x01, 0x02, 0x03, 0x04};
// Mended: one value per button, so that SelectByValue reaches "Repeater w/Ext Controller"
// (value 4) instead of falling to entry 0 past the end of the four shared values.
constexpr std::uint16_t kOperationModeValues[] = {0, 1, 2, 3, 4};

constexpr const char* kAudioModes[] = {"EIA", "Flat"};
constexpr const char* kPageAudio[] = {"Flat TX Audio", "External Mic Audio"};
constexpr const char* kHangTimes[] = {"0 Sec", "1 Sec", "2 Sec", "3 Sec",
                                      "4 Sec", "5 Sec", "6 Sec", "7 Sec"};
// Code and seconds are equal here, and mask 0x07 holds nothing above 7, so "7 Sec" is the longest
// time the field can take.
constexpr std::uint8_t kHangTimeCodes[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr const char* kMuteTypes[] = {"AND/OR", "AND/STD"};
constexpr const char* kActivation[] = {"Page", "Local/Accessory", "COR"};
// Codes are written in place under mask 0xC0 and not shifted down: "Local/Accessory" is 0x40, not
// 1.
constexpr std::uint8_t kActivationCodes[] = {0x00, 0x40, 0x80};
// Mended: the option button offers and matches all nine functions; a byte that none of them
// holds shows as "Channel Up" and stays as it is until the field is stored.
constexpr const char* kOptionButtons[] = {"Null/Opt Board Button",
                                          "Mon",
                                          "Volume Set",
                                          "Repeater Enable",
                                          "Channel Up",
                                          "Channel Down",
                                          "Mon/VolSet",
                                          "Channel Up w/scroll",
                                          "Channel Down w/scroll"};
// The last three codes are 0x03, 0x0C and 0x0D with bit 0x80 added, so the row needs the full mask
// 0xFF; a narrower one would make "Mon/VolSet" (0x83) look like "Mon" (0x03).
constexpr std::uint8_t kOptionButtonCodes[] = {0x00, 0x03, 0x04, 0x05, 0x0C,
                                               0x0D, 0x83, 0x8C, 0x8D};
constexpr const char* kRxMuting[] = {"Muted", "Unmuted"};
constexpr const char* kDuplex[] = {"Half Duplex", "Full Duplex"};
constexpr const char* kEnableButton[] = {"Null", "Repeater Enable"};
constexpr std::uint8_t kEnableButtonCodes[] = {0x00, 0x05};

constexpr const char* kAccessoryConfigs[] = {"General I/O", "Remote",        "ZR310",
                                             "ZR340",       "I20R",          "I750R",
                                             "TRA100R",     "SmartTrunk II", "Phone Patch"};
// Codes start at 1, one above the list position: the row's default index 1 is "Remote", stored as
// 2. A low half-byte of 0 in byte 23 matches no entry.
constexpr std::uint8_t kAccessoryConfigCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr const char* kRxAudio[] = {"Flat", "De-emphasized"};
constexpr const char* kNoYes[] = {"No", "Yes"};
constexpr const char* kInputPins[] = {"Null",
                                      "Page PTT",
                                      "I/O Hook",
                                      "Rx Audio Mute",
                                      "Tx Audio Mute",
                                      "QY/DQY strip",
                                      "Tx Inhibit",
                                      "On Battery Operation",
                                      "Emergency switch",
                                      "Channel steering 0",
                                      "Channel steering 1",
                                      "Channel steering 2",
                                      "Channel steering 3",
                                      "Channel steering 4"};
// The sequence skips 0x09, so from "Channel steering 0" on the code is one above the position:
// entry 9 stores 0x0A. Always go through this list and never store the index itself.
constexpr std::uint8_t kInputPinCodes[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06,
                                           0x07, 0x08, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E};

// A separate function because the button values are set on a finished row, which the table's
// initializer cannot do in one builder call. Being constexpr, it can still be used inside the
// constexpr table.
constexpr FieldRow OperationModeRow() {
    FieldRow row =
        ForRepeater(FrameRow(kRwOperationMode, 8, 0x07, kOperationModes, kOperationModeCodes));
    row.values = kOperationModeValues;
    return row;
}

// Several rows share a byte, so their masks must stay apart. Byte 8 holds mode 0x07, duplex 0x08,
// validation 0x10, mute type 0x20 and the courtesy beep 0x40: "Linked Repeater" with "Full Duplex"
// and the beep on gives 0x03 + 0x08 + 0x40 = 0x4B. Byte 9 is fully used by 0x07, 0x08, 0x10, 0x20
// and 0xC0. The rows after the blank line use shared identifiers and are not passed through
// ForRepeater. No identifier occurs twice.
constexpr FieldRow kRows[] = {
    ForRepeater(RadioWideChoice(kRwPin10Function, 25, 0x0F, kPin10Functions, kPin10FunctionCodes)),
    ForRepeater(RadioWideChoice(kRwPin10Debounce, 25, 0x20, kOffOn, kCheckCodes<0x20>)),
    ForRepeater(RadioWideChoice(kRwPin10Level, 25, 0x40, kLowHigh, kCheckCodes<0x40>)),
    ForRepeater(CheckRow(100, 8, kCheckCodes<0x40>, kCourtesyCaption)),
    OperationModeRow(),
    ForRepeater(CheckRow(102, 9, kCheckCodes<0x20>, kCwidCaption)),
    ForRepeater(CheckRow(103, 9, kCheckCodes<0x10>, kOnHookCaption)),
    ForRepeater(CheckRow(104, 9, kCheckCodes<0x08>, kKnockdownCaption)),
    ForRepeater(FrameRow(105, 12, 0x80, kAudioModes, kCheckCodes<0x80>)),
    ForRepeater(RadioWideChoice(106, 12, 0x40, kPageAudio, kCheckCodes<0x40>)),
    ForRepeater(CheckRow(108, 12, kCheckCodes<0x10>, kSpeakerMuteCaption)),
    ForRepeater(RadioWideChoice(113, 9, 0x07, kHangTimes, kHangTimeCodes)),
    ForRepeater(FrameRow(115, 8, 0x20, kMuteTypes, kCheckCodes<0x20>)),
    ForRepeater(CheckRow(116, 32, kCheckCodes<0x10>, kDownLoadCaption)),
    ForRepeater(CheckRow(125, 8, kCheckCodes<0x10>, kValidationCaption)),
    ForRepeater(FrameRow(126, 9, 0xC0, kActivation, kActivationCodes)),
    ForRepeater(RadioWideChoice(161, 6, 0xFF, kOptionButtons, kOptionButtonCodes, 4)),
    ForRepeater(RadioWideChoice(165, 12, 0x04, kRxMuting, kCheckCodes<0x04>)),
    ForRepeater(FrameRow(166, 8, 0x08, kDuplex, kCheckCodes<0x08>)),
    ForRepeater(CheckRow(167, 13, kCheckCodes<0x01>, kPolarityCaption)),
    ForRepeater(RadioWideChoice(168, 5, 0xFF, kEnableButton, kEnableButtonCodes, 1)),

    RadioWideChoice(kRwAccessoryConfig, 23, 0x0F, kAccessoryConfigs, kAccessoryConfigCodes, 1),
    RadioWideChoice(25, 12, 0x02, kRxAudio, kCheckCodes<0x02>, 1),
    RadioWideText(RadioWideChoice(27, 23, 0x80, kNoYes, kCheckCodes<0x80>)),
    ScaledRow(28, 24, 0xFF, 0.0165, 2.5),
    RadioWideChoice(kRwPin06Function, 26, 0x0F, kInputPins, kInputPinCodes),
    RadioWideChoice(kRwPin09Function, 27, 0x0F, kInputPins, kInputPinCodes),
    // Mended: input pins 12 and 14 start with pin 06's list, as they get it on every change
    // to Input, so that a repeater code such as "QY/DQY strip" is shown and stored unchanged.
    RadioWideChoice(kRwPin12Function, 29, 0x0F, kInputPins, kInputPinCodes),
    RadioWideChoice(kRwPin14Function, 30, 0x0F, kInputPins, kInputPinCodes),
};

}  // namespace

// The span points at a table with static storage, as do the lists its rows refer to, so it stays
// valid for the whole run.
std::span<const FieldRow> RepeaterRadioWideOverrides() {
    return kRows;
}

}  // namespace quendal
