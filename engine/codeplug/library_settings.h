// Library-wide frequency and tone settings, set by the model selection and identification, by
// the IF and channel-spacing exports and by the alignment engine's test frequency load.
#pragma once

#include <cstdint>

namespace quendal {

extern std::int32_t ReceiverIf;        // receiver intermediate frequency, Hz
extern std::int16_t AllowedStepCount;  // number of channel steps allowed
extern std::int16_t BandIndex;         // row of the frequency band table
extern std::int16_t ScanModeNumber;    // the mode holding the scan marker, 0 none
extern double ReferenceClock;          // tone reference clock, Hz

inline constexpr std::int32_t kDefaultReceiverIf = 44'850'000;
inline constexpr std::int16_t kDefaultStepCount = 3;
inline constexpr std::int16_t kDefaultBandIndex = 4;
inline constexpr double kStandardReferenceClock = 7'948'800.0;
inline constexpr double kRepeaterReferenceClock = 8'400'000.0;

}  // namespace quendal
