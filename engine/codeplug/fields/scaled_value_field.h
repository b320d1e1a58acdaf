// A real number v stored as raw = v / step in the bits of a mask, bound to a text box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "codeplug/fields/field_result.h"
#include "platform/window.h"

namespace quendal {

class ScaledValueField {
public:
    static constexpr std::size_t kReadChars = 19;

    // Zero bits below the lowest set bit of the mask: 0 to 7, 8 for a zero mask.
    int MaskShift() const;
    // The bits under the mask, shifted down; nullopt when the record does not reach offset.
    std::optional<std::uint8_t> ReadBits() const;
    // Puts `raw`, shifted up to the mask, under the mask.
    FieldResult WriteBits(std::uint8_t raw);

    // Stores the low 8 bits of the integer part of v / step + 0.5. kBadNumber, and nothing
    // changes, when that quotient is not finite (a zero step, an overflowing text).
    FieldResult StoreValue(double v);
    // value := the stored raw value times step.
    FieldResult Load();
    // defaultValue for an empty text; else the decimal number at the start of the text (leading
    // white space, sign, digits, point, exponent), 0.0 when there is none.
    double ParseValueText(std::string_view text) const;
    FieldResult StoreFromControl();
    FieldResult StoreDefault();
    // Loads, then shows the value formatted "%6.5f".
    FieldResult Show();

    std::uint8_t rawValue = 0;
    platform::Hwnd window = 0;
    std::uint8_t mask = 0;
    std::span<std::uint8_t> record;
    std::uint16_t offset = 0;
    double step = 1.0;
    double value = 0.0;
    double defaultValue = 1.0;
};

}  // namespace quendal
