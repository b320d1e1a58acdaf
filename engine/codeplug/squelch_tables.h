// The predefined tone squelch (TQY) tones and digital squelch (DQY) codes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quendal {

// One predefined TQY tone: its frequency, its two-character code and the flag that a receive
// tone puts into the mode record.
struct TqyToneRow {
    double hz;
    const char* code;  // up to 8 characters
    std::uint16_t flag;
};

inline constexpr std::size_t kTqyToneRows = 43;  // row 0 "Blank", then the 42 tones
inline constexpr std::size_t kDqyCodeCount = 84;

// Row 0 is 0.0 Hz "Blank"; rows 1 to 42 are the tones in ascending order.
extern const std::array<TqyToneRow, kTqyToneRows> TqyToneTable;

// The DQY codes in ascending order, as binary numbers.
extern const std::array<std::uint16_t, kDqyCodeCount> DqyCodeTable;

}  // namespace quendal
