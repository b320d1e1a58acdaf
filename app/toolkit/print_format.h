// Number and text forms of printed reports.
//
// A number printed as a number has a blank or minus sign before it and a blank after it.
// Format patterns: "@@@@" pads a text with blanks on the left to as many places as there are
// '@', "!@@@@" pads it on the right; a longer text is kept whole. "00", "000" and so on print a
// whole number with at least that many digits. Other patterns throw std::invalid_argument.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace toolkit {

std::string NumberText(std::int64_t value);

std::string Format(std::string_view text, std::string_view pattern);
std::string Format(std::int64_t value, std::string_view pattern);

}  // namespace toolkit
