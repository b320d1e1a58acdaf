#include "codeplug/tone_frequency_field.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "codeplug/fields/field_bits.h"
#include "codeplug/tone_text.h"

namespace quendal {
namespace {

constexpr std::size_t kToneBytes = 2;
constexpr std::uint8_t kRangeBitMask = 0x80;
constexpr std::uint8_t kCountMMask = 0x7F;
constexpr double kMaxCountN = 255.0;
constexpr double kMaxCountM = 127.0;
// Largest thousandths count that the 32-bit step arithmetic holds after adding its 0.01 Hz.
constexpr double kMaxThousandths = std::numeric_limits<std::int32_t>::max() - 10.0;
// The tone per count N, times 511 - M, in range 0 and range 1.
constexpr double kRangeZeroScale = 14000.0;
constexpr double kRangeOneScale = 28000.0;

}  // namespace

FieldResult ToneFrequencyField::Load() {
    if (!detail::Reaches(record, offset, kToneBytes)) {
        return FieldResult::kOutsideRecord;
    }
    const std::uint8_t high = record[offset + 1u];
    countN = record[offset];
    countM = high & kCountMMask;
    rangeBit = (high & kRangeBitMask) != 0 ? 1 : 0;
    const double k = clockFactor;
    const double q = countFactor;
    const double scale = rangeBit == 0 ? kRangeZeroScale : kRangeOneScale;
    toneValue = scale * k * countN / (511.0 * q * k - countM);
    return FieldResult::kOk;
}

FieldResult ToneFrequencyField::Show() {
    if (const FieldResult loaded = Load(); loaded != FieldResult::kOk) {
        return loaded;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%6.1f", toneValue);
    platform::SetWindowText(window, text);
    return FieldResult::kOk;
}

double ToneFrequencyField::ParseValueText(std::string_view text) const {
    return text.empty() ? defaultValue : detail::LeadingToneNumber(text);
}

FieldResult ToneFrequencyField::StoreFromControl() {
    if (!detail::Reaches(record, offset, kToneBytes)) {
        return FieldResult::kOutsideRecord;
    }
    const double typed = ParseValueText(platform::GetWindowText(window, kReadChars));
    FieldResult result = FieldResult::kBadNumber;
    // A negative, non-finite or huge tone (an empty text's default may be any of them) is
    // refused before the 32-bit step arithmetic.
    if (const double thousandths = std::trunc(typed * 1000.0);
        thousandths >= 0.0 && thousandths <= kMaxThousandths) {
        std::int32_t x = static_cast<std::int32_t>(thousandths);
        x = x + 10 - x % 10;
        result = StoreTone(x * 0.001);
    }
    // A refused tone leaves the bytes alone; the stored tone is shown again.
    const FieldResult shown = Show();
    return result != FieldResult::kOk ? result : shown;
}

FieldResult ToneFrequencyField::StoreDefault() {
    if (!detail::Reaches(record, offset, kToneBytes)) {
        return FieldResult::kOutsideRecord;
    }
    return StoreTone(defaultValue);
}

FieldResult ToneFrequencyField::StoreTone(double hz) {
    // Zero, negative and non-finite tones have no counts (a zero tone would give M 511).
    if (!(hz > 0.0 && std::isfinite(hz))) {
        return FieldResult::kBadNumber;
    }
    const double k = clockFactor;
    const double q = countFactor;
    const std::uint16_t range = hz < kRangeOneTone ? 0 : 1;
    double n = 0.0;
    double m = 0.0;
    if (range == 0) {
        // M = 511 - 14000 k N / f
        n = std::trunc(q * hz * 0.0365);
        m = std::trunc(k * (q * 0.01825 - n / (2.0 * hz)) * 28000.0);
    } else {
        // M = 511 - 28000 k N / f
        n = std::trunc(q * hz * 0.01825);
        m = std::trunc(k * (q * 0.009125 - n / (2.0 * hz)) * 56000.0);
    }
    // Counts that do not fit their bits (N above 255 above about 13,900 Hz, M above 127 for
    // many tones below about 110 Hz) leave both bytes unchanged.
    if (!(n >= 0.0 && n <= kMaxCountN && m >= 0.0 && m <= kMaxCountM)) {
        return FieldResult::kBadNumber;
    }
    toneValue = hz;
    rangeBit = range;
    countN = n;
    countM = m;
    record[offset] = static_cast<std::uint8_t>(n);
    record[offset + 1u] =
        static_cast<std::uint8_t>(static_cast<std::uint8_t>(m) | (range != 0 ? kRangeBitMask : 0));
    return FieldResult::kOk;
}

}  // namespace quendal
