// An audio tone of a signalling system, kept in two record bytes: byte 0 the count N, byte 1
// the count M (bits 6-0) and the range bit (bit 7); bound to a text box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "codeplug/fields/field_result.h"
#include "platform/window.h"

namespace quendal {

class ToneFrequencyField {
public:
    static constexpr std::size_t kReadChars = 19;
    static constexpr double kCountScale = 4.0;
    // Tones from here on use range 1.
    static constexpr double kRangeOneTone = 1500.0;

    // Loads, then shows "%6.1f" of toneValue.
    FieldResult Show();
    // Decodes the two bytes into countN, countM, rangeBit and toneValue.
    FieldResult Load();
    // Reads the typed tone, moves it up to the next 0.01 Hz step, stores it, then shows the
    // stored tone. kBadNumber, with both bytes unchanged, when the tone is negative or not
    // finite or its counts do not fit their bits; the stored tone is shown again.
    FieldResult StoreFromControl();
    // Stores defaultValue without the 0.01 Hz step; refused as StoreFromControl refuses, and
    // shows nothing.
    FieldResult StoreDefault();
    // defaultValue for an empty text; else the decimal number at the start of the text, 0.0
    // when there is none (a negative or non-finite number counts as none).
    double ParseValueText(std::string_view text) const;

    platform::Hwnd window = 0;
    double countScale = kCountScale;
    double clockFactor = 125.0 / 126.0;
    double countFactor = 4.032 / countScale;  // countFactor * clockFactor = 1
    double toneValue = 0.0;                   // Hz
    std::uint16_t rangeBit = 0;
    std::span<std::uint8_t> record;
    std::uint16_t offset = 0;
    double defaultValue = 1.0;
    double countN = 0.0;  // counts of the last conversion
    double countM = 0.0;

private:
    FieldResult StoreTone(double hz);
};

}  // namespace quendal
