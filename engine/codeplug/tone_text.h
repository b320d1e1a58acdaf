// Reading the numbers typed into tone and code boxes.
#pragma once

#include <string_view>

namespace quendal::detail {

// The decimal number at the start of a text, read as ScaledValueField reads it; 0.0 when
// there is none. A negative or non-finite number also reads as none.
double LeadingToneNumber(std::string_view text);

// The text without the blanks at either end.
std::string_view TrimBlanks(std::string_view text);

}  // namespace quendal::detail
