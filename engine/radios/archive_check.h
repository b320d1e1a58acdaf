// The check of an archive image before anything of it is loaded.
#pragma once

#include <cstdint>
#include <span>

#include "codeplug/area_table.h"

namespace quendal {

// Descrambles a copy of the archive image and checks it as loading it and then ANALYSISCP,
// CODEPLUGVERSIONOK and CHECKCHECKSUMS would: 0 when it can be loaded, else the first of
// 55 (unsupported codeplug version) and 57 + area (a checksum or layout fault of that area).
// The radio objects and the library-wide values are left as they were.
int CheckArchiveImage(std::span<const std::uint8_t, kImageSize> image);

}  // namespace quendal
