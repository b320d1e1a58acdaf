/*
 * Pads numbers and text by pattern: zeros set a minimum of digits, at signs a minimum width filled
 * with spaces. The number overload handles zeros itself and hands other patterns to the text
 * overload, which throws for those it does not know.
 */
#include "toolkit/print_format.h"

#include <charconv>
#include <stdexcept>

namespace toolkit {
namespace {

// False for empty text, so Format refuses an empty pattern and a lone "!".
bool AllOf(std::string_view text, char c) {
    return !text.empty() && text.find_first_not_of(c) == std::string_view::npos;
}

std::string Digits(std::int64_t value, std::size_t width) {
    const bool negative = value < 0;
    // The sign is taken off the text, not the value, so the smallest int64 works too. The width
    // counts digits only: -5 with width 3 gives "-005".
    std::string digits = std::to_string(value);
    if (negative) {
        digits.erase(0, 1);
    }
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return negative ? '-' + digits : digits;
}

std::invalid_argument Unsupported(std::string_view pattern) {
    return std::invalid_argument("unsupported format pattern \"" + std::string(pattern) + "\"");
}

}  // namespace

std::string NumberText(std::int64_t value) {
    return (value < 0 ? "" : " ") + std::to_string(value) + ' ';
}

std::string Format(std::string_view text, std::string_view pattern) {
    if (AllOf(pattern, '0')) {
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Text with a remainder, such as "12a", is refused, as is a number too large for int64.
        if (error != std::errc() || end != text.data() + text.size()) {
            throw std::invalid_argument("not a whole number: \"" + std::string(text) + "\"");
        }
        return Digits(value, pattern.size());
    }
    const bool left = !pattern.empty() && pattern.front() == '!';
    const std::string_view places = left ? pattern.substr(1) : pattern;
    if (!AllOf(places, '@')) {
        throw Unsupported(pattern);
    }
    // Text longer than the pattern is kept whole.
    if (text.size() >= places.size()) {
        return std::string(text);
    }
    const std::string fill(places.size() - text.size(), ' ');
    return left ? std::string(text) + fill : fill + std::string(text);
}

std::string Format(std::int64_t value, std::string_view pattern) {
    if (AllOf(pattern, '0')) {
        return Digits(value, pattern.size());
    }
    return Format(std::to_string(value), pattern);
}

}  // namespace toolkit
