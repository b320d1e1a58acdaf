#include "codeplug/tone_text.h"

#include <cmath>

#include "codeplug/fields/scaled_value_field.h"

namespace quendal::detail {

double LeadingToneNumber(std::string_view text) {
    if (text.empty()) {
        return 0.0;
    }
    const double number = ScaledValueField{}.ParseValueText(text);
    // "-5", "1e999" (infinite) and the like read as no number, as an empty text does.
    return std::isfinite(number) && number > 0.0 ? number : 0.0;
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace quendal::detail
