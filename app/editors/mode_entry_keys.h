// Key codes and control texts the Mode window's entry rules compare.
#pragma once

#include <string_view>

namespace veskar {

namespace entry_keys {
inline constexpr int kCopy = 3;  // Ctrl+C
inline constexpr int kBackspace = 8;
inline constexpr int kEnter = 13;
inline constexpr int kPaste = 22;  // Ctrl+V
inline constexpr int kShiftF2 = 113;
inline constexpr int kShiftF3 = 114;

constexpr bool IsDigit(int key) {
    return key >= '0' && key <= '9';
}
constexpr bool IsLower(int key) {
    return key >= 'a' && key <= 'z';
}
constexpr int Upper(int key) {
    return IsLower(key) ? key - 'a' + 'A' : key;
}
}  // namespace entry_keys

namespace entry_texts {
inline constexpr std::string_view kScan = "Scan";
inline constexpr std::string_view kBlank = "Blank";
inline constexpr std::string_view kCarrier = "CSQ";
inline constexpr std::string_view kTone = "TQY";
inline constexpr std::string_view kOff = "Off";
inline constexpr std::string_view kNoSystem = "None, #0";

// "Blank", or what the "B" key leaves in the transmit box.
constexpr bool IsBlankTransmit(std::string_view text) {
    return text == kBlank || text == "BBlank" || text == "bBlank";
}
}  // namespace entry_texts

}  // namespace veskar
