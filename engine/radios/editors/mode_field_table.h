// The mode field identifiers, the table that places each one in a mode record, and the
// settings by which each radio kind adjusts it.
#pragma once

#include <cstdint>
#include <span>

#include "radios/editors/field_table.h"

namespace quendal {

// Mode field identifiers; every other identifier is accepted and does nothing.
enum ModeField : std::int16_t {
    kChannelTypeField = 2,
    kReceiveFrequencyField = 4,
    kTransmitFrequencyField = 5,
    kReceiveSquelchTypeField = 6,
    kReceiveSquelchCodeField = 7,
    kTransmitSquelchTypeField = 11,
    kTransmitSquelchCodeField = 12,
    kBusyChannelField = 16,
    kLocalDistanceField = 17,
    kBatterySaverField = 18,
    kPhoneSystemField = 19,
    kSelectiveSystemField = 21,
    kGenericSystemField = 23,
    kPowerField = 25,
    kSelcallBoardField = 26,
    kDynamicAudioField = 27,
    kVoxField = 28,
    kTransmitInhibitField = 29,
    kQVornField = 30,
    kScanField = 31,
    kChannelSpacingField = 32,
    kDisplayChoiceField = 33,
    kAliasField = 34,
    kAutoPowerField = 35,
    kFirstStateField = 36,   // shows or hides a control by radio kind
    kSecondStateField = 37,  // the same, with the opposite states
    kReceiveStepUpField = 38,
    kReceiveStepDownField = 39,
    kTransmitStepUpField = 40,
    kTransmitStepDownField = 41,
    kChannelAliasField = 42,
    kTimeOutField = 43,
    kFrontEndField = 44,
};

// Squelch type indexes, the positions of "CSQ", "TQY", "DQY" and "INV.DQY" in both lists.
inline constexpr std::int16_t kCarrierSquelch = 0;
inline constexpr std::int16_t kToneSquelch = 1;
inline constexpr std::int16_t kDigitalSquelch = 2;
inline constexpr std::int16_t kInvertedDigitalSquelch = 3;

// Mode byte 0, mobile and portable: display choice in bits 7-6, mode number or alias number
// minus 1 in bits 5-0.
inline constexpr std::uint16_t kModeNumberByte = 0;
inline constexpr std::uint8_t kDisplayChoiceMask = 0xC0;
inline constexpr std::uint8_t kAliasChoiceCode = 0x40;
inline constexpr std::uint8_t kModeNumberMask = 0x3F;
inline constexpr std::uint8_t kAliasNumberMask = 0x1F;

// Every mode field, as the editor's constructor sets it up; rows that a kind changes are
// replaced by its overrides.
std::span<const FieldRow> ModeFieldRows();

// The receive squelch-type codes of a band class (7 UHF, any other value VHF).
std::span<const std::uint8_t> ReceiveSquelchCodes(std::int16_t bandClass);

// How one radio kind adjusts the mode editor.
struct ModeKindSettings {
    std::uint8_t kindRow = kMobileRow;    // which rows of ModeFieldRows apply
    std::span<const FieldRow> overrides;  // rows replaced or added
    std::int16_t firstState = 1;          // ControlState of id 36
    std::int16_t secondState = 0;         // ControlState of id 37
    std::uint16_t receiveLayout = 0;      // FrequencyField::rxLayout of the receive field
};

const ModeKindSettings& MobileModeSettings();
const ModeKindSettings& PortableModeSettings();
const ModeKindSettings& RepeaterModeSettings();

}  // namespace quendal
