#include "codeplug/frequency_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "platform/msgbox.h"

namespace quendal::detail {

bool TranslateShiftedDigits(std::string& text) {
    constexpr std::string_view kShifted = "!@#$%^&*()";
    constexpr std::string_view kDigits = "1234567890";
    bool replaced = false;
    for (char& c : text) {
        if (const std::size_t i = kShifted.find(c); i != std::string_view::npos) {
            c = kDigits[i];
            replaced = true;
        }
    }
    return replaced;
}

double LeadingMegahertz(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string_view::npos) {
        return 0.0;
    }
    if (text[i] == '+') {
        ++i;
    }
    // Mended: a negative number, "INF" and "NAN" read as no number, like an empty text.
    if (i == text.size() ||
        (std::isdigit(static_cast<unsigned char>(text[i])) == 0 && text[i] != '.')) {
        return 0.0;
    }
    double mhz = 0.0;
    const auto [last, error] = std::from_chars(text.data() + i, text.data() + text.size(), mhz);
    // Mended: an overflowing number such as "1e999" reads as none; an underflowing one is 0.
    return error == std::errc() ? mhz : 0.0;
}

std::uint32_t MegahertzToHertz(double mhz) {
    if (!std::isfinite(mhz) || mhz <= 0.0) {
        return 0;
    }
    const double hz = mhz * 1e6 + 0.5;
    // Mended: beyond the 32-bit range the value is not converted but lies above every band.
    if (hz >= 4'294'967'296.0) {
        return kHertzCeiling;
    }
    return static_cast<std::uint32_t>(hz);
}

std::string FormatMegahertz(std::uint32_t hz) {
    char text[24];
    const int length = std::snprintf(text, sizeof text, "%3.5f", hz * 1e-6);
    return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

void ShowBadResolutionBox(platform::Hwnd owner) {
    platform::MessageBox(owner,
                         "Frequency with Bad Resolution. \n"
                         "Please report the problem to Tavrinel product Services.",
                         "Frequency", platform::kMbOk | platform::kMbTaskModal);
}

}  // namespace quendal::detail
