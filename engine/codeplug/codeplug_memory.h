// One radio object's copy of the codeplug: the 640-byte image of radio memory 0x2D80..0x2FFF
// and one record per fixed block, list header and list entry.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "codeplug/area_table.h"
#include "codeplug/byte_record.h"
#include "codeplug/frequency_field.h"

namespace quendal {

// Record kinds of the raw access operations (area + 1).
enum RecordKind : int {
    kIdentityRecord = 1,
    kAlignmentRecord = 2,
    kRadioWideRecord = 3,
    kModeRecord = 4,
    kSystemRecord = 5,
    kPhoneRecord = 6,
    kAliasRecord = 7,
    kCwidRecord = 9,
    kAtodRecord = 10,
};

// Offsets inside the radio-wide block.
inline constexpr std::uint16_t kUsedLengthOffset = 34;
inline constexpr std::uint16_t kRadioWideChecksum = 49;
inline constexpr std::uint16_t kRadioWideAddress = 0x2DBA;
// Image offsets of the fixed blocks.
inline constexpr std::uint16_t kIdentityOffset = 0;
inline constexpr std::uint16_t kAlignmentOffset = 19;
inline constexpr std::uint16_t kRadioWideOffset = 58;
// The maker notice fills image offsets 619..639 when fewer than 619 bytes are in use.
inline constexpr std::uint16_t kMakerNoticeOffset = 619;
inline constexpr char kMakerNotice[] = "VESKAR CODEPLUG 8630 ";
static_assert(sizeof kMakerNotice - 1 == kImageSize - kMakerNoticeOffset);

// Results of the list operations besides the new entry count.
inline constexpr int kListCodeplugFull = 256;
inline constexpr int kListMaximumReached = 512;
inline constexpr int kListMinimumReached = 768;
inline constexpr int kListTalkaroundFailed = 1024;

inline constexpr int kMaxSystemEntryLength = 63;  // the size of a signalling-system record

// No layout fault recorded.
inline constexpr int kNoLayoutFault = -1;

class CodeplugMemory {
public:
    CodeplugMemory();

    // Layout and records.
    void SetupImageLayout(std::uint16_t aliasEntryLength, std::uint8_t aliasHeaderTag);
    void AllocateImageRecords();
    void ClearImageRecords(std::uint8_t aliasHeaderTag);
    void FreeImageRecords();
    bool Allocated() const { return allocated_; }

    // Image side of the codeplug life cycle.
    void ParseImageLayout(const std::uint8_t* image);
    void SplitImage(const std::uint8_t* image);
    std::uint16_t RepackAreas(std::uint8_t* radioWideBytes);
    void AssembleImage();
    void UpdateImageChecksums();
    int VerifyImageChecksums() const;

    // The first area of the last parse, or of the signalling entry length taken from the image,
    // that could not be accepted; kNoLayoutFault when none.
    int LayoutFault() const;

    // Raw access for the exported functions; nullptr / 0 for kinds and places they do not list.
    std::uint8_t* BytePointer(int offset, int index, int kind);
    void SetByte(int offset, int index, int kind, std::uint8_t value);
    std::uint8_t GetHeaderByte(int offset, int kind) const;
    void SetHeaderByte(int offset, int kind, std::uint8_t value);
    int DecodeBitField(int offset, std::uint8_t mask, int index, int kind) const;
    std::uint8_t* RadioTypePointer();
    std::uint32_t ModelCodeFromImage() const;
    // The model code of a 640-byte image: identity bytes 12, 11, 17 and 10, high to low.
    static std::uint32_t ModelCodeOf(const std::uint8_t* image);

    void LoadSystemEntryLength(const std::uint8_t* image);

    // List operations (type = area number). Adding gives the new count, 256 codeplug full,
    // 512 maximum reached or 1024 a talkaround entry that cannot be encoded; deleting gives
    // the new count or 768 at the minimum; 0 for a type the radio kind does not have.
    int AddListEntry(int type);
    int DeleteListEntry(int index, int type);
    int AddAreaEntry(int area, std::uint8_t* headerBytes, std::uint8_t* radioWideBytes);
    int DeleteAreaEntry(int index, int area, std::uint8_t* headerBytes,
                        std::uint8_t* radioWideBytes);
    std::uint16_t NewAreaStart(int area) const;
    static void PutAreaPointer(std::uint8_t* buffer, std::uint16_t offset, std::uint16_t value);
    // Cache slot copies (type = area: 0 identity, 1 alignment, 2 radio-wide, 3..6 list entry
    // [index], 8 CWID record, 9 ATOD block): 1, or 0 for a type or index that has none. Copying
    // knows types 2..6 and 8.
    int CacheEntry(int type, int index);
    int UncacheEntry(int type, int index);
    int CopyEntry(int type, int source, int destination);
    // Sets the signalling-system entry length (1..63) and places the areas behind; returns the
    // used length (unchanged for a length outside 1..63).
    std::uint16_t SetSystemEntryLength(int length);

    // Reads block 1, 2, 3 or 10 (identity, alignment, radio-wide, ATOD) of the connected radio
    // into its record through the block link; 0 or a link failure code.
    int ReadCodeplugBlockFromRadio(int port, int block);

    // Model identification: computes the model code of the image (the alternative form when
    // `alternative` is non-zero), keeps it in ModelCode and writes the model's five texts into
    // the windows (0: none).
    std::uint32_t IdentifyModel(platform::Hwnd model, platform::Hwnd name, platform::Hwnd band,
                                platform::Hwnd channels, platform::Hwnd power, int alternative);
    // 0 for a supported codeplug version, else 55.
    int CheckCodeplugVersion() const;
    // Reads the connected radio's identity through the block link and returns the first
    // difference from the image (1 product line .. 5 serial number), 0, or 99 on a link failure.
    int CompareRadioIdentity(int port);

    // A digest of what the codeplug in memory holds: the image, the blocks, the headers and
    // live entries, the CWID, ATOD and talkaround checksum records, the area layout (starts,
    // counts, entry lengths) and the alias names. The cache slots are left out, so a copy into
    // a cache slot does not change it.
    std::uint64_t ContentDigest() const;

    // Records.
    std::uint16_t usedLength() const { return usedLength_; }
    ByteRecord& wholeImage() { return wholeImage_; }
    const ByteRecord& wholeImage() const { return wholeImage_; }
    ByteRecord& identityBlock() { return identity_; }
    ByteRecord& alignmentBlock() { return alignment_; }
    ByteRecord& radioWideBlock() { return radioWide_; }
    ByteRecord& radioWideCache() { return radioWideCache_; }
    ByteRecord& header(int area) { return headers_[area - kModeArea]; }
    const ByteRecord& header(int area) const { return headers_[area - kModeArea]; }
    // Entry arrays of areas 3..7, element 0 being the cache slot.
    std::vector<ByteRecord>& entries(int area) { return entries_[area - kModeArea]; }
    const std::vector<ByteRecord>& entries(int area) const { return entries_[area - kModeArea]; }
    ByteRecord& cwidRecord() { return cwid_; }
    ByteRecord& cwidCache() { return cwidCache_; }
    ByteRecord& atodRecord() { return atod_; }
    ByteRecord& talkaroundChecksum() { return talkaroundChecksum_; }
    std::uint16_t heldTalkaroundCount = 0;

private:
    struct InitialArea {
        std::uint16_t start, pointerLocation, entryLength, headerLength, maximum, minimum, count,
            checksumPosition;
    };

    void InitImageLayout();
    void ReadAreaPointers(const std::uint8_t* image);
    void ReadAreaCounts(const std::uint8_t* image);
    void RefuseUnsafeAreas();
    void NoteFault(int area);
    void LoadAliasNames();
    ByteRecord* Record(int kind, int index);
    const ByteRecord* Record(int kind, int index) const;
    // Writes a record's length bytes at a radio address, clipped to the image.
    void PutRecord(std::uint32_t address, const ByteRecord& record);
    std::size_t RecordsAllocated(int area) const;
    static bool Repeater();
    static bool MobileOrPortable();
    bool AreaAllowed(int area) const;
    void WriteAreaPointer(int area);
    void MoveAreasAbove(int area, int amount);
    void RecountUsedLength();
    int AddCwidRecord();
    int AddTalkaroundEntries();
    int GrowTalkaroundByOne();
    void ShrinkTalkaround(int index);
    int DeriveTalkaroundEntry(int k);
    ByteRecord* CacheSlot(int type, int index, ByteRecord** live);

    std::uint16_t usedLength_ = 0;
    const std::uint16_t capacity_ = kImageSize;
    const std::uint16_t baseAddress_ = kImageBase;
    ByteRecord wholeImage_{kImageSize};
    ByteRecord identity_{19};
    ByteRecord alignment_{39};
    ByteRecord radioWide_{50};
    ByteRecord radioWideCache_{50};
    ByteRecord identityCache_{19};
    ByteRecord alignmentCache_{39};
    ByteRecord atodCache_{21};
    std::array<ByteRecord, 4> headers_{ByteRecord(3), ByteRecord(3), ByteRecord(3), ByteRecord(3)};
    std::array<std::vector<ByteRecord>, 5> entries_;  // areas 3, 4, 5, 6, 7
    ByteRecord cwid_{15};
    ByteRecord cwidCache_{15};
    ByteRecord atod_{21};
    ByteRecord talkaroundChecksum_{1};
    // Derives talkaround entries: receive words in, the transmit tuning-range code under mask 7
    // at mode byte 13.
    FrequencyField talkaroundConverter_;
    std::array<InitialArea, kAreaCount> initial_{};
    const std::uint16_t usedLengthOffset_ = kUsedLengthOffset;
    bool allocated_ = false;
    int parseFault_ = kNoLayoutFault;
    int entryLengthFault_ = kNoLayoutFault;
};

}  // namespace quendal
