// Sample codeplugs loaded into the real engine as an archive load does.
#pragma once

#include <cstdint>

#include "sample_codeplug.h"

namespace shell_test {

// A sample of the given kind, with its kind byte replaced when one is given.
fixtures::Image SampleImage(fixtures::RadioKind kind, int kindByte = -1);

// Loads the image into the engine (archive load, layout, records, model); true on success.
bool LoadCodeplug(const fixtures::Image& image);

}  // namespace shell_test
