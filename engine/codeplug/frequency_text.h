// The texts of the channel frequency field: what a typed frequency reads as, how a frequency
// is shown, and the field's message box.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/window.h"

namespace quendal::detail {

// The largest frequency on every channel raster that a 32-bit hertz value holds; a value
// beyond the 32-bit range reads as this, above every band.
inline constexpr std::uint32_t kHertzCeiling = 4'294'950'000;

// Replaces every shifted digit "!@#$%^&*()" by the digit "1234567890" under it; true when
// any was replaced.
bool TranslateShiftedDigits(std::string& text);

// The decimal number at the start of a text (leading white space, an optional "+", digits,
// point, exponent); 0.0 when there is none. A negative number, an infinity or NaN form and a
// number out of the range of a double also read as none.
double LeadingMegahertz(std::string_view text);

// mhz * 10^6 + 0.5, cut to whole hertz: 0 for a value that is not a positive finite number,
// kHertzCeiling for one beyond the 32-bit range.
std::uint32_t MegahertzToHertz(double mhz);

// "%3.5f" of hz * 10^-6.
std::string FormatMegahertz(std::uint32_t hz);

// The task-modal "Frequency with Bad Resolution." box, owned by `owner`.
void ShowBadResolutionBox(platform::Hwnd owner);

}  // namespace quendal::detail
