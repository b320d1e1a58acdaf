// The value of a numeric entry box: its decimal number.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace veskar {

// None for a text that is no number (empty, a lone ".", trailing characters).
inline std::optional<double> BoxValue(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0') {
        return std::nullopt;
    }
    return value;
}

}  // namespace veskar
