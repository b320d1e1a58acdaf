// The test channels of the alignment windows: their frequency texts and bands by band code.
#pragma once

#include <cstdint>
#include <string_view>

namespace quendal::align {

inline constexpr int kTestChannelCount = 16;  // 8 to 15: channels 0 to 7 at high power
inline constexpr std::string_view kNoTestChannel = "000.000";
inline constexpr std::size_t kTestChannelTextSize = 8;  // the text and its terminating zero

// The frequency text in MHz of a test channel for a band code: channels 8 to 15 count as 0
// to 7; "000.000" for band code 25, an unknown band code or a channel outside 0 to 15.
std::string_view TestChannelTextOf(std::uint8_t bandCode, int channel);

// The BandIndex row of the frequency band table for a band code (2 for 25 and unknown codes).
std::int16_t TestBandIndexOf(std::uint8_t bandCode);

}  // namespace quendal::align
