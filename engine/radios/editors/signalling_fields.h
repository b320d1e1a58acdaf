// The signalling-system record (an area 4 entry) and its field identifiers: one row per
// identifier as the portable keeps them, the rows the mobile and the repeater replace, and the
// rows without an identifier that only the defaults use.
//
// Byte 0 holds the type; bytes 1 to 4 and bit 7 of byte 7 are set by every default. The other
// bytes mean different fields by type (DTMF/PHONE, ZVRK, or the raw bytes of a Generic system).
#pragma once

#include <cstdint>
#include <span>

#include "radios/editors/field_table.h"

namespace quendal {

enum SignallingField : std::int16_t {
    kSigType = 2,
    kSigAccessDigits = 3,
    kSigDeaccessDigits = 4,
    kSigToneA = 6,
    kSigToneB = 7,
    kSigToneC = 8,
    kSigToneD = 9,
    kSigCallFormat = 10,
    kSigSquelch = 11,
    kSigPttDisablesSquelch = 12,
    kSigCallType = 13,
    kSigKnockdown = 14,
    kSigHornLights = 15,
    kSigHornDelay = 16,
    kSigHornDuration = 17,
    kSigSidetone = 21,
    kSigShortSidetone = 22,
    kSigPretime = 23,
    kSigToneDuration = 24,
    kSigToneInterval = 25,
    kSigHoldTime = 26,
    kSigPauseDuration = 27,
    kSigAutoMonitor = 28,
    kSigNoBclOverride = 29,
    kSigFirstGenericByte = 30,  // byte 1
    kSigLastGenericByte = 91,   // byte 62
    kSigPhoneHangTime = 92,
    kSigAlertToneReset = 93,
    kSigConversationReset = 94,
    kSigQyRequired = 95,
};

inline constexpr int kGenericByteCount = kSigLastGenericByte - kSigFirstGenericByte + 1;
inline constexpr int kToneCount = kSigToneD - kSigToneA + 1;

// Type codes (byte 0).
inline constexpr std::uint8_t kZvrkType = 0x2B;
inline constexpr std::uint8_t kGenericType = 0x2D;
inline constexpr std::uint8_t kHwkType = 0x2E;
inline constexpr std::uint8_t kDtmfType = 0x29;

// Every identifier's row, portable configuration. The tones (6 to 9) are Special rows: offset
// and default tone only.
std::span<const FieldRow> SignallingRows();
// The rows a radio kind (1 mobile, 2 portable, 3 repeater) puts in place of the portable's:
// id 12 for the mobile, id 12 and the two-entry type list for the repeater, none otherwise.
std::span<const FieldRow> SignallingOverrides(std::uint16_t radioKind);

// Rows without an identifier.
// Byte 7 bit 7; the defaults choose the index by radio kind.
const FieldRow& DefaultBitRow();
// Bytes 1 to 4 as two hexadecimal digits each, with the texts every default writes.
std::span<const FieldRow> CommonByteRows();
// The call type under the texts of the alarm call types, which a store of id 13 may pass.
const FieldRow& AlarmCallTypeRow();

}  // namespace quendal
