// The live entries of the list areas: entry [index] from 1 to the area's entry count.
#pragma once

#include "codeplug/byte_record.h"
#include "codeplug/codeplug_memory.h"

namespace quendal {

// The number of entries of a list area (3 to 7) that are live and have a record.
int LiveEntryCount(const CodeplugMemory& memory, int area);

// Entry [index] of a list area while it is live; nullptr for any other index or area.
ByteRecord* LiveEntry(CodeplugMemory& memory, int area, int index);

}  // namespace quendal
