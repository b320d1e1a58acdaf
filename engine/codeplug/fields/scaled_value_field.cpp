/*
 * Keeps a real number as a count of steps in the masked bits of one record byte. A store turns
 * text into a double, divides by step, rounds and merges the low 8 bits under the mask; a load
 * multiplies the raw bits by step again. A value between two steps therefore comes back as a
 * nearby multiple of step, which Show makes visible because it loads before formatting.
 */
#include "codeplug/fields/scaled_value_field.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "codeplug/fields/field_bits.h"

namespace quendal {
namespace {

bool StartsNumber(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.';
}

// The decimal number at the start of a text, as the standard text-to-real conversion reads it,
// but never a hexadecimal, infinity or NaN form; 0.0 when there is none.
double LeadingNumber(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string_view::npos) {
        return 0.0;
    }
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') {
        ++i;
    }
    // The sign is already consumed, and from_chars would accept a second minus as well as "inf" or
    // "nan", so the next character must be a digit or a point.
    if (i == text.size() || !StartsNumber(text[i])) {
        return 0.0;
    }
    const char* const first = text.data() + i;
    double magnitude = 0.0;
    const auto [last, error] = std::from_chars(first, text.data() + text.size(), magnitude);
    // Reached by a point with no digits around it.
    if (error == std::errc::invalid_argument) {
        return 0.0;
    }
    // from_chars leaves magnitude untouched when out of range, so the matched characters are
    // converted again, copied first because strtod needs a terminator.
    if (error == std::errc::result_out_of_range) {
        // Overflow gives HUGE_VAL and underflow the nearest small value, as the C conversion does.
        magnitude = std::strtod(std::string(first, last).c_str(), nullptr);
    }
    return negative ? -magnitude : magnitude;
}

std::string FormatValue(double value) {
    // The first call just measures; the second may write one char more than size() because the
    // string's own terminator sits there.
    const int length = std::snprintf(nullptr, 0, "%6.5f", value);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, "%6.5f", value);
    return text;
}

}  // namespace

int ScaledValueField::MaskShift() const {
    return detail::MaskShift(mask);
}

std::optional<std::uint8_t> ScaledValueField::ReadBits() const {
    const std::uint8_t* const byte = detail::ByteAt(record, offset);
    if (byte == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>((*byte & mask) >> MaskShift());
}

FieldResult ScaledValueField::WriteBits(std::uint8_t raw) {
    std::uint8_t* const byte = detail::ByteAt(record, offset);
    if (byte == nullptr) {
        return FieldResult::kOutsideRecord;
    }
    *byte = detail::MergeBits(*byte, detail::ShiftToMask(raw, mask), mask);
    return FieldResult::kOk;
}

FieldResult ScaledValueField::StoreValue(double v) {
    if (detail::ByteAt(record, offset) == nullptr) {
        return FieldResult::kOutsideRecord;
    }
    // With step 0.25, 1.2 gives 4.8 + 0.5 = 5.3, stored as 5 and loaded as 1.25.
    const double scaled = v / step + 0.5;
    if (!std::isfinite(scaled)) {
        return FieldResult::kBadNumber;
    }
    // The low 8 bits of the integer part, two's complement for negative values.
    double low = std::fmod(std::trunc(scaled), 256.0);
    // fmod keeps the sign, and converting a negative double to an unsigned type is undefined: -2
    // becomes 254 here.
    if (low < 0.0) {
        low += 256.0;
    }
    value = v;
    rawValue = static_cast<std::uint8_t>(low);
    return WriteBits(rawValue);
}

FieldResult ScaledValueField::Load() {
    const std::optional<std::uint8_t> raw = ReadBits();
    if (!raw) {
        return FieldResult::kOutsideRecord;
    }
    // rawValue is not refreshed; it stays as the last store left it.
    value = *raw * step;
    return FieldResult::kOk;
}

double ScaledValueField::ParseValueText(std::string_view text) const {
    return text.empty() ? defaultValue : LeadingNumber(text);
}

FieldResult ScaledValueField::StoreFromControl() {
    return StoreValue(ParseValueText(platform::GetWindowText(window, kReadChars)));
}

FieldResult ScaledValueField::StoreDefault() {
    return StoreValue(defaultValue);
}

FieldResult ScaledValueField::Show() {
    if (const FieldResult loaded = Load(); loaded != FieldResult::kOk) {
        return loaded;
    }
    platform::SetWindowText(window, FormatValue(value).c_str());
    return FieldResult::kOk;
}

}  // namespace quendal
