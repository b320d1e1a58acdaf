// A channel frequency bound to a text box and kept as the 3-byte synthesizer word of a record
// (first byte most significant), with the settings derived from it: the transmit tuning-range
// code and the receive clock-spur flag.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "codeplug/fields/field_result.h"
#include "codeplug/frequency_tables.h"
#include "platform/window.h"

namespace quendal {

// Values of FrequencyField::kind; every kind other than receive is handled as transmit.
inline constexpr std::uint16_t kTransmitFrequency = 1;
inline constexpr std::uint16_t kReceiveFrequency = 2;

// Results of the operations that store a frequency.
inline constexpr int kFrequencyStored = 0;
inline constexpr int kFrequencyMarkerStored = 1;  // the scan or the blank marker
// Off the channel raster, or no word stands for the frequency; the word is unchanged.
inline constexpr int kFrequencyNotStored = 2;
// The word does not lie within the record; nothing was written.
inline constexpr int kFrequencyOutsideRecord = 3;

class FrequencyField {
public:
    static constexpr std::size_t kReadChars = 19;
    static constexpr std::uint32_t kExtendedMargin = 10'000'000;  // Hz, for shifted digits

    // Resets ReceiverIf and AllowedStepCount to their defaults.
    FrequencyField();

    // Up to kReadChars characters of the text box, stored as StoreText.
    int StoreFromControl();
    // Stores a text in MHz, "Scan", or anything else (read as 0 MHz), then writes the tuning-
    // range code (transmit) or clock-spur flag (receive) of the frequency as entered, also
    // when the frequency is not stored (but not when the word lies outside the record).
    int StoreText(std::string_view text);
    // frequency := mhz in whole hertz, then EncodeFrequency.
    int SetFrequencyMHz(double mhz);
    // Writes the word of a frequency, clamped to the band. Only the word is written.
    int EncodeFrequency(std::uint32_t hz);
    // Reads the word into frequency, scanFlag and the working members; after a layout-1 word
    // forcedReference is -1 when the stored reference is the automatic choice, else its code.
    FieldResult DecodeFrequency();
    // Decodes, then shows "Scan", "Blank" or "%3.5f" MHz in the text box.
    FieldResult ShowFrequency();
    // Moves the text box's frequency to the next raster frequency above (direction 1) or below
    // (any other direction), within the band, and stores it. When it cannot be stored, nothing
    // changes and the result says why.
    int StepFrequency(int direction);
    // Talkaround: the receive word at `offset` of `source` (kind receive) is replaced by the
    // transmit word of the same frequency, with the reference chosen automatically and the
    // shifted-digit margin; its tuning-range code goes into `target`. Returns the encode
    // result; kind is transmit afterwards.
    int CopyTuningRange(std::span<std::uint8_t> target, std::span<std::uint8_t> source);
    // Keeps a scan marker for the first mode that claims it (ScanModeNumber) and replaces any
    // other mode's marker by the band's low limit. kFrequencyStored, or the reason the word
    // could not be read or replaced.
    int ClaimScanMode(std::int16_t modeNumber);

    // Against the allowed channel steps (AllowedStepCount).
    static bool IsOnChannelRaster(std::uint32_t hz);
    // The smallest multiple of an allowed step above hz, at most 1,000,000,000.
    static std::uint32_t NextChannelUp(std::uint32_t hz);
    // The largest multiple of an allowed step below hz; 0 when none.
    static std::uint32_t NextChannelDown(std::uint32_t hz);
    // The tuning-range code of a frequency in the band of BandIndex.
    static std::uint8_t TuningRangeCode(std::uint32_t hz);

    // The value of a text in MHz ("Scan": 1.0); sets scanFlag and extendedEntry.
    double ParseFrequencyText(std::string_view text);

    std::int16_t forcedReference = -1;  // -1 automatic, else the reference code 0 to 2
    std::span<std::uint8_t> record;
    std::uint16_t offset = 0;
    platform::Hwnd window = 0;
    std::uint16_t injectionSide = 2;
    std::uint16_t kind = kTransmitFrequency;
    std::uint16_t scanFlag = 0;
    std::uint32_t frequency = 0;  // Hz; 0 blank
    std::uint32_t loFrequency = 0;
    std::uint32_t bandLow = 450'000'000;
    std::uint32_t bandHigh = 474'000'000;
    std::uint8_t prescalerNibbles = 0xCC;
    std::uint8_t referenceCode = 2;  // layout 2: the step code
    std::uint8_t stepCode = 0;
    std::uint8_t rangeBit = 0;
    std::uint16_t counterM = 0;
    double stepRatio = 0.0;
    std::uint8_t counterA = 0;
    std::uint8_t counterB = 0;
    std::uint16_t remainder2 = 0;
    std::uint16_t quotient2 = 0;
    std::uint16_t rxLayout = 0;  // 1: receive words in layout 2
    std::uint16_t step = 6250;   // Hz
    double referenceMHz = 2.1;
    double referenceDivider = 8.0;
    double referenceHz = 2'100'000.0;
    std::uint32_t oscillatorHz = 16'800'000;
    std::uint16_t counterN = 0;
    std::uint16_t prescalerModulus = 12;  // layout 2: the side bit
    std::uint16_t extendedEntry = 0;
    std::uint8_t tuningRangeMask = 0x07;
    std::uint8_t tuningRangeOffset = 11;
    std::uint8_t spurFlagMask = 0x40;
    std::uint8_t spurFlagOffset = 12;

private:
    bool IsReceive() const { return kind == kReceiveFrequency; }
    void LoadBandRow();
    // The receive LO of a frequency, and the frequency of a receive LO, on the band's side.
    std::int64_t ReceiveLo(std::int64_t hz) const;
    std::int64_t ReceiveFrequencyOf(std::int64_t lo) const;
    // The frequency clamped to the band, widened by kExtendedMargin after shifted digits.
    std::int64_t ClampToBand(std::uint32_t hz) const;
    int EncodeLayout1(std::int64_t hz);
    int EncodeLayout2(std::int64_t hz);
    void DecodeLayout1(std::uint32_t word);
    void DecodeLayout2(std::uint32_t word);
    void UseReference(const ReferenceRow& reference);
    std::optional<std::uint32_t> ReadWord() const;
    void WriteWord(std::uint32_t word);
    void WriteTuningRange(std::span<std::uint8_t> target);
    void WriteSpurFlag();
    // The tuning-range code for transmit, the clock-spur flag for receive.
    void WriteDerivedSetting();
};

}  // namespace quendal
