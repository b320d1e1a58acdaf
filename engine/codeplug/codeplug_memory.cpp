/*
 * Cuts a 640-byte radio image into records for editing and puts it together again.
 * SetupImageLayout has to run first: it fills the shared CodeplugAreaTable for the current
 * LayoutKind and allocates the entry arrays. For an image that was read, LoadSystemEntryLength and
 * then ParseImageLayout adjust that table, and SplitImage copies the bytes relying on their
 * checks. AssembleImage goes the other way, from records to wholeImage_, which
 * VerifyImageChecksums sums area by area. The table, the layout kind and the alias names are
 * globals, so they describe one image at a time.
 */
#include "codeplug/codeplug_memory.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "link/links.h"
#include "platform/msgbox.h"

namespace quendal {
namespace {

// The values that differ between kinds; SetupImageLayout lays them over a copy of initial_. The
// table is indexed by LayoutKind directly, so ValidLayoutKind has to be asked first.
struct KindLayout {
    std::uint16_t modeEntryLength;
    std::uint16_t modeMaximum;
    std::uint16_t systemEntryLength;
};

// Per layout kind: 0 and 1 mobile, 2 portable, 3 repeater.
constexpr KindLayout kKindLayouts[4] = {
    {15, 24, 63},
    {15, 24, 63},
    {15, 16, 63},
    {16, 16, 22},
};

// Allocated record sizes of the entry arrays of areas 3..7.
constexpr std::uint16_t kEntryRecordSize[5] = {16, 63, 10, 8, 3};

constexpr std::uint8_t kSystemTagDefault = 'Z';  // tag meaning an entry length of 22

void PutWord(std::uint8_t* p, std::uint16_t value) {
    p[0] = static_cast<std::uint8_t>(value >> 8);
    p[1] = static_cast<std::uint8_t>(value & 0xFF);
}

bool ValidLayoutKind() {
    return LayoutKind <= 3;
}

// Does [start, start + length) lie inside the variable part of the image?
bool InsideAreaWindow(std::uint32_t start, std::uint32_t length) {
    return start >= kFirstAreaAddress && start + length <= kImageEndAddress;
}

}  // namespace

CodeplugMemory::CodeplugMemory() {
    InitImageLayout();
}

bool CodeplugMemory::Repeater() {
    return LayoutKind == 3;
}

bool CodeplugMemory::MobileOrPortable() {
    return LayoutKind <= 2;
}

// The first three areas are fixed and touch each other: 0x2D80 + 19 = 0x2D93, + 39 = 0x2DBA, + 50
// = 0x2DEC, where the variable areas may begin. The others start at 0, which means absent until a
// pointer is read. Areas 6 and 8 share the pointer location 0x2DE7, so a layout can use only one
// of them.
void CodeplugMemory::InitImageLayout() {
    // start, pointer location, entry length, header length, maximum, minimum, count, checksum
    initial_ = {{
        {0x2D80, 0, 19, 0, 1, 1, 1, 18},
        {0x2D93, 0, 39, 0, 1, 1, 1, 38},
        {0x2DBA, 0, 50, 0, 1, 1, 1, 49},
        {0, 0x2DDF, 15, 3, 24, 1, 1, 2},
        {0, 0x2DE1, 63, 3, 7, 0, 0, 2},
        {0, 0x2DE3, 10, 3, 9, 0, 0, 2},
        {0, 0x2DE7, 8, 3, 24, 0, 0, 2},
        {0, 0x2DE9, 3, 1, 24, 0, 0, 0},
        {0, 0x2DE7, 15, 0, 1, 0, 0, 14},
        {0, 0x2DE5, 21, 0, 1, 0, 1, 20},
    }};
}

// Resets the area table, both faults and the records to an empty codeplug of the current kind.
// With an invalid kind the table still gets the unadjusted initial values, but the method returns
// before any record is allocated or cleared.
void CodeplugMemory::SetupImageLayout(std::uint16_t aliasEntryLength, std::uint8_t aliasHeaderTag) {
    talkaroundConverter_.kind = kReceiveFrequency;
    talkaroundConverter_.tuningRangeOffset = 13;
    talkaroundConverter_.tuningRangeMask = 0x07;
    std::array<InitialArea, kAreaCount> layout = initial_;
    const bool valid = ValidLayoutKind();
    if (!valid) {
        platform::MessageBox(0, "Invalid radio, Please Contact Product Severice!",
                             "Allocate Memory", platform::kMbOk | platform::kMbTaskModal);
    } else {
        const KindLayout& k = kKindLayouts[LayoutKind];
        layout[kModeArea].entryLength = k.modeEntryLength;
        layout[kModeArea].maximum = k.modeMaximum;
        layout[kSystemArea].entryLength = k.systemEntryLength;
        // Alias records have 8 allocated bytes, so a longer length from the caller is cut to 8.
        layout[kAliasArea].entryLength =
            std::min<std::uint16_t>(aliasEntryLength, kEntryRecordSize[3]);
    }
    for (int area = 0; area < kAreaCount; ++area) {
        const InitialArea& a = layout[area];
        SetAreaEntry(area, a.start, a.entryLength, a.pointerLocation, a.headerLength, a.maximum,
                     a.minimum, a.count);
    }
    if (!valid) {
        platform::MessageBox(0, "Invalid radio, Please Contact Product Severice!",
                             "Allocate Memory", platform::kMbOk | platform::kMbTaskModal);
        return;
    }
    // Later calls reuse the arrays at the sizes of the first call. For a kind with other maximums
    // to get arrays of its own size, FreeImageRecords has to run in between.
    if (!allocated_) {
        AllocateImageRecords();
        allocated_ = true;
    }
    parseFault_ = kNoLayoutFault;
    entryLengthFault_ = kNoLayoutFault;
    heldTalkaroundCount = 0;
    // Only the three fixed areas have a start at this point, so this gives 19 + 39 + 50 = 108.
    usedLength_ = static_cast<std::uint16_t>(TotalAreaBytes(0, 9));
    ClearImageRecords(aliasHeaderTag);
}

void CodeplugMemory::AllocateImageRecords() {
    const AreaTable& t = CodeplugAreaTable;
    for (int area = kModeArea; area <= kTalkaroundArea; ++area) {
        const int i = area - kModeArea;
        // One record more than the maximum, because entries are numbered from 1 and record 0 stays
        // unused. Area 7 takes its count from the mode header, so its array follows the mode
        // maximum: 17 records for a portable, 25 for a mobile.
        const std::size_t n =
            (area == kTalkaroundArea ? t.maximum[kModeArea] : t.maximum[area]) + 1u;
        // The records built on the next line take their size from this static, so it must be set
        // first. It keeps the last value, 3, after the loop.
        ByteRecord::DefaultLength = kEntryRecordSize[i];
        entries_[i].assign(n, ByteRecord());
        for (ByteRecord& r : entries_[i]) {
            r.SetLength(t.entryLength[area]);
        }
    }
}

void CodeplugMemory::FreeImageRecords() {
    for (auto& array : entries_) {
        array.clear();
    }
    allocated_ = false;
}

// Areas without an entry array are single blocks and report 1. After FreeImageRecords areas 3 to 7
// report 0, so ParseImageLayout drops them.
std::size_t CodeplugMemory::RecordsAllocated(int area) const {
    if (area < kModeArea || area > kTalkaroundArea) {
        return 1;
    }
    return entries(area).size();
}

void CodeplugMemory::ClearImageRecords(std::uint8_t aliasHeaderTag) {
    const AreaTable& t = CodeplugAreaTable;
    for (ByteRecord* r :
         {&wholeImage_, &identity_, &alignment_, &radioWide_, &radioWideCache_, &identityCache_,
          &alignmentCache_, &atodCache_, &atod_, &talkaroundChecksum_}) {
        r->Fill(0xFF);
    }
    for (int area = kModeArea; area <= kTalkaroundArea; ++area) {
        for (ByteRecord& r : entries(area)) {
            // The length is set again because the table may have changed since the arrays were
            // allocated; Fill covers all allocated bytes regardless.
            r.SetLength(t.entryLength[area]);
            r.Fill(0xFF);
        }
    }
    // The tag fills the whole header, count and checksum bytes included. 'Z' in the system header
    // is the tag that LoadSystemEntryLength reads as an entry length of 22.
    const std::uint8_t tags[4] = {0xFF, 'Z', '@', aliasHeaderTag};
    for (int i = 0; i < 4; ++i) {
        headers_[i].Fill(tags[i]);
    }
    if (entries(kPhoneArea).size() > 1) {
        entries(kPhoneArea)[1][0] = 0;
    }
    if (entries(kAliasArea).size() > 1) {
        ByteRecord& alias = entries(kAliasArea)[1];
        std::fill_n(alias.bytes(), alias.length(), static_cast<std::uint8_t>('A'));
    }
    cwid_.Fill(' ');
    cwidCache_.Fill(' ');
}

// Keeps the lowest faulty area number, whatever order the checks find them in.
void CodeplugMemory::NoteFault(int area) {
    if (parseFault_ == kNoLayoutFault || area < parseFault_) {
        parseFault_ = area;
    }
}

void CodeplugMemory::ReadAreaPointers(const std::uint8_t* image) {
    // The lists differ in the area that uses the shared pointer location: 8 for a repeater, 6 for
    // the others. Reading both would give two areas the same start. Areas not listed keep the
    // start they had.
    static constexpr int kRepeaterAreas[] = {3, 4, 8, 9};
    static constexpr int kMobileAreas[] = {3, 4, 5, 6, 7, 9};
    std::span<const int> areas;
    if (Repeater()) {
        areas = kRepeaterAreas;
    } else if (MobileOrPortable()) {
        areas = kMobileAreas;
    }
    AreaTable& t = CodeplugAreaTable;
    for (const int area : areas) {
        // Turns a radio address into an image offset: area 3 has its pointer at 0x2DDF, so its
        // high byte is image[0x5F].
        const std::uint16_t at = t.pointerLocation[area] - kImageBase;
        t.start[area] = AreaPointerValue(image[at], image[at + 1]);
    }
}

void CodeplugMemory::ReadAreaCounts(const std::uint8_t* image) {
    AreaTable& t = CodeplugAreaTable;
    // A count can only be read from a header that lies inside the image.
    for (int area = kModeArea; area <= kAtodArea; ++area) {
        // Area 7 has no leading header; the one byte in its header length is the checksum after
        // its entries. Areas 8 and 9 have header length 0, so at least their first byte is tested.
        const std::uint16_t need =
            area == kTalkaroundArea ? 1 : std::max<std::uint16_t>(t.headerLength[area], 1);
        if (t.start[area] != 0 && !InsideAreaWindow(t.start[area], need)) {
            NoteFault(area);
            t.start[area] = 0;
            if (area != kAtodArea) {
                t.count[area] = 0;
            }
        }
    }
    for (int area = kModeArea; area <= kCwidArea; ++area) {
        if (t.start[area] == 0) {
            continue;
        }
        if (area == kTalkaroundArea) {
            // Talkaround entries carry no count of their own; there is one per mode, so byte 1 of
            // the mode header serves, and without a mode area the count is 0.
            t.count[area] =
                t.start[kModeArea] != 0 ? image[t.start[kModeArea] - kImageBase + 1] : 0;
        } else if (area == kCwidArea) {
            t.count[area] = 1;
        } else {
            t.count[area] = image[t.start[area] - kImageBase + 1];
        }
    }
    for (int area = kModeArea; area <= kCwidArea; ++area) {
        // A count above the maximum makes the area absent without noting a fault. For example, a
        // count byte of 0xFF in area 4 is above 7. If this happens to area 3, RefuseUnsafeAreas
        // notes the fault, since modes are required.
        if (t.count[area] > t.maximum[area]) {
            t.count[area] = 0;
            t.start[area] = 0;
        }
    }
}

// Refuses what the counts and pointers of an untrusted image would make unsafe: an area
// reaching past the image, more entries than records, a used length above 640, no modes.
void CodeplugMemory::RefuseUnsafeAreas() {
    AreaTable& t = CodeplugAreaTable;
    const auto drop = [&](int area) {
        NoteFault(area);
        t.start[area] = 0;
        if (area != kAtodArea) {  // area 9 counts one record whenever its pointer is set
            t.count[area] = 0;
        }
    };
    for (int area = kModeArea; area <= kAtodArea; ++area) {
        if (t.start[area] == 0) {
            continue;
        }
        // Compares with the records really allocated, including unused record 0. With portable
        // arrays and a mode count byte of 20, area 3 is already gone, but area 7 still counts 20
        // and needs 21 records where 17 exist, so it is dropped here.
        if (t.count[area] + 1u > RecordsAllocated(area) && area <= kTalkaroundArea) {
            drop(area);
            continue;
        }
        const std::uint32_t bytes = t.headerLength[area] + t.count[area] * t.entryLength[area];
        if (!InsideAreaWindow(t.start[area], bytes)) {
            drop(area);
        }
    }
    if (t.start[kModeArea] == 0 || t.count[kModeArea] == 0) {
        NoteFault(kModeArea);
    }
    // Lower area numbers claim space first. On a mobile, 108 fixed bytes plus 24 modes (363) make
    // 471; three systems of 63 (192) would reach 663 and are dropped, while nine phone entries
    // (93) still fit at 564.
    int total = 0;
    for (int area = 0; area < kAreaCount; ++area) {
        if (t.start[area] == 0) {
            continue;
        }
        const int bytes = t.entryLength[area] * t.count[area] + t.headerLength[area];
        if (total + bytes > kImageSize) {
            drop(area);
        } else {
            total += bytes;
        }
    }
}

// The order matters: counts are read through the starts, and the refusals need both. The entry
// length of area 4 is used as it stands, so LoadSystemEntryLength has to have seen the same image.
// The image must hold 640 bytes.
void CodeplugMemory::ParseImageLayout(const std::uint8_t* image) {
    parseFault_ = kNoLayoutFault;
    ReadAreaPointers(image);
    ReadAreaCounts(image);
    RefuseUnsafeAreas();
    usedLength_ = static_cast<std::uint16_t>(TotalAreaBytes(0, 9));
}

// The two faults are kept apart because ParseImageLayout resets only its own; an entry length
// fault found earlier survives and the lower area is reported.
int CodeplugMemory::LayoutFault() const {
    if (parseFault_ == kNoLayoutFault) {
        return entryLengthFault_;
    }
    if (entryLengthFault_ == kNoLayoutFault) {
        return parseFault_;
    }
    return std::min(parseFault_, entryLengthFault_);
}

// CopyFrom does no bounds check, so this depends on ParseImageLayout having accepted the starts
// and counts of this same image. It fills the records but not wholeImage_.
void CodeplugMemory::SplitImage(const std::uint8_t* image) {
    const AreaTable& t = CodeplugAreaTable;
    identity_.CopyFrom(image + kIdentityOffset);
    alignment_.CopyFrom(image + kAlignmentOffset);
    radioWide_.CopyFrom(image + kRadioWideOffset);

    const auto splitList = [&](int area) {
        if (t.start[area] == 0 || t.count[area] == 0) {
            return;
        }
        header(area).CopyFrom(image + (t.start[area] - kImageBase));
        for (int k = 1; k <= t.count[area]; ++k) {
            entries(area)[k].CopyFrom(image + (AreaEntryAddress(area, k) - kImageBase));
        }
    };
    splitList(kModeArea);
    splitList(kSystemArea);
    if (Repeater()) {
        if (t.start[kCwidArea] != 0 && t.count[kCwidArea] > 0) {
            cwid_.CopyFrom(image + (t.start[kCwidArea] - kImageBase));
        }
    } else if (MobileOrPortable()) {
        splitList(kPhoneArea);
        splitList(kAliasArea);
        LoadAliasNames();
        if (t.start[kTalkaroundArea] != 0 && t.count[kTalkaroundArea] > 0) {
            const std::uint8_t* at = image + (t.start[kTalkaroundArea] - kImageBase);
            for (int k = 1; k <= t.count[kTalkaroundArea]; ++k) {
                // Entries begin right at the area's start, so the address is worked out here
                // without a header. With 4 entries the checksum is byte 12.
                entries(kTalkaroundArea)[k].CopyFrom(at + (k - 1) * 3);
            }
            talkaroundChecksum_.CopyFrom(at + 3 * t.count[kTalkaroundArea]);
        }
    }
    if (t.start[kAtodArea] != 0) {
        atod_.CopyFrom(image + (t.start[kAtodArea] - kImageBase));
    }
}

void CodeplugMemory::LoadAliasNames() {
    const AreaTable& t = CodeplugAreaTable;
    AliasNameTable.Clear();
    const int count = std::min<int>(t.count[kAliasArea], AliasNames::kSlots - 1);
    // At most 9 of the 10 bytes are copied into a cleared slot, so each name ends in a zero.
    const std::size_t length =
        std::min<std::size_t>(t.entryLength[kAliasArea], AliasNames::kSlotSize - 1);
    for (int k = 1; k <= count; ++k) {
        std::memcpy(AliasNameTable.Name(k), entries(kAliasArea)[k].bytes(), length);
    }
}

// Closes the gaps between present areas in area order and writes the new pointers into the
// radio-wide bytes. Area 3 stays where it is. Returns the last start it set, or 0 if it set none.
std::uint16_t CodeplugMemory::RepackAreas(std::uint8_t* radioWideBytes) {
    AreaTable& t = CodeplugAreaTable;
    std::uint16_t last = 0;
    for (int area = kSystemArea; area <= kAtodArea; ++area) {
        if (t.start[area] == 0) {
            continue;
        }
        // Going upward means the previous area already has its new start. With modes at 0x2DEC and
        // two entries of 15, that area takes 3 + 30 = 33 bytes and the next begins at 0x2E0D.
        int previous = area - 1;
        while (previous >= kModeArea && t.start[previous] == 0) {
            --previous;
        }
        if (previous < kModeArea) {
            continue;
        }
        // The end of the previous area, also when it holds a header and no entries.
        t.start[area] = AreaEndAddress(previous);
        PutWord(radioWideBytes + (t.pointerLocation[area] - kRadioWideAddress), t.start[area]);
        last = t.start[area];
    }
    return last;
}

// Addresses outside the image, including 0, are ignored, and a record that runs over the end is
// cut: 21 bytes at 0x2FF8 have offset 632, so 8 are written.
void CodeplugMemory::PutRecord(std::uint32_t address, const ByteRecord& record) {
    if (address < kImageBase || address >= kImageEndAddress) {
        return;
    }
    const std::size_t offset = address - kImageBase;
    const std::size_t n = std::min<std::size_t>(record.length(), kImageSize - offset);
    std::copy_n(record.bytes(), n, wholeImage_.bytes() + offset);
}

// Edits must be in the records and AliasNameTable before this runs, because wholeImage_ is rebuilt
// from them and changes made only there are lost.
void CodeplugMemory::AssembleImage() {
    AreaTable& t = CodeplugAreaTable;
    if (MobileOrPortable()) {
        for (const int area : {kModeArea, kPhoneArea}) {
            for (int k = 1; k <= t.count[area]; ++k) {
                std::uint8_t& first = entries(area)[k][0];
                // An erased byte 0xFF gives 63 in the low six bits, so such an entry gets its own
                // number. Values up to 24 stay as they are.
                if ((first & 0x3F) > 24) {
                    first = static_cast<std::uint8_t>(k);
                }
            }
        }
        for (int k = 1; k <= t.count[kAliasArea]; ++k) {
            ByteRecord& alias = entries(kAliasArea)[k];
            // The fill pads short names with spaces, and the copy below leaves out the terminating
            // zero.
            std::fill_n(alias.bytes(), alias.length(), static_cast<std::uint8_t>(' '));
            const char* name = AliasNameTable.Name(k);
            const std::size_t n =
                std::min<std::size_t>(strnlen(name, AliasNames::kSlotSize), alias.length());
            std::memcpy(alias.bytes(), name, n);
        }
    }
    // Areas after the talkaround entries follow its current count.
    RepackAreas(radioWide_.bytes());
    // Must follow RepackAreas, which changes pointers inside the radio-wide block, and come before
    // the copying, so that the image receives the final checksum bytes.
    UpdateImageChecksums();
    wholeImage_.Fill(0xFF);
    PutRecord(0x2D80, identity_);
    PutRecord(0x2D93, alignment_);
    PutRecord(kRadioWideAddress, radioWide_);

    const auto putList = [&](int area) {
        if (t.start[area] == 0 || t.count[area] == 0) {
            return;
        }
        PutRecord(t.start[area], header(area));
        for (int k = 1; k <= t.count[area]; ++k) {
            PutRecord(AreaEntryAddress(area, k), entries(area)[k]);
        }
    };
    putList(kModeArea);
    putList(kSystemArea);
    if (Repeater()) {
        if (t.start[kCwidArea] != 0 && t.count[kCwidArea] > 0) {
            PutRecord(t.start[kCwidArea], cwid_);
        }
    } else if (MobileOrPortable()) {
        putList(kPhoneArea);
        putList(kAliasArea);
        if (t.start[kTalkaroundArea] != 0 && t.count[kTalkaroundArea] > 0) {
            const std::uint32_t at = t.start[kTalkaroundArea];
            for (int k = 1; k <= t.count[kTalkaroundArea]; ++k) {
                PutRecord(at + (k - 1) * 3u, entries(kTalkaroundArea)[k]);
            }
            PutRecord(at + 3u * t.count[kTalkaroundArea], talkaroundChecksum_);
        }
    }
    if (t.start[kAtodArea] != 0) {
        PutRecord(t.start[kAtodArea], atod_);
    }
    // The notice goes in only when the used bytes end before it; otherwise it would overwrite area
    // data.
    if (usedLength_ < kMakerNoticeOffset) {
        std::memcpy(wholeImage_.bytes() + kMakerNoticeOffset, kMakerNotice,
                    kImageSize - kMakerNoticeOffset);
    }
}

void CodeplugMemory::UpdateImageChecksums() {
    const AreaTable& t = CodeplugAreaTable;
    usedLength_ = static_cast<std::uint16_t>(TotalAreaBytes(0, 9));
    // The used length lies inside the radio-wide block, so it is stored before that block is
    // summed.
    PutWord(radioWide_.bytes() + usedLengthOffset_, usedLength_);
    radioWide_[kRadioWideChecksum] = 0;
    FixBlockChecksum(radioWide_, kRadioWideChecksum, radioWide_);

    const auto fixList = [&](int area) {
        ByteRecord& h = header(area);
        // Byte 2 of the header balances the header and all its entries. It is zeroed first so that
        // the old checksum does not enter the new one.
        h[2] = 0;
        FixBlockChecksum(h, 2, h);
        for (int k = 1; k <= t.count[area]; ++k) {
            FixBlockChecksum(h, 2, entries(area)[k]);
        }
    };
    fixList(kModeArea);
    fixList(kSystemArea);
    if (Repeater()) {
        cwid_[14] = 0;
        FixBlockChecksum(cwid_, 14, cwid_);
    } else if (MobileOrPortable()) {
        fixList(kPhoneArea);
        fixList(kAliasArea);
        // The checksum is a separate record that starts at 0 and is lowered by each entry: sums of
        // 0x10 and 0x25 leave 0xCB.
        talkaroundChecksum_[0] = 0;
        for (int k = 1; k <= t.count[kTalkaroundArea]; ++k) {
            FixBlockChecksum(talkaroundChecksum_, 0, entries(kTalkaroundArea)[k]);
        }
    }
    atod_[20] = 0;
    FixBlockChecksum(atod_, 20, atod_);
}

// Returns 0 when the sums hold, otherwise 57 plus the area number, so area 4 gives 61. A layout
// fault is reported before any summing, since the area bounds could not be relied on. The table
// must describe the bytes in wholeImage_.
int CodeplugMemory::VerifyImageChecksums() const {
    const int fault = LayoutFault();
    if (fault != kNoLayoutFault) {
        return 57 + fault;
    }
    const AreaTable& t = CodeplugAreaTable;
    const std::uint8_t* image = wholeImage_.bytes();
    const int used = std::min<int>(usedLength_, kImageSize);
    std::uint8_t sum = 0;
    int unit = 0;
    for (int offset = 0; offset < used; ++offset) {
        sum = static_cast<std::uint8_t>(sum + image[offset]);
        // True at the last byte of the current area: area 0 ends before 0x2D93, so its sum is
        // tested at offset 18. The sum restarts at the next byte, so areas must follow each other
        // without gaps, as RepackAreas leaves them.
        if (offset != AreaEntryAddress(unit, t.count[unit] + 1) - kImageBase - 1) {
            continue;
        }
        if (sum != 0) {
            return 57 + unit;
        }
        sum = 0;
        int next = unit + 1;
        // Skips areas without entries, for which the address is 0.
        while (next < kAreaCount && AreaEntryAddress(next, t.count[next]) == 0) {
            ++next;
        }
        if (next >= kAreaCount) {
            break;
        }
        unit = next;
    }
    return 0;
}

ByteRecord* CodeplugMemory::Record(int kind, int index) {
    return const_cast<ByteRecord*>(std::as_const(*this).Record(kind, index));
}

// The index counts only for entry kinds and is ignored for single blocks. Index 0 is accepted and
// gives the unused record; an index outside the array gives null, as does an unknown kind.
const ByteRecord* CodeplugMemory::Record(int kind, int index) const {
    const auto entry = [&](int area) -> const ByteRecord* {
        const auto& array = entries(area);
        if (index < 0 || static_cast<std::size_t>(index) >= array.size()) {
            return nullptr;
        }
        return &array[index];
    };
    switch (kind) {
        case kIdentityRecord:
            return &identity_;
        case kAlignmentRecord:
            return &alignment_;
        case kRadioWideRecord:
            return &radioWide_;
        case kModeRecord:
            return entry(kModeArea);
        case kSystemRecord:
            return entry(kSystemArea);
        case kPhoneRecord:
            return entry(kPhoneArea);
        case kAliasRecord:
            return entry(kAliasArea);
        case kCwidRecord:
            return &cwid_;
        case kAtodRecord:
            return &atod_;
        default:
            return nullptr;
    }
}

std::uint8_t* CodeplugMemory::BytePointer(int offset, int index, int kind) {
    if (kind != kIdentityRecord && kind != kRadioWideRecord && kind != kSystemRecord) {
        return nullptr;
    }
    ByteRecord* r = Record(kind, index);
    // The limit is the allocated size, so a system entry can be reached up to byte 62 even when
    // its length is 22.
    if (r == nullptr || offset < 0 || offset >= r->size()) {
        return nullptr;
    }
    return r->bytes() + offset;
}

void CodeplugMemory::SetByte(int offset, int index, int kind, std::uint8_t value) {
    if (std::uint8_t* p = BytePointer(offset, index, kind)) {
        *p = value;
    }
}

std::uint8_t CodeplugMemory::GetHeaderByte(int offset, int kind) const {
    // Kinds count from 1 while the headers count from 0. A refused request also returns 0, so the
    // caller cannot tell it from a stored 0.
    if (kind < 1 || kind > 3 || offset < 0 || offset >= 3) {
        return 0;
    }
    return headers_[kind - 1][offset];
}

void CodeplugMemory::SetHeaderByte(int offset, int kind, std::uint8_t value) {
    if (kind < 1 || kind > 3 || offset < 0 || offset >= 3) {
        return;
    }
    headers_[kind - 1][offset] = value;
}

int CodeplugMemory::DecodeBitField(int offset, std::uint8_t mask, int index, int kind) const {
    if (kind == kPhoneRecord || kind == kAliasRecord || kind == kAtodRecord) {
        return 0;
    }
    const ByteRecord* r = Record(kind, index);
    if (r == nullptr || offset < 0 || offset >= r->size()) {
        return 0;
    }
    // All mask bits must be set: with mask 0x06 a byte of 0x0E gives 1, but 0x04 gives 0.
    return ((*r)[offset] & mask) == mask ? 1 : 0;
}

// Points into wholeImage_, not identity_, so a value written through it is replaced when
// AssembleImage next copies the identity block.
std::uint8_t* CodeplugMemory::RadioTypePointer() {
    return wholeImage_.bytes() + 10;
}

std::uint32_t CodeplugMemory::ModelCodeFromImage() const {
    return ModelCodeOf(wholeImage_.bytes());
}

// The bytes are not in order: with id[12] = 1, id[11] = 2, id[17] = 3 and id[10] = 4 the code is
// 0x01020304. At least 18 bytes must be readable.
std::uint32_t CodeplugMemory::ModelCodeOf(const std::uint8_t* id) {
    return std::uint32_t{id[12]} << 24 | std::uint32_t{id[11]} << 16 | std::uint32_t{id[17]} << 8 |
           id[10];
}

// Follows the system pointer in the image itself, because the table's start is not set until
// ParseImageLayout. It belongs after SetupImageLayout, which would put the kind's own length back.
void CodeplugMemory::LoadSystemEntryLength(const std::uint8_t* image) {
    AreaTable& t = CodeplugAreaTable;
    const std::uint16_t at = t.pointerLocation[kSystemArea] - kImageBase;
    const std::uint16_t start = AreaPointerValue(image[at], image[at + 1]);
    std::uint16_t length = 22;
    entryLengthFault_ = kNoLayoutFault;
    if (start != 0) {
        // A pointer outside the variable part is not followed; 0xFF stands in as the tag and leads
        // to the fault branch.
        const std::uint8_t tag = InsideAreaWindow(start, 1) ? image[start - kImageBase] : 0xFF;
        if (tag == kSystemTagDefault) {
            length = 22;
        } else if (tag <= kMaxSystemEntryLength) {
            length = tag;
        } else {
            // Longer entries than the records hold: keep the kind's own length.
            length = kKindLayouts[ValidLayoutKind() ? LayoutKind : 1].systemEntryLength;
            entryLengthFault_ = kSystemArea;
        }
    }
    t.entryLength[kSystemArea] = length;
    // The records must have the same length as the table, since copies and checksums go by the
    // record and addresses by the table.
    for (ByteRecord& r : entries(kSystemArea)) {
        r.SetLength(length);
    }
}

// Reads one block from the radio straight into its record, leaving wholeImage_ as it was. The link
// is shared, so its step settings are saved first and put back on the single way out, also after a
// failed read. A block number without a case reads nothing and returns 0.
int CodeplugMemory::ReadCodeplugBlockFromRadio(int port, int block) {
    SerialLink& link = BlockLink;
    const LinkStepSettings saved = link.StepSettings();
    link.dataBaudRate = 1200;
    link.skipStop = 0;
    link.skipSpeedSwitch = 1;
    link.skipFirstReset = 1;
    link.skipFinalReset = 1;

    int result = 0;
    switch (block) {
        case 1:
            result = link.ReadMemory(port, 0, identity_.bytes(), 0x2D80, 19);
            break;
        case 2:
            result = link.ReadMemory(port, 0, alignment_.bytes(), 0x2D93, 39);
            break;
        case 3:
            result = link.ReadMemory(port, 0, radioWide_.bytes(), kRadioWideAddress, 50);
            break;
        case 10: {
            // The ATOD block lies where the connected radio's own pointer says.
            std::uint8_t pointer[2] = {0, 0};
            // The location comes from initial_, so it does not depend on what the area table holds
            // at the moment.
            const std::uint16_t pointerAddress = initial_[kAtodArea].pointerLocation;
            result = link.ReadMemory(port, 0, pointer, pointerAddress, 2);
            if (result == 0) {
                const std::uint16_t start = AreaPointerValue(pointer[0], pointer[1]);
                // The second read is made only if the whole block fits in the variable part; an
                // absent or outlying pointer counts as a radio failure.
                if (start == 0 || !InsideAreaWindow(start, atod_.size())) {
                    result = kLinkRadioFailure;
                } else {
                    result = link.ReadMemory(port, 0, atod_.bytes(), start, atod_.size());
                }
            }
            break;
        }
        default:
            break;
    }
    link.SetStepSettings(saved);
    return result;
}

}  // namespace quendal
