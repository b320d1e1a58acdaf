/*
 * Moves a small integer between a text box and the masked bits of one record byte. A store parses
 * the text, keeps the number in value and merges its low bits into the byte, leaving the bits
 * outside the mask alone. Showing goes the other way and reloads value from the record first, so
 * the box displays what is stored.
 */
#include "codeplug/fields/numeric_bit_field.h"

#include <string>

#include "codeplug/fields/field_bits.h"

namespace quendal {

int NumericBitField::MaskShift() const {
    return detail::MaskShift(mask);
}

std::optional<std::uint8_t> NumericBitField::ReadBits() const {
    const std::uint8_t* const byte = detail::ByteAt(record, offset);
    if (byte == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>((*byte & mask) >> MaskShift());
}

FieldResult NumericBitField::WriteBits(std::int16_t v) {
    std::uint8_t* const byte = detail::ByteAt(record, offset);
    if (byte == nullptr) {
        return FieldResult::kOutsideRecord;
    }
    *byte =
        detail::MergeBits(*byte, detail::ShiftToMask(static_cast<std::uint16_t>(v), mask), mask);
    return FieldResult::kOk;
}

FieldResult NumericBitField::StoreValue(std::int16_t v) {
    if (detail::ByteAt(record, offset) == nullptr) {
        return FieldResult::kOutsideRecord;
    }
    // Keeps the full number even when the mask is narrower: 300 under mask 0x0F stores 12, and
    // value stays 300 until the next Load.
    value = v;
    return WriteBits(v);
}

FieldResult NumericBitField::Load() {
    const std::optional<std::uint8_t> bits = ReadBits();
    if (!bits) {
        return FieldResult::kOutsideRecord;
    }
    value = *bits;
    return FieldResult::kOk;
}

std::int16_t NumericBitField::ParseDigits(std::string_view text) {
    if (text.empty()) {
        return kEmptyTextValue;
    }
    std::uint16_t n = 0;  // unsigned, so that the 16-bit wrap-around is well defined
    for (const char c : text) {
        // Wraps modulo 65536, so "70000" ends as 4464.
        n = static_cast<std::uint16_t>(n * 10u + static_cast<unsigned char>(c) - '0');
    }
    return static_cast<std::int16_t>(n);
}

FieldResult NumericBitField::StoreFromControl() {
    return StoreValue(ParseDigits(platform::GetWindowText(window, kReadChars)));
}

FieldResult NumericBitField::Show() {
    if (const FieldResult loaded = Load(); loaded != FieldResult::kOk) {
        return loaded;
    }
    platform::SetWindowText(window, std::to_string(value).c_str());
    return FieldResult::kOk;
}

}  // namespace quendal
