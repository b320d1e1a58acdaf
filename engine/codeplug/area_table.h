// The library-wide layout of the codeplug image being edited.
#pragma once

#include <array>
#include <cstdint>

namespace quendal {

inline constexpr int kAreaCount = 10;
inline constexpr std::uint16_t kImageBase = 0x2D80;
inline constexpr std::uint16_t kImageSize = 640;
// Variable areas must lie between the end of the radio-wide block and the end of the image.
inline constexpr std::uint16_t kFirstAreaAddress = 0x2DEC;
inline constexpr std::uint32_t kImageEndAddress = 0x3000;

// Area numbers.
enum Area : int {
    kIdentityArea = 0,
    kAlignmentArea = 1,
    kRadioWideArea = 2,
    kModeArea = 3,
    kSystemArea = 4,
    kPhoneArea = 5,
    kAliasArea = 6,
    kTalkaroundArea = 7,
    kCwidArea = 8,
    kAtodArea = 9,
};

// Seven columns of one word per area; an eleventh element exists and is never used.
struct AreaTable {
    std::array<std::uint16_t, kAreaCount + 1> pointerLocation{};
    std::array<std::uint16_t, kAreaCount + 1> headerLength{};
    std::array<std::uint16_t, kAreaCount + 1> start{};
    std::array<std::uint16_t, kAreaCount + 1> maximum{};
    std::array<std::uint16_t, kAreaCount + 1> minimum{};
    std::array<std::uint16_t, kAreaCount + 1> count{};
    std::array<std::uint16_t, kAreaCount + 1> entryLength{};
};

extern AreaTable CodeplugAreaTable;

// Layout rules in force: 1 mobile (0 is laid out like a mobile), 2 portable, 3 repeater.
extern std::uint16_t LayoutKind;

// Names of the alias area: slot 0 stays empty, slots 1..24 are aliases 1..24 in area order.
struct AliasNames {
    static constexpr int kSlots = 25;
    static constexpr int kSlotSize = 10;
    std::array<std::array<char, kSlotSize>, kSlots> slots{};
    char* Name(int n) { return slots[n].data(); }
    const char* Name(int n) const { return slots[n].data(); }
    void Clear() { slots = {}; }
};
extern AliasNames AliasNameTable;

// Radio address from a big-endian pointer; 0 (absent) when the high byte is 0.
std::uint16_t AreaPointerValue(std::uint8_t high, std::uint8_t low);

// Bytes of the present areas first..last: entry length x count + header length each.
int TotalAreaBytes(int first, int last);

void SetAreaEntry(int area, std::uint16_t start, std::uint16_t entryLength,
                  std::uint16_t pointerLocation, std::uint16_t headerLength, std::uint16_t maximum,
                  std::uint16_t minimum, std::uint16_t count);

// Radio address of entry n (from 1) of an area; 0 when the area's count is not positive.
// With n = count + 1 it is the address just past the area.
std::uint16_t AreaEntryAddress(int area, int n);

// Radio address just past a present area (start + header + count x entry length), whatever
// its count; 0 for an absent area.
std::uint16_t AreaEndAddress(int area);

}  // namespace quendal
