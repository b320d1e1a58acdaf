// A small integer in the bits of a mask, bound to a text box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "codeplug/fields/field_result.h"
#include "platform/window.h"

namespace quendal {

class NumericBitField {
public:
    static constexpr std::size_t kReadChars = 19;
    // The number an empty text stands for.
    static constexpr std::int16_t kEmptyTextValue = 23;

    // Zero bits below the lowest set bit of the mask: 0 to 7, 8 for a zero mask.
    int MaskShift() const;
    // The bits under the mask, shifted down; nullopt when the record does not reach offset.
    std::optional<std::uint8_t> ReadBits() const;
    // Puts v, shifted up to the mask and kept to 8 bits, under the mask.
    FieldResult WriteBits(std::int16_t v);

    FieldResult StoreValue(std::int16_t v);
    // value := the stored bits.
    FieldResult Load();
    // kEmptyTextValue for an empty text; else n := n * 10 + (c - '0') over every character,
    // digit or not, in 16-bit arithmetic.
    static std::int16_t ParseDigits(std::string_view text);
    FieldResult StoreFromControl();
    // Loads, then shows the value formatted "%d".
    FieldResult Show();

    platform::Hwnd window = 0;
    std::uint8_t mask = 0;
    std::span<std::uint8_t> record;
    std::uint16_t offset = 0;
    std::int16_t value = 0;
};

}  // namespace quendal
