/*
 * Defines the shared settings with startup values: band 4, three channel steps, no scan mode.
 */
#include "codeplug/library_settings.h"

namespace quendal {

std::int32_t ReceiverIf = kDefaultReceiverIf;
std::int16_t AllowedStepCount = kDefaultStepCount;
std::int16_t BandIndex = kDefaultBandIndex;
std::int16_t ScanModeNumber = 0;
double ReferenceClock = kStandardReferenceClock;

}  // namespace quendal
