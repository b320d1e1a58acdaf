// Adding and deleting list entries with the space accounting that moves the areas behind them,
// the talkaround entries derived from the modes, cache and copy of single entries, and the
// signalling-system entry length.
#include <algorithm>

#include "codeplug/codeplug_memory.h"
#include "codeplug/fields/field_bits.h"

namespace quendal {
namespace {

// An entry is a single 3-byte frequency word. The area itself takes one byte more, the + 1 in the
// size sums below.
constexpr int kTalkaroundEntryLength = 3;
constexpr int kCwidLength = 15;

void PutWord(std::uint8_t* p, std::uint16_t value) {
    p[0] = static_cast<std::uint8_t>(value >> 8);
    p[1] = static_cast<std::uint8_t>(value & 0xFF);
}

// Relies on the numeric order of the area constants. Areas outside this span, talkaround and CWID
// among them, take separate paths when entries are added or deleted.
bool ListArea(int area) {
    return area >= kModeArea && area <= kAliasArea;
}

}  // namespace

void CodeplugMemory::PutAreaPointer(std::uint8_t* buffer, std::uint16_t offset,
                                    std::uint16_t value) {
    PutWord(buffer + offset, value);
}

// pointerLocation holds a codeplug address, so the base of the radio-wide area is subtracted to
// get an offset into its buffer. A start of 0 is written as well and marks the area absent.
void CodeplugMemory::WriteAreaPointer(int area) {
    const AreaTable& t = CodeplugAreaTable;
    PutAreaPointer(radioWide_.bytes(), t.pointerLocation[area] - kRadioWideAddress, t.start[area]);
}

// Shifts start addresses and their stored pointers, not entry bytes, which live in separate
// arrays. A negative amount closes a gap. Absent areas are skipped because a start of 0 must stay
// 0.
void CodeplugMemory::MoveAreasAbove(int area, int amount) {
    AreaTable& t = CodeplugAreaTable;
    for (int higher = area + 1; higher < kAreaCount; ++higher) {
        if (t.start[higher] != 0) {
            t.start[higher] = static_cast<std::uint16_t>(t.start[higher] + amount);
            WriteAreaPointer(higher);
        }
    }
}

bool CodeplugMemory::AreaAllowed(int area) const {
    switch (area) {
        case kModeArea:
        case kSystemArea:
            return true;
        case kPhoneArea:
        case kAliasArea:
        case kTalkaroundArea:
            return MobileOrPortable();
        case kCwidArea:
            return Repeater();
        default:
            return false;
    }
}

// Must run after the area table has changed: the space checks of the next operation compare
// against usedLength_.
void CodeplugMemory::RecountUsedLength() {
    usedLength_ = static_cast<std::uint16_t>(TotalAreaBytes(0, 9));
}

// A new area takes over the start of the next present area above it, so this must run before
// MoveAreasAbove pushes that area away. With none above, it begins at the end of the nearest
// present area below.
std::uint16_t CodeplugMemory::NewAreaStart(int area) const {
    const AreaTable& t = CodeplugAreaTable;
    for (int higher = area + 1; higher < kAreaCount; ++higher) {
        if (t.start[higher] != 0) {
            return t.start[higher];
        }
    }
    for (int lower = area - 1; lower >= kModeArea; --lower) {
        if (t.start[lower] != 0) {
            return AreaEndAddress(lower);
        }
    }
    return 0;
}

// Returns the resulting number of entries or a kList... code; 0 means this radio type does not
// have the area.
int CodeplugMemory::AddListEntry(int type) {
    if (!AreaAllowed(type)) {
        return 0;
    }
    if (type == kTalkaroundArea) {
        return AddTalkaroundEntries();
    }
    if (type == kCwidArea) {
        return AddCwidRecord();
    }
    // A new mode brings its talkaround entry while the talkaround area exists.
    const bool withTalkaround =
        type == kModeArea && MobileOrPortable() && CodeplugAreaTable.start[kTalkaroundArea] != 0;
    // Both growths are checked before anything changes, so a mode is not added when its talkaround
    // entry has no room. Here the sum must stay below kImageSize, while AddAreaEntry alone accepts
    // an exact fit.
    if (withTalkaround &&
        usedLength_ + CodeplugAreaTable.entryLength[kModeArea] + kTalkaroundEntryLength >=
            kImageSize) {
        return CodeplugAreaTable.count[kModeArea] >= CodeplugAreaTable.maximum[kModeArea]
                   ? kListMaximumReached
                   : kListCodeplugFull;
    }
    const int result = AddAreaEntry(type, header(type).bytes(), radioWide_.bytes());
    if (result >= kListCodeplugFull || !withTalkaround) {
        return result;
    }
    // If the conversion fails, the mode and its talkaround entry both remain; the result code
    // alone reports it.
    return GrowTalkaroundByOne() == 0 ? result : kListTalkaroundFailed;
}

int CodeplugMemory::AddAreaEntry(int area, std::uint8_t* headerBytes, std::uint8_t*) {
    AreaTable& t = CodeplugAreaTable;
    const int count = t.count[area];
    // Slot 0 is the cache and entries start at 1, so the new entry has index count + 1 and the
    // array needs count + 2 slots: 5 entries need 7.
    if (count >= t.maximum[area] || count + 2u > entries(area).size()) {
        return kListMaximumReached;
    }
    const bool absent = t.start[area] == 0;
    // The first entry of an absent area also pays for the area's header.
    const int growth = t.entryLength[area] + (absent ? t.headerLength[area] : 0);
    if (usedLength_ + growth > kImageSize) {
        return kListCodeplugFull;
    }
    t.count[area] = static_cast<std::uint16_t>(count + 1);
    headerBytes[1] = static_cast<std::uint8_t>(t.count[area]);
    if (absent) {
        // The start must be taken before the areas above move, since it may be the old address of
        // the next one.
        t.start[area] = NewAreaStart(area);
        WriteAreaPointer(area);
    }
    MoveAreasAbove(area, growth);
    RecountUsedLength();

    auto& array = entries(area);
    const int added = t.count[area];
    // A new entry starts as a copy of entry 1. In a previously empty area, added is 1 and source
    // and destination are the same record.
    array[added].CopyFrom(array[1].bytes());
    if (area == kModeArea) {
        // Byte 0 of a mode holds its number, which the copy took from entry 1.
        array[added][0] = static_cast<std::uint8_t>(added);
    }
    return added;
}

int CodeplugMemory::AddCwidRecord() {
    AreaTable& t = CodeplugAreaTable;
    if (t.count[kCwidArea] >= t.maximum[kCwidArea]) {
        return kListMaximumReached;
    }
    if (usedLength_ + kCwidLength > kImageSize) {
        return kListCodeplugFull;
    }
    t.count[kCwidArea] = 1;
    t.start[kCwidArea] = NewAreaStart(kCwidArea);
    WriteAreaPointer(kCwidArea);
    MoveAreasAbove(kCwidArea, kCwidLength);
    RecountUsedLength();
    return 1;
}

// Brings the talkaround list to one entry per mode and derives all of them again, including those
// already present.
int CodeplugMemory::AddTalkaroundEntries() {
    AreaTable& t = CodeplugAreaTable;
    const bool present = t.start[kTalkaroundArea] != 0;
    const std::uint16_t modes = t.count[kModeArea];
    if (modes + 1u > entries(kTalkaroundArea).size()) {
        return kListMaximumReached;
    }
    // Read before the count is overwritten below, because the growth depends on the old value.
    heldTalkaroundCount = t.count[kTalkaroundArea];
    // Ten modes need 31 bytes when the area is new, but 6 when it already holds 8 entries. The
    // growth is negative when there are fewer modes than entries.
    const int growth = present ? (modes - heldTalkaroundCount) * kTalkaroundEntryLength
                               : modes * kTalkaroundEntryLength + 1;
    if (usedLength_ + growth >= kImageSize) {
        // Refused: the layout stays as it was.
        return kListCodeplugFull;
    }
    t.count[kTalkaroundArea] = modes;
    if (!present) {
        t.start[kTalkaroundArea] = NewAreaStart(kTalkaroundArea);
        WriteAreaPointer(kTalkaroundArea);
    }
    MoveAreasAbove(kTalkaroundArea, growth);
    RecountUsedLength();

    int result = modes;
    // A failed conversion does not stop the loop, so the remaining modes still get their entries.
    for (int k = 1; k <= modes; ++k) {
        if (DeriveTalkaroundEntry(k) != 0) {
            result = kListTalkaroundFailed;
        }
    }
    return result;
}

// Relies on AddListEntry having checked the space and the presence of the area. The new entry
// number equals the new mode's number as long as both lists were equally long.
int CodeplugMemory::GrowTalkaroundByOne() {
    AreaTable& t = CodeplugAreaTable;
    const int k = t.count[kTalkaroundArea] + 1;
    t.count[kTalkaroundArea] = static_cast<std::uint16_t>(k);
    MoveAreasAbove(kTalkaroundArea, kTalkaroundEntryLength);
    RecountUsedLength();
    return DeriveTalkaroundEntry(k);
}

// Copies the receive word from bytes 1 to 3 of the mode into the entry, where the converter turns
// it into a transmit word; the tuning-range code goes back into the mode. Callers treat a result
// other than 0 as failure, even kFrequencyMarkerStored.
int CodeplugMemory::DeriveTalkaroundEntry(int k) {
    ByteRecord& mode = entries(kModeArea)[k];
    ByteRecord& entry = entries(kTalkaroundArea)[k];
    entry.CopyIn(mode.bytes() + 1, 0, kTalkaroundEntryLength);
    // Set again on each call because CopyTuningRange leaves the converter on transmit.
    talkaroundConverter_.kind = kReceiveFrequency;
    talkaroundConverter_.offset = 0;
    return talkaroundConverter_.CopyTuningRange(RecordBytes(mode), RecordBytes(entry));
}

// For list areas, removes one entry and returns how many remain; an index outside the list changes
// nothing. For talkaround and CWID the index is ignored and the whole area goes.
int CodeplugMemory::DeleteListEntry(int index, int type) {
    if (!AreaAllowed(type)) {
        return 0;
    }
    AreaTable& t = CodeplugAreaTable;
    if (t.count[type] <= t.minimum[type]) {
        return kListMinimumReached;
    }
    if (ListArea(type)) {
        if (index < 1 || index > t.count[type]) {
            return t.count[type];
        }
        // A deleted mode takes its talkaround entry with it.
        const bool withTalkaround = type == kModeArea && MobileOrPortable() &&
                                    t.start[kTalkaroundArea] != 0 &&
                                    t.count[kTalkaroundArea] >= index;
        const int result = DeleteAreaEntry(index, type, header(type).bytes(), radioWide_.bytes());
        if (withTalkaround) {
            ShrinkTalkaround(index);
        }
        return result;
    }
    // Measured before count and start are cleared. Ten talkaround entries free 31 bytes; an absent
    // area frees 0, so nothing moves.
    const int bytes = t.start[type] == 0        ? 0
                      : type == kTalkaroundArea ? kTalkaroundEntryLength * t.count[type] + 1
                                                : kCwidLength;
    t.count[type] = 0;
    t.start[type] = 0;
    WriteAreaPointer(type);
    MoveAreasAbove(type, -bytes);
    RecountUsedLength();
    return 0;
}

int CodeplugMemory::DeleteAreaEntry(int index, int area, std::uint8_t* headerBytes, std::uint8_t*) {
    AreaTable& t = CodeplugAreaTable;
    auto& array = entries(area);
    const int count = t.count[area];
    // Closes the gap by moving later entries down one slot. The old last slot keeps its bytes but
    // lies beyond the new count.
    for (int k = index; k < count; ++k) {
        array[k].CopyFrom(array[k + 1].bytes());
    }
    t.count[area] = static_cast<std::uint16_t>(count - 1);
    headerBytes[1] = static_cast<std::uint8_t>(t.count[area]);
    int shrink = t.entryLength[area];
    // The header goes with the last entry, mirroring the growth in AddAreaEntry.
    if (t.count[area] == 0) {
        shrink += t.headerLength[area];
        t.start[area] = 0;
        WriteAreaPointer(area);
    }
    MoveAreasAbove(area, -shrink);
    RecountUsedLength();
    return t.count[area];
}

// Removes the same index as the deleted mode, so the later pairs of mode and talkaround entry stay
// aligned. At a count of 0 the area stays present with its one extra byte.
void CodeplugMemory::ShrinkTalkaround(int index) {
    AreaTable& t = CodeplugAreaTable;
    auto& array = entries(kTalkaroundArea);
    const int count = t.count[kTalkaroundArea];
    for (int k = index; k < count; ++k) {
        array[k].CopyFrom(array[k + 1].bytes());
    }
    t.count[kTalkaroundArea] = static_cast<std::uint16_t>(count - 1);
    MoveAreasAbove(kTalkaroundArea, -kTalkaroundEntryLength);
    RecountUsedLength();
}

// Returns the cache record and sets live to the working one. Single-record areas have a cache of
// their own and ignore the index; list areas share slot 0 of their array. On nullptr, live is left
// untouched.
ByteRecord* CodeplugMemory::CacheSlot(int type, int index, ByteRecord** live) {
    switch (type) {
        case kIdentityArea:
            *live = &identity_;
            return &identityCache_;
        case kAlignmentArea:
            *live = &alignment_;
            return &alignmentCache_;
        case kRadioWideArea:
            *live = &radioWide_;
            return &radioWideCache_;
        case kAtodArea:
            *live = &atod_;
            return &atodCache_;
        case kCwidArea:
            *live = &cwid_;
            return &cwidCache_;
        case kModeArea:
        case kSystemArea:
        case kPhoneArea:
        case kAliasArea: {
            auto& array = entries(type);
            // Bounded by the array size, not the entry count, so slots beyond the current list are
            // accepted too. Index 0 makes live and cache the same record.
            if (index < 0 || static_cast<std::size_t>(index) >= array.size()) {
                return nullptr;
            }
            *live = &array[index];
            return &array[0];
        }
        default:
            return nullptr;
    }
}

int CodeplugMemory::CacheEntry(int type, int index) {
    ByteRecord* live = nullptr;
    ByteRecord* cache = CacheSlot(type, index, &live);
    if (cache == nullptr) {
        return 0;
    }
    cache->CopyFrom(live->bytes());
    return 1;
}

int CodeplugMemory::UncacheEntry(int type, int index) {
    ByteRecord* live = nullptr;
    ByteRecord* cache = CacheSlot(type, index, &live);
    if (cache == nullptr) {
        return 0;
    }
    if (type == kRadioWideArea) {
        // Only the options return: the used length and area pointers describe the layout as
        // it stands, which list operations may have changed since the copy was taken.
        live->CopyIn(cache->bytes(), 0, kUsedLengthOffset);
        return 1;
    }
    live->CopyFrom(cache->bytes());
    return 1;
}

// Radio-wide and CWID records are restored from their cache, whatever the two indices say. For
// list areas a source of 0 pastes the cached entry. The entry count does not change.
int CodeplugMemory::CopyEntry(int type, int source, int destination) {
    if (type == kRadioWideArea || type == kCwidArea) {
        return UncacheEntry(type, 0);
    }
    if (!ListArea(type)) {
        return 0;
    }
    ByteRecord* from = nullptr;
    ByteRecord* to = nullptr;
    // Called for the live pointers alone; the returned cache slot merely shows that the index is
    // valid.
    if (CacheSlot(type, source, &from) == nullptr || CacheSlot(type, destination, &to) == nullptr) {
        return 0;
    }
    to->CopyFrom(from->bytes());
    return 1;
}

// A length out of range changes nothing and returns the current used length.
std::uint16_t CodeplugMemory::SetSystemEntryLength(int length) {
    AreaTable& t = CodeplugAreaTable;
    if (length < 1 || length > kMaxSystemEntryLength) {
        return usedLength_;
    }
    t.entryLength[kSystemArea] = static_cast<std::uint16_t>(length);
    // Covers slot 0 too, so the cached system keeps the same length as the entries.
    for (ByteRecord& r : entries(kSystemArea)) {
        r.SetLength(static_cast<std::uint16_t>(length));
    }
    // Without signalling systems nothing moves: the areas behind keep their places.
    if (t.start[kSystemArea] != 0) {
        // Lays the areas behind end to end instead of shifting them by a difference. The new entry
        // length is already in the table, and each start must be set before that area's end is
        // asked for.
        std::uint16_t next = AreaEndAddress(kSystemArea);
        for (int area = kPhoneArea; area < kAreaCount; ++area) {
            if (t.start[area] != 0) {
                t.start[area] = next;
                WriteAreaPointer(area);
                next = AreaEndAddress(area);
            }
        }
    }
    entryLengthFault_ = kNoLayoutFault;
    RecountUsedLength();
    return usedLength_;
}

}  // namespace quendal
