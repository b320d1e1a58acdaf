/*
 * Keeps the codeplug's areas as parallel arrays indexed by area number, and works out sizes and
 * addresses from them. SetAreaEntry fills one row, which the other area functions then read, so it
 * has to run first. An area is laid out as a header followed by entries of equal length. Area
 * numbers are not checked here.
 */
#include "codeplug/area_table.h"

namespace quendal {

AreaTable CodeplugAreaTable;
std::uint16_t LayoutKind = 0;
AliasNames AliasNameTable;

std::uint16_t AreaPointerValue(std::uint8_t high, std::uint8_t low) {
    // A zero high byte means no pointer, whatever the low byte: 0x00, 0x34 gives 0, not 0x0034.
    if (high == 0) {
        return 0;
    }
    return static_cast<std::uint16_t>(high * 256 + low);
}

int TotalAreaBytes(int first, int last) {
    const AreaTable& t = CodeplugAreaTable;
    int total = 0;
    // Both ends are included. An area with a start but no entries still adds its header.
    for (int area = first; area <= last; ++area) {
        if (t.start[area] != 0) {
            total += t.entryLength[area] * t.count[area] + t.headerLength[area];
        }
    }
    return total;
}

void SetAreaEntry(int area, std::uint16_t start, std::uint16_t entryLength,
                  std::uint16_t pointerLocation, std::uint16_t headerLength, std::uint16_t maximum,
                  std::uint16_t minimum, std::uint16_t count) {
    AreaTable& t = CodeplugAreaTable;
    t.start[area] = start;
    t.entryLength[area] = entryLength;
    t.pointerLocation[area] = pointerLocation;
    t.headerLength[area] = headerLength;
    t.maximum[area] = maximum;
    t.minimum[area] = minimum;
    t.count[area] = count;
}

std::uint16_t AreaEntryAddress(int area, int n) {
    const AreaTable& t = CodeplugAreaTable;
    // The count is taken as signed here, so 0x8000 and above also give 0.
    if (static_cast<std::int16_t>(t.count[area]) <= 0) {
        return 0;
    }
    // Entries count from 1: start 0x1000, header 2 and length 10 put entry 3 at 0x1016.
    return static_cast<std::uint16_t>(t.start[area] + t.headerLength[area] +
                                      (n - 1) * t.entryLength[area]);
}

std::uint16_t AreaEndAddress(int area) {
    const AreaTable& t = CodeplugAreaTable;
    if (t.start[area] == 0) {
        return 0;
    }
    // This is one past the last byte: the same area with 3 entries ends at 0x1020.
    return static_cast<std::uint16_t>(t.start[area] + t.headerLength[area] +
                                      t.count[area] * t.entryLength[area]);
}

}  // namespace quendal
