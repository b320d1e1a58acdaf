// Exports: image, areas and raw bytes.
#include "quendal.h"

#include "codeplug/area_table.h"
#include "radios/codeplug_change.h"
#include "radios/export_guard.h"
#include "radios/library.h"

using namespace quendal;

namespace {

constexpr int kImageFull = 640;

int Byte(int value) {
    // Brings offsets and lengths into 0 to 255: -1 becomes 255 and 256 becomes 0, so no negative
    // offset is passed on.
    return value & 0xFF;
}

}  // namespace

extern "C" {

int16_t ANALYSISCP(int16_t ignored) {
    return OnCurrentRadio<int16_t>(
        0, [&](RadioModel& radio) { return static_cast<int16_t>(radio.AnalyseCodeplug(ignored)); });
}

int16_t PROCESSCPINFO(int16_t ignored) {
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) {
        return static_cast<int16_t>(radio.ProcessCodeplugInfo(ignored));
    });
}

int16_t ASSEMBLEINFO(int16_t ignored) {
    return OnCurrentRadio<int16_t>(
        0, [&](RadioModel& radio) { return static_cast<int16_t>(radio.AssembleInfo(ignored)); });
}

int16_t ADDSYSTEM(int16_t area) {
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) {
        return static_cast<int16_t>(radio.AddOrDeleteEntry(1, 0, area));
    });
}

int16_t DELSYSTEM(int16_t index, int16_t area) {
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) {
        // Entries above a deleted one move down, and modes refer to systems by number. Deletion
        // therefore uses the renumbering helper, while ADDSYSTEM goes straight to
        // AddOrDeleteEntry.
        return static_cast<int16_t>(DeleteListEntryAndRenumber(radio, index, area));
    });
}

int16_t COPYSYS(int16_t type, int16_t source, int16_t destination) {
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) {
        return static_cast<int16_t>(radio.CopyEntry(type, source, destination));
    });
}

int16_t CACHE(int16_t type, int16_t index) {
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) {
        // The first argument gives the direction: 0 here, 1 in UNCACHE. Both must pass the same
        // type and index to mean the same entry.
        return static_cast<int16_t>(radio.CacheOrUncache(0, type, index));
    });
}

int16_t UNCACHE(int16_t type, int16_t index) {
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) {
        return static_cast<int16_t>(radio.CacheOrUncache(1, type, index));
    });
}

int16_t CHANGEBLKLNGTH(int16_t length) {
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) {
        // The new length is applied without asking CHECK_SPACE; a caller who wants to know whether
        // it fits must ask first.
        return static_cast<int16_t>(radio.memory().SetSystemEntryLength(Byte(length)));
    });
}

int16_t DISPLAYCP(QuendalWindow window, int16_t type, int16_t index) {
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) {
        return static_cast<int16_t>(radio.DisplayCodeplug(window, type, index));
    });
}

int16_t SAVEORIGNALTOTBYTES(void) {
    return Guarded<int16_t>(0, [] {
        // The total comes from the shared area table and not from a radio object, so no current
        // radio is required. It is kept in a global as well as returned.
        OriginalTotalBytes = static_cast<std::uint16_t>(TotalAreaBytes(0, 9));
        return static_cast<int16_t>(OriginalTotalBytes);
    });
}

int16_t CHECK_SPACE(int16_t length) {
    // An exception gives 1, the same answer as "does not fit", so a failed check never looks like
    // free space.
    return Guarded<int16_t>(1, [&] {
        const AreaTable& t = CodeplugAreaTable;
        const int used = TotalAreaBytes(0, 9);
        // Replaces the old length of every system entry by the new one in the total. With 3
        // entries of 20 bytes and 580 bytes used, length 40 gives 640 and is refused, while 39
        // gives 637 and fits. A shorter length lowers the total.
        const int grown = (length - t.entryLength[kSystemArea]) * t.count[kSystemArea] + used;
        return static_cast<int16_t>(grown >= kImageFull ? 1 : 0);
    });
}

int16_t GETBYTECP(int16_t offset, int16_t index, int16_t kind) {
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) {
        const std::uint8_t* p = radio.memory().BytePointer(Byte(offset), index, kind);
        // A position without a byte reads as 0, which a caller cannot tell from a stored 0.
        return static_cast<int16_t>(p != nullptr ? *p : 0);
    });
}

int16_t SETBYTECP(int16_t offset, int16_t index, int16_t kind, int16_t value) {
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) {
        radio.memory().SetByte(Byte(offset), index, kind, static_cast<std::uint8_t>(value));
        // The 1 says that a current radio was there; without one the result is 0.
        return static_cast<int16_t>(1);
    });
}

int16_t GETHDBYTECP(int16_t offset, int16_t kind) {
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) {
        return static_cast<int16_t>(radio.memory().GetHeaderByte(Byte(offset), kind));
    });
}

int16_t SETHDBYTECP(int16_t offset, int16_t kind, int16_t value) {
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) {
        radio.memory().SetHeaderByte(Byte(offset), kind, static_cast<std::uint8_t>(value));
        return static_cast<int16_t>(1);
    });
}

uint32_t CODEPLUGCHANGECOUNT(void) {
    // Runs outside the guard, so asking for the count is not itself watched for a change, and it
    // works before any radio is loaded.
    return CodeplugChangeCount;
}

int16_t DECIPHERBITCP(int16_t offset, int16_t mask, int16_t index, int16_t kind) {
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) {
        // Only the low eight bits of the mask count: 0x1F0 acts as 0xF0.
        return static_cast<int16_t>(radio.memory().DecodeBitField(
            Byte(offset), static_cast<std::uint8_t>(mask), index, kind));
    });
}

}  // extern "C"
