/*
 * Bounds access to the list areas by both the area's count and the records present, so a caller
 * gets an existing entry or nullptr.
 */
#include "radios/editors/list_entries.h"

#include <algorithm>

#include "codeplug/area_table.h"

namespace quendal {

int LiveEntryCount(const CodeplugMemory& memory, int area) {
    if (area < kModeArea || area > kTalkaroundArea) {
        return 0;
    }
    const std::size_t records = memory.entries(area).size();
    // Element 0 of an entry array is the cache slot, not an entry.
    const std::size_t withRecords = records == 0 ? 0 : records - 1;
    // A count of 5 with 4 array elements gives 3, as element 0 is no entry.
    return static_cast<int>(std::min<std::size_t>(CodeplugAreaTable.count[area], withRecords));
}

ByteRecord* LiveEntry(CodeplugMemory& memory, int area, int index) {
    if (index < 1 || index > LiveEntryCount(memory, area)) {
        return nullptr;
    }
    return &memory.entries(area)[static_cast<std::size_t>(index)];
}

}  // namespace quendal
